#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// The night market, on the first evening that leaves the purse its reserve: one round at each stall the player has not
// played yet, each aimed at the wheel's ticket where the stall's prizes of the day hold one, and then a spin of the
// wheel with a ticket. The rounds take about three of the clock's hours, so it starts only early in the evening.
class NightAtTheMarket : public Pastime {
public:
    std::string_view Name() const override { return "the night market"; }
    Moment When() const override { return Moment::Evening; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
