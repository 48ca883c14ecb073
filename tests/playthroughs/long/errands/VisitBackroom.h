#pragma once

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// The door that stands in the old garage every third day: the player goes through it once, buys the cheapest of the
// room's goods, and leaves before a second purchase calls the grey man.
class VisitBackroom : public Errand {
public:
    std::string_view Name() const override { return "visiting the back room"; }
    Moment When() const override { return Moment::Morning; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    // Once one of its goods is the player's.
    bool Finished() const override;

    static constexpr float kReserve = 100000;  // Lp kept for a day of stock, gas and bills
};

}  // namespace pundo
