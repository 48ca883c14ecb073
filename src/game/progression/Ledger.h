#pragma once

#include "game/progression/daily/DailyChallengeObjEnum.h"
#include "game/progression/rank/BusinessTierObjTypeEnum.h"
#include "game/rewards/achievements/AchievementGroup.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

// The short way to report what has happened to the managers that keep count of it:
//
//     Ledger::AddStat(BusinessStatTypeEnum::ServeDrinkToCustomer);
//     Ledger::AddChallenges(BusinessTierObjTypeEnum::ServeCustomerDrink);
//     Ledger::AddAchievement(AchievementGroup::ServeMinuman);
struct Ledger {
    // To the all-time total and to today's.
    static void AddStat(BusinessStatTypeEnum type, float amount = 1);
    static void AddRankXP(float xp);
    static void AddRankChallenge(BusinessTierObjTypeEnum type, float progress = 1);
    static void AddDailyChallenge(DailyChallengeObjEnum objective, int progress = 1);
    // To the rank challenge, and then, floored, to the daily challenge of the same name if there is one.
    static void AddChallenges(BusinessTierObjTypeEnum type, float progress = 1);
    static void AddAchievement(AchievementGroup group, int counter = 1);

    // Dine-in customers who gave up waiting for their bowl, counted for the day's report.
    static void CountLeftUnserved();
    static int LeftUnservedToday();

    // Both count from 1.
    static int Day();
    static int Rank();
};

}  // namespace pundo
