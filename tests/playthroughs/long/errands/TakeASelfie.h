#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// A selfie from the phone's camera, on a morning from the fifth day on.
class TakeASelfie : public Pastime {
public:
    std::string_view Name() const override { return "a selfie"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
