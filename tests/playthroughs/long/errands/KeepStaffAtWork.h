#pragma once

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// What the hired staff need of the player to work: their wages before the paid days run out (or, when money was
// short, at least what keeps each from striking tomorrow, the nearest to a strike first), and a tray of each drink on
// sale for the drinks staff.
class KeepStaffAtWork : public Errand {
public:
    std::string_view Name() const override { return "keeping the staff at work"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    // Its work goes on while the staff do; it has nothing left to reach once every kind is hired.
    bool Finished() const override;
    // The wages due this morning that keep each member off strike tomorrow, kept aside from the wishes.
    float Pledged() const override;

    static constexpr int kPaidAhead = 5;  // days paid at a time
    static constexpr int kDueWithin = 1;  // days left when the wages are paid
};

}  // namespace pundo
