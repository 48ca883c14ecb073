#pragma once

#include <string>
#include <vector>

#include "playthroughs/long/errands/Errand.h"

namespace pundo {

// The nuisances that the town schedules come by chance, and some of them seldom: this keeps the run going until each
// kind has come and been dealt with at least once, as the game itself keeps count of it. The Tuyul comes only at
// night, when the player is mostly asleep; so on a night while he has still to come, the player stays up after the
// shift beside the ghost lamp, until he has been seen off and his money picked up, or until bedtime.
class EveryNuisance : public Errand {
public:
    std::string_view Name() const override { return "meeting every nuisance"; }
    Moment When() const override { return Moment::Evening; }
    bool Due() const override;
    std::string Run(Stallkeeper& player) override;
    bool Finished() const override { return Unmet().empty(); }

    // Each event of the town's schedule that is switched on and not yet dealt with in this game, by its id.
    static std::vector<std::string> Unmet();

    static constexpr float kBedtime = 5;             // the hour, before the morning comes by itself
    static constexpr float kLook = 2;                // seconds between two looks round for nuisances
    static constexpr float kBesideTheLamp = 1.5f;    // metres
    static constexpr float kLongestNight = 12 * 60;  // seconds of waiting, from nightfall to the morning
};

}  // namespace pundo
