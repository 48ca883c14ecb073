/*
 * Plays one game on the court with three balls as its goal and reports the score; the basketball
 * achievement's progress ends the errand once it is above zero.
 */
#include "playthroughs/long/errands/GameOnTheCourt.h"

#include <fmt/format.h>

#include "game/progression/Ledger.h"
#include "game/rewards/achievements/AchievementManager.h"

namespace pundo {

bool GameOnTheCourt::Due() const {
    return Ledger::Day() >= 4 && !Finished();
}

std::string GameOnTheCourt::Play(Stallkeeper& player) {
    const int scored = player.ShootHoops(3);
    return fmt::format("{} balls through the ring", scored);
}

bool GameOnTheCourt::Finished() const {
    return AchievementManager::Instance()->GetCurrAchievementProgress("ach-basketball") > 0;
}

}  // namespace pundo
