#pragma once

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// The fly repeller from the rank at which flies come, and the ghost lamp from the rank at which the spirits do, each
// bought from the hobbies shop and set in its place in the stall; bought again once one is spent and gone. The test
// player's nuisance chore switches them on when they are wanted.
class Repellers : public Errand {
public:
    std::string_view Name() const override { return "buying the repellers"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    bool Finished() const override;
    // The price of each that the rank calls for and is not about, kept aside from the day's other purchases.
    float Pledged() const override;

    static constexpr int kFliesRank = 2;
    static constexpr int kSpiritsRank = 4;
    static constexpr float kReserve = 100000;  // Lp kept for a day of stock, gas and bills
};

}  // namespace pundo
