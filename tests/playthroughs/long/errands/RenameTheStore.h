#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// The store renamed after its keeper on the PC, on a morning from the sixth day on that leaves the purse its reserve
// and the fee.
class RenameTheStore : public Pastime {
public:
    std::string_view Name() const override { return "the store's name"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
