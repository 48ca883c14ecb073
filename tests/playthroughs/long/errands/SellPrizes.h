#pragma once

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// What the pastimes win that comes in a crate to the delivery spot, a guitar or a mug from the market's stalls, which
// the business has no use for: on the next morning each is unpacked and sold at the junk dealer's basket, rather than
// left in the crate among the stock's, whose unpacking it would stand in the way of.
class SellPrizes : public Errand {
public:
    std::string_view Name() const override { return "the prizes in crates"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    // Something may be won again on any evening.
    bool Finished() const override { return !Due(); }
};

}  // namespace pundo
