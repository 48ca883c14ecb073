#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// A paid lesson on the gym's bench, lifted to the limit, on a morning from the third day on that leaves the purse its
// reserve.
class LiftAtTheGym : public Pastime {
public:
    std::string_view Name() const override { return "a lesson at the gym"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
