/*
 * Checks the numbers behind rank, star rating, level and daily challenges: how progress is
 * counted, capped, rewarded and saved. Some tests build one manager from a short inline definition
 * so that the limits are known; others start the whole game and send it through SaveAndRestart.
 * After such a restart the manager has to be fetched again through Instance, as the tests do. The
 * aliases of GameTest only give each group of tests its own suite name.
 */
#include "engine/ui/Text.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/progression/Ledger.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/progression/level/PickableXPMultiplierScript.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using Rank = GameTest;
using Stars = GameTest;
using Level = GameTest;
using DailyChallenges = GameTest;
using RankGoal = BusinessTierObjTypeEnum;

TEST_F(Rank, AFullBarOpensTheChallengesAndTheClaimedRankLasts) {
    StartGame();
    auto rank = BusinessTierSystem::Instance();
    // Progress given before the bar is full must be lost; the count of completed challenges is
    // still 0 once the bar fills below.
    rank->AddAllChallengesProgress(1000);
    rank->AddXP(10);
    EXPECT_EQ(rank->CurrXp(), 20);
    EXPECT_FALSE(rank->IsChallengesAvailable());

    // Far more XP than the bar holds: the surplus is cut off at XpRequired.
    rank->AddXP(10000);
    EXPECT_EQ(rank->CurrXp(), rank->XpRequired());
    EXPECT_TRUE(rank->IsChallengesAvailable());
    EXPECT_EQ(rank->GetNextTierProgression()->GetCompletedChallenges(), 0);
    // Completes only the first challenge, which must not be enough to claim the rank.
    Ledger::AddChallenges(rank->GetNextTierProgression()->challenges.at(0).type, 1000);
    EXPECT_FALSE(rank->CheckTierUp());

    SaveAndRestart();
    rank = BusinessTierSystem::Instance();
    EXPECT_EQ(rank->GetNextTierProgression()->GetCompletedChallenges(), 1);
    // The same call that had no effect at the start now counts, because the bar is full.
    rank->AddAllChallengesProgress(1000);
    // CheckTierUp also carries out the rise when it succeeds: the XP goes back to 0 and the
    // achievement for rank 2 is given.
    EXPECT_TRUE(rank->CheckTierUp());
    EXPECT_EQ(rank->CurrXp(), 0);
    EXPECT_TRUE(AchievementManager::Instance()->IsAchievementCompleted("ach-rank2"));
    EXPECT_FALSE(AchievementManager::Instance()->IsAchievementCompleted("ach-rank3"));

    SaveAndRestart();
    EXPECT_EQ(Ledger::Rank(), 2);
}

TEST_F(Rank, LevelChallengesTheCapAndWildSavedIndices) {
    const auto rank = Build<BusinessTierSystem>(R"(
      BusinessTierSystem: {maxTier: 2, tiers: [{}, {xpNeeded: 10, challenges: [[UpgradePotKaldu, 40]]}, {xpNeeded: 50}]})");
    // Ranks run from 1 to maxTier, so -4 is raised to 1, and the 9 loaded further down is lowered
    // to 2. The XP of 10 fills the bar of index 1, which opens its challenge.
    rank->Load(-4, 10, {});
    EXPECT_EQ(rank->CurrRank(), 1);
    rank->AddChallengesProgress(RankGoal::UpgradePotKaldu, 39);
    // Progress on this goal is a level reached, not an amount to add. Summed, the two calls would
    // give 78 and pass the target of 40; the level stays at 39.
    rank->AddChallengesProgress(RankGoal::UpgradePotKaldu, 39);
    EXPECT_FALSE(rank->IsTierUpReady());
    rank->AddChallengesProgress(RankGoal::UpgradePotKaldu, 40);
    EXPECT_TRUE(rank->IsTierUpReady());

    rank->Load(9, 0, {});
    EXPECT_EQ(rank->CurrRank(), 2);
    rank->AddXP(100);
    // At the highest rank XP still gathers up to xpNeeded, here 50 out of 100, but no challenges
    // open and no rise follows.
    EXPECT_EQ(rank->CurrXp(), 50);
    EXPECT_FALSE(rank->IsChallengesAvailable());
    EXPECT_FALSE(rank->CheckTierUp());
}

TEST_F(Stars, RiseAndFallButTheBestIsRemembered) {
    StartGame();
    auto rating = BusinessRatingSystem::Instance();
    int rises = 0;
    rating->onRatingIncrease.Add(Unowned([&] { ++rises; }));
    const std::vector<float> milestones = rating->StarMilestoneList();
    rating->ReduceRating(5);
    EXPECT_EQ(rating->CurrentRating(), -1);

    // From -1, adding the second milestone plus 1 lands exactly on that milestone, so reaching it
    // is enough for the second star.
    rating->IncreaseRating(milestones.at(1) + 1);
    EXPECT_EQ(rating->CurrentStarRating(), 2);
    rating->ReduceRating((milestones[1] - milestones[0]) / 2);
    // Both milestones are passed in one increase, and that raises the event once; the fall does
    // not raise it.
    EXPECT_EQ(rises, 1);

    SaveAndRestart();
    rating = BusinessRatingSystem::Instance();
    EXPECT_EQ(rating->CurrentStarRating(), 1);
    EXPECT_TRUE(rating->IsBusinessRatingReach(2));
    // The rating now lies halfway between the first two milestones: the first star is full, the
    // second half full and the third empty.
    EXPECT_EQ((std::array{rating->StarFill(0), rating->StarFill(1), rating->StarFill(2)}),
              (std::array{1.f, 0.5f, 0.f}));
}

TEST_F(Level, ComesFromTheSavedTotalWhichIsCapped) {
    const auto level = Build<LevelXPManager>("LevelXPManager: {levelData: {levels: [[1, 100], [2, 200]]}}");
    Build(
        "{LevelXPUI: {lvlText: ., xpProgressText: ./Xp, maxLvel: ./Max}, name: Lvl, Text: {}, children: [{name: Xp, "
        "Text: {}}, {name: Max}]}");
    Step();
    EXPECT_FALSE(level->IsRequiredLevelMet(2));
    EXPECT_FALSE(Find("Max")->IsActive());

    // The two levels need 100 and 200, and the total stops one short of their sum, at 299. Loading
    // 0 afterwards does not lower it. Less the 100 of level 1, that leaves the 199/200 shown.
    level->LoadLevel(5000);
    level->LoadLevel(0);
    EXPECT_EQ(level->Progress().totalXP, 299);
    EXPECT_EQ(Find<Text>("Lvl")->GetText(), "Lvl 2");
    EXPECT_EQ(Find<Text>("Xp")->GetText(), "199/200");
    EXPECT_TRUE(Find("Max")->IsActive());
}

TEST_F(Level, EachKindOfPlacedItemCountsOnce) {
    StartGame();
    const auto copy = [&] {
        return Build("{template: Snacks/NasiBungkus, at: [0, 1, 0], PickableXPMultiplierScript: 50}")
            ->Get<PickableXPMultiplierScript>();
    };
    const auto first = copy();
    const auto second = copy();
    first->ApplyMultiplier(true);
    second->ApplyMultiplier(false);
    first->RemoveMultiplier();
    // Two copies of one item give 50 percent once, so the factor is 1.5, and it holds as long as
    // one of them remains.
    EXPECT_EQ(LevelXPManager::Instance()->xpMultiplier(), 1.5f);
    second->RemoveMultiplier();
    EXPECT_EQ(LevelXPManager::Instance()->xpMultiplier(), 1);
    EXPECT_EQ(notices, std::vector<std::string>{"popularity-rating-multiplier-removed"});
}

TEST_F(DailyChallenges, RewardsFollowTheTargetInWholeHundreds) {
    // The reward is interpolated along the target's range: 7 lies two tenths of the way from 5 to
    // 15, so it earns 1000 + 0.2 * 2000 = 1400.
    EXPECT_EQ(DailyChallengeClass::GetRewardBasedOnMaxProg(7, {5, 15}, {1000, 3000}), 1400);
    // Rounds to the nearest hundred, and a tie goes to the even one: 1250 falls to 1200 while 1350
    // rises to 1400.
    for (const auto& [raw, rounded] : {std::pair{1249, 1200}, {1250, 1200}, {1350, 1400}}) {
        // The range of 4 to 4 has no width to interpolate over, so the lower reward is taken and
        // 9000 is not. The second entry, for rank 2, must not be picked.
        const DailyChallengeClass entry{.rankBasedProgressReward = {{1, {4, 4}, {raw, 9000}}, {2, {8, 8}, {1, 1}}}};
        EXPECT_EQ(entry.GetProgAndReward().maxProg, 4);
        EXPECT_EQ(entry.GetProgAndReward().reward, rounded);
    }
}

TEST_F(DailyChallenges, BeginOnDayTenPayOnceAndAreRedrawnAfterRealHours) {
    using enum DailyChallengeObjEnum;
    // Must come before StartGame, which creates the manager. Ranges of equal ends make the draw
    // predictable: 100 in tips for 500, and 10 in one shift for 700.
    Define("Managers/DailyChallengeManager", R"(
      DailyChallengeManager:
        irlHoursChallengeReset: 24
        availableChallengesList: [[EarnTips, [100, 100], [500, 500]], [EarnMoney1Shift, [10, 10], [700, 700]]])");
    StartGame({.day = 9});
    auto daily = DailyChallengeManager::Instance();
    daily->NextDay();
    EXPECT_TRUE(daily->ActiveChallenges().empty());

    // NextDay does not count the day itself but reads this statistic, so the day is moved from 9
    // to 10 by hand.
    BusinessStatTrackingSystem::Instance()->AddTotalStat(BusinessStatTypeEnum::CurrentDay, 1);
    const DateTime drawn = DateTime::Of(2024, 3, 4, 14, 5, 9);
    WallClock::Set(drawn);
    daily->NextDay();
    EXPECT_EQ(daily->ActiveChallenges().size(), 2u);
    EXPECT_EQ(daily->SaveMobileLastResetTimestamp(), "03/04/2024 14:05:09 PM");
    EXPECT_EQ(daily->GetTimeLeftUntilReset(), "24 hours");
    EXPECT_EQ(daily->ClaimCompletedChallengeReward(EarnTips), -1);
    // Tips are reported as a rank goal, and the daily challenge of the same kind must pick them up
    // too.
    Ledger::AddChallenges(RankGoal::EarnTips, 250.5f);
    Ledger::AddDailyChallenge(EarnMoney1Shift, 8);
    EXPECT_EQ(daily->ClaimCompletedChallengeReward(EarnTips), 500);

    SaveAndRestart();
    daily = DailyChallengeManager::Instance();
    EXPECT_EQ(daily->ClaimCompletedChallengeReward(EarnTips), -1);
    daily->NextDay();
    // Progress within one shift starts again with the day: 8 before and 8 after would make 16 and
    // complete the target of 10, but only the later 8 count. The 2 added next complete it.
    Ledger::AddDailyChallenge(EarnMoney1Shift, 8);
    EXPECT_FALSE(daily->IsAllDailyChallengesCompleted());
    Ledger::AddDailyChallenge(EarnMoney1Shift, 2);

    // 150 seconds remain, and the 2.5 minutes are rounded down.
    WallClock::Set(drawn.AddDays(1).AddSeconds(-150));
    EXPECT_EQ(daily->GetTimeLeftUntilReset(), "2 minutes");
    WallClock::Set(drawn.AddDays(1));
    daily->NextDay();
    // Exactly 24 hours are enough for a new draw. It pays the finished but unclaimed 700 on top of
    // the 500 claimed earlier.
    EXPECT_EQ(Money(), 1200);
    EXPECT_FALSE(daily->IsAllDailyChallengesCompleted());
    EXPECT_EQ(notices, std::vector<std::string>{"popup-daily-challenge-reset"});
}

}  // namespace
TEST(DailyChallengeText, AMoneyObjectiveIsWrittenAsMoney) {
    using enum DailyChallengeObjEnum;
    // Objectives counted in money get the currency sign and a dot between thousands; a count of
    // customers stays a plain number.
    const std::pair<DailyChallengeObjEnum, const char*> cases[] = {
        {EarnTips, "Lp250/Lp1.500"}, {EarnMoney1Shift, "Lp250/Lp1.500"}, {ServeCustomerCashier, "250/1500"}};
    for (const auto& [objective, shown] : cases) {
        const DailyChallengeInProgressClass challenge{.objective = objective, .maxProg = 1500, .currProg = 250};
        EXPECT_EQ(challenge.ProgressText(), shown);
    }
}

}  // namespace pundo
