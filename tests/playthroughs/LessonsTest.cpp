#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/BrothTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The feature tutorials, by a player who begins without money and restarts the game in the middle of each.
class Lessons : public BrothTest {
protected:
    void Start(std::vector<std::string> doneChains, int day, int rank = 1, float money = 0) {
        StartGame({.money = money, .prepare = [&](OfflineDataManager& save) {
                       for (const std::string& chain : doneChains) {
                           for (int step = 1; step <= 8; ++step)
                               save.questDataList.push_back({fmt::format("{}-{}", chain, step), 1, true});
                       }
                       save.businessCurrTierIdx = rank - 1;
                   }});
        BusinessStatTrackingSystem::Instance()->AddTotalStat(BusinessStatTypeEnum::CurrentDay,
                                                             static_cast<float>(day - 1));
    }

    static void ExpectTracked(std::string_view step) { EXPECT_EQ(QuestManager::TrackedID(QuestType::Tutorial), step); }

    void Resume(std::string_view step) {
        RestartGame();
        WaitForGroundItems();
        ExpectTracked(step);
    }

    void UsePc() {
        driver.Use("PC Desk/PC");
        player.ReadTips();
        if (Scenes::FindObject("Claim Rewards")) player.ClaimRewards();
        driver.WaitUntil("the PC is on", [] { return static_cast<bool>(Scenes::FindObject("PC Desktop")); });
    }

    // Opening the PC begins the lesson, and the purchase that its mask leads to completes that step.
    void BuyOnPc(std::string_view step) {
        SCOPED_TRACE(step);
        UsePc();
        SaveAndRestart();
        ExpectTracked(step);
        UsePc();
        player.FollowTheMask(step);
        driver.WaitUntil(
            "any cutscene is over",
            [] { return Scenes::FindObject("PC Desktop") || Scenes::FindObject("HUD Canvas/HUD"); }, 30);
        driver.Wait(3);
        if (Scenes::FindObject("PC Desktop")) player.LeavePc();
    }

    void VisitDeliveries(std::string_view step) {
        ExpectTracked(step);
        driver.WalkTo("Delivery Spot", 2);
        player.ReadTips();
        EXPECT_TRUE(Quests::Claimed(step));
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

TEST_F(Lessons, SeatSkillAchievementAndToolFollowInTurn) {
    Start({}, 2);
    BuyOnPc("tutor-beli-kursi-2");
    Resume("tutor-beli-kursi-3");
    VisitDeliveries("tutor-beli-kursi-3");

    ExpectTracked("tutor-skill-1");
    BuyOnPc("tutor-skill-2");

    ExpectTracked("tutor-ach-1");
    driver.Use("Milestone Board");
    player.ReadTips();
    Resume("tutor-ach-2");
    driver.Use("Milestone Board");
    player.ReadTips();
    player.FollowTheMask("tutor-ach-2");
    for (int screen = 0; screen < 3 && GameUIScreensManager::Instance()->IsScreenOpen(); ++screen) {
        driver.Wait(1);
        Scenes::FindObject("Claim Rewards") ? player.ClaimRewards() : driver.Press("CloseMenu");
        driver.Wait(1);
    }

    ExpectTracked("tutor-tools-1");
    BuyOnPc("tutor-tools-2");
    Resume("tutorial-kaldu-1");
}

TEST_F(Lessons, BrothLeadsOnToTheBlueprintTheCartAndATable) {
    Start({"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-bills"}, 4, 1, 40'000);
    driver.Use("Broth Bibi/Talk");
    player.Listen();
    Resume("tutorial-kaldu-2");
    EXPECT_FALSE(Scenes::FindObject("Broth Bibi"));
    driver.WalkTo(Vec3(1.5f, 0, 16), 0.3f);
    driver.Walk({0, 1}, 0.6f);
    player.ReadTips();

    StepUpToTable(driver);
    for (const char* tray : {"ChickenMeat Tray", "ChickenMeat Tray", "RedOnion Tray"}) driver.Tap(tray);
    SliceAll(driver);
    for (const char* control : {"Broth Stove", "Broth Stove", "Broth Timer", "Broth Timer", "Broth Cook"})
        driver.Tap(control);
    driver.Wait(2);
    for (const char* pot : {"Cooked Broth", "Broth Pot"}) {
        driver.Use(pot);
        player.ReadTips();
    }

    ExpectTracked("tutorial-blueprint-2");
    BuyOnPc("tutorial-blueprint-3");
    ExpectTracked("tutorial-upgrade-1");
    BuyOnPc("tutorial-upgrade-2");
    ExpectTracked("tutorial-beli-meja-1");
}

TEST_F(Lessons, TheThirdMorningBringsTheBillsAndTheThirdRankTheDrinks) {
    Start({"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-kaldu", "tutorial-blueprint",
           "tutorial-upgrade", "tutorial-beli-meja"},
          2, 3, 900'000);
    DayNightManager::Instance()->timeOfDay = 20;
    driver.Wait(1);
    player.EndTheDay();
    player.ReadTips();
    ExpectTracked("tutorial-bills-2");
    UsePc();
    player.FollowTheMask("tutorial-bills-2");
    driver.Wait(1);
    driver.Tap("Pay All");
    driver.Wait(1);
    EXPECT_TRUE(Quests::Claimed("tutorial-bills-3"));
    player.LeavePc();

    UsePc();
    ExpectTracked("tutor-feature-minuman-2");
}

}  // namespace
}  // namespace pundo
