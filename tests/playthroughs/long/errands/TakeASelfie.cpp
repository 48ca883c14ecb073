/*
 * Due from day 5 until the achievement's progress rises above zero; that progress is the sole
 * record, as nothing is remembered here.
 */
#include "playthroughs/long/errands/TakeASelfie.h"

#include "game/progression/Ledger.h"
#include "game/rewards/achievements/AchievementManager.h"

namespace pundo {

bool TakeASelfie::Due() const {
    return Ledger::Day() >= 5 && !Finished();
}

std::string TakeASelfie::Play(Stallkeeper& player) {
    player.TakeSelfie();
    return "took a selfie";
}

bool TakeASelfie::Finished() const {
    return AchievementManager::Instance()->GetCurrAchievementProgress("ach-selfie") > 0;
}

}  // namespace pundo
