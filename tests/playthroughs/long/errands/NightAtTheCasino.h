#pragma once

#include "playthroughs/long/errands/Pastime.h"

namespace pundo {

// An evening at the casino, on the third day: a hand of blackjack, the easy setting of the matching cards, and the
// card pick with its advert. The casino keeps no record of the games that were played beyond the night, so the day
// alone says when it is done; the police may see the player out before the last table.
class NightAtTheCasino : public Pastime {
public:
    std::string_view Name() const override { return "a night at the casino"; }
    Moment When() const override { return Moment::Evening; }
    bool Due() const override;
    std::string Play(Stallkeeper& player) override;
    bool Finished() const override;
};

}  // namespace pundo
