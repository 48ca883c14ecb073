#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// A crate bought at the crate shop and opened, on the seventh morning. The shop keeps no count of the crates opened,
// so the day alone says when it is done.
class OpenALootBox : public Pastime {
public:
    std::string_view Name() const override { return "a crate"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
