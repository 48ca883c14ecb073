/*
 * Casts off the jetty up to three times and stops at the first fish landed; the achievement's
 * progress, not a flag kept here, says whether the errand is done.
 */
#include "playthroughs/long/errands/CatchAFish.h"

#include <fmt/format.h>

#include "game/progression/Ledger.h"
#include "game/rewards/achievements/AchievementManager.h"

namespace pundo {

bool CatchAFish::Due() const {
    return Ledger::Day() >= 2 && !Finished();
}

std::string CatchAFish::Play(Stallkeeper& player) {
    for (int cast = 1; cast <= 3; ++cast) {
        player.CastOffTheJetty();
        if (player.LandAFish()) return fmt::format("caught a fish at the {} cast", cast == 1 ? "first" : "next");
    }
    // Reached only when all three casts have failed.
    throw DriverError("three fish got away");
}

bool CatchAFish::Finished() const {
    return AchievementManager::Instance()->GetCurrAchievementProgress("ach-fishing") > 0;
}

}  // namespace pundo
