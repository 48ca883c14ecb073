/*
 * Forwards reports of progress to the managers that keep count, so that callers need not know
 * them. The customers left unserved are counted here instead, as two numbers in the save: the
 * count and the day it belongs to. A static registration also lets TheProgress ask for the level
 * and the rank.
 */
#include "game/progression/Ledger.h"

#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/TheProgress.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void Ledger::AddStat(BusinessStatTypeEnum type, float amount) {
    BusinessStatTrackingSystem::Instance()->AddTotalAndDailyStat(type, amount);
}

void Ledger::AddRankXP(float xp) {
    BusinessTierSystem::Instance()->AddXP(xp);
}

void Ledger::AddRankChallenge(BusinessTierObjTypeEnum type, float progress) {
    BusinessTierSystem::Instance()->AddChallengesProgress(type, progress);
}

void Ledger::AddDailyChallenge(DailyChallengeObjEnum objective, int progress) {
    DailyChallengeManager::Instance()->AddChallengeProgress(objective, progress);
}

void Ledger::AddChallenges(BusinessTierObjTypeEnum type, float progress) {
    AddRankChallenge(type, progress);
    // The two enums are linked by name alone, so renaming an enumerator on one side cuts the link
    // without a compile error. A progress of 2.7 adds 2.7 to the rank challenge and 2 to the daily
    // one.
    if (const auto daily = ParseEnum<DailyChallengeObjEnum>(EnumName(type)))
        AddDailyChallenge(*daily, FloorToInt(progress));
}

void Ledger::AddAchievement(AchievementGroup group, int counter) {
    AchievementManager::Instance()->AddAchievementProgress(group, counter);
}

namespace {

// Kept with the day they count, so that a new day starts again from none.
constexpr std::string_view kUnservedDay = "left-unserved-day";
constexpr std::string_view kUnservedCount = "left-unserved-count";

// What the kits ask of the progress (framework/TheProgress.h).
[[maybe_unused]] const bool answers = TheProgress::Answer({
    .isLevelMet = [](int level) { return LevelXPManager::Instance()->IsRequiredLevelMet(level); },
    .rank = [] { return Ledger::Rank(); },
});

}  // namespace

void Ledger::CountLeftUnserved() {
    const auto save = OfflineDataManager::Instance();
    // Must be read before the day is stored, or an old count would pass for today's. With 4 stored
    // for day 2, the first call on day 3 reads 0 and stores 1.
    const int before = LeftUnservedToday();
    save->SaveGenericFloatWithId(std::string(kUnservedDay), static_cast<float>(Day()));
    save->SaveGenericFloatWithId(std::string(kUnservedCount), static_cast<float>(before + 1));
}

int Ledger::LeftUnservedToday() {
    const auto save = OfflineDataManager::Instance();
    // Floats hold whole numbers exactly up to 16,777,216, so days can be compared without a
    // tolerance.
    if (save->LoadGenericFloatWithId(kUnservedDay) != static_cast<float>(Day())) return 0;
    return RoundToInt(save->LoadGenericFloatWithId(kUnservedCount));
}

int Ledger::Day() {
    return BusinessStatTrackingSystem::Instance()->CurrentDay();
}

int Ledger::Rank() {
    return BusinessTierSystem::Instance()->CurrRank();
}

}  // namespace pundo
