#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// A fish caught off the end of the jetty, on a morning from the second day on, before the stall opens.
class CatchAFish : public Pastime {
public:
    std::string_view Name() const override { return "a fish at the jetty"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
