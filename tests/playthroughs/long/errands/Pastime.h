#pragma once

#include "game/framework/MoneyType.h"
#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// An errand for the player's own fun or corners: a mini-game, a stall of the night market, the farm, a bird. Each time
// it is done it tells on which day, and what it took of the game's time and of the wall clock, for the run's figures.
class Pastime : public Errand {
public:
    std::string Run(Stallkeeper& player) final;

    static float Purse(MoneyType type = MoneyType::Lp);
    // A lesson is followed, which may hold the PC to its own steps. The bird lesson, whose steps the bird's errand
    // takes, does not count.
    static bool LessonUnderWay();
    // Lp that the next day's stock, gas and bills may need, which a pastime leaves in the purse.
    static constexpr float kReserve = 100000;

protected:
    // What the errand does; returns it for the day's row, empty when nothing was.
    virtual std::string Play(Stallkeeper& player) = 0;
};

}  // namespace pundo
