#include <fmt/format.h>

#include "game/combat/bosses/BossNafuton.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/quests/Quests.h"
#include "game/quests/chapters/SideQuestScenes.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/BusinessStaffBaseClass.h"
#include "game/staff/StaffManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The favours that bring the staff, and the flag quest, played as a player plays them.
class SideQuests : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    void Complete(GameStart& start) override {
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
    }

    // The court explains basketball on the first step onto it; these games have read that tip long ago.
    static void ReadTheCourtsTip() {
        OfflineDataManager::Instance()->oneTimePopUpShown.push_back(
            static_cast<int>(OneTimePopUpTypeEnum::BasketMinigame));
    }

    // Until the step is claimed, a cutscene included.
    void AwaitClaimed(std::string_view step, float seconds = 30) {
        driver.WaitUntil(
            fmt::format("{} is claimed", step), [&] { return Quests::Claimed(step); }, seconds);
    }

    // A cutscene from its fade to its end, which comes by its own signal, until its step is claimed.
    void WatchCutscene(std::string_view step) {
        player.WatchCutscene(step);
        AwaitClaimed(step);
        driver.WaitUntil("the player is free", [] { return HasTheHandsBack() && IsFadeOver(); });
    }

    static Ref<BusinessStaffBaseClass> Member(std::string_view id) {
        return StaffManager::Existing()->GetStaff(std::string(id));
    }

    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

// Koh Zoke's test, from the staff app that offers no hire for him to the cashier hired by the favour's end, for
// nothing, and still hired after a restart.
TEST_P(SideQuests, KohZokesTestEndsWithTheCashierHiredForNothing) {
    StartGame({.money = 100000, .rank = 2});
    player.UsePc();
    player.OpenApp("Staff");
    player.ReadTips();
    driver.Tap(Stallkeeper::OnScreen("Staff App", {"cashier-staff"}));
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText("Pass Koh Zoke's test (rank 2)"); }));
    EXPECT_FALSE(driver.SeesText("Hire Lp")) << "a member given by a favour is not for sale";
    ScreenshotInEveryLanguage(driver, "favour-staff-app-locked");
    player.LeavePc();

    player.TalkTo("Zoke Favour/Zoke");
    driver.Use("Zoke Favour/Bench/Purse");
    AwaitClaimed("zoke-2");
    player.TalkTo("Zoke Favour/Zoke");
    driver.Use("Zoke Favour/Zoke Table/Check Ledger");
    AwaitClaimed("zoke-4");
    player.TalkTo("Zoke Favour/Zoke");
    EXPECT_FALSE(StaffManager::Existing()->IsStaffUnlocked("cashier-staff"));
    player.TalkTo("Zoke Favour/Zoke");
    player.ClaimRewards();

    EXPECT_TRUE(Quests::Claimed("zoke-6"));
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("cashier-staff"));
    EXPECT_EQ(Member("cashier-staff")->staffRemainingDur, 5) << "five paid days come with the hire";
    EXPECT_FLOAT_EQ(Money(), 100000 + 30000) << "the favour's reward, and no price taken";
    EXPECT_FALSE(Find("Zoke Favour/Zoke")->IsActiveSelf()) << "he works at the stall now";

    RestartGame();
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("cashier-staff"));
    EXPECT_FLOAT_EQ(Money(), 130000);
}

// Independence Day from Pak RT Hasan's invitation to the flag raised again: every cutscene ends by its own signal,
// with the skip button never pressed, and Keriting, staged on the court, is beaten with the baton.
TEST_P(SideQuests, TheFlagQuestsCutscenesEndByThemselvesAndKeritingIsBeatenForTheFlag) {
    StartGame({.money = 100000, .rank = 3});
    ReadTheCourtsTip();
    const auto story = StoryReferenceManager::Instance()->GetStoryInstance<SideQuestBenderaMerahPutih>();
    ASSERT_TRUE(story);
    player.TalkTo("Flag Day/Hasan");
    player.TalkTo("Flag Day/Somad");
    WatchCutscene("bendera-2");
    player.TalkTo("Flag Day/Hasan");  // and Somad's word before the second round, which follows at once
    WatchCutscene("bendera-4");
    player.TalkTo("Flag Day/Hasan");
    driver.Use("Flag Day/Flag Chest");
    AwaitClaimed("bendera-6");
    player.TalkTo("Flag Day/Hasan");
    WatchCutscene("bendera-7");
    driver.Use("Flag Day/Flagpole/Rope");
    AwaitClaimed("bendera-8");
    driver.WaitForText("runs off with it");
    driver.Screenshot("flag-stolen");
    player.ReadTips();

    driver.Use("Flag Day/Keriting/Confront");
    AwaitClaimed("bendera-9");
    player.Listen();
    WatchCutscene("bendera-10");
    const auto boss = Find("Flag Day/Flag Fight/Keriting")->Get<BossKeriting>();
    driver.WaitUntil("the fight is on", [&] { return Find("Flag Day/Flag Fight")->IsActive(); });
    EXPECT_TRUE(Find("Flag Day/Arena Walls")->IsActiveSelf());
    ScreenshotInEveryLanguage(driver, "flag-fight");
    ASSERT_TRUE(player.ChooseTool("Baton"));
    player.StrikeDown(boss->Object(), [&] { return boss->IsDead(); });
    ASSERT_TRUE(boss->IsDead());
    WatchCutscene("bendera-11");
    EXPECT_FALSE(Find("Flag Day/Flag Fight")->IsActiveSelf());
    EXPECT_FALSE(Find("Flag Day/Arena Walls")->IsActiveSelf()) << "the court is open for the ball game again";
    player.PutAwayTool();

    const float money = Money();
    player.TalkTo("Flag Day/Hasan");
    player.ClaimRewards();
    EXPECT_TRUE(Quests::Claimed("bendera-12"));
    EXPECT_FLOAT_EQ(Money(), money + 60000);
    EXPECT_EQ(story->CurrQuestID(), "");
    RestartGame();
    EXPECT_TRUE(Find("Flag Day/Flagpole/Flag Top")->IsActive()) << "the flag stays up";
}

// Knocked out by Keriting: the player wakes in the hospital, and the story is back at the confrontation, with Keriting
// and the flag where the player found them and the fight switched off.
TEST_P(SideQuests, AKnockOutByKeritingSendsTheFlagQuestBackToTheConfrontation) {
    std::vector<std::string> before;
    for (int n = 1; n <= 8; ++n) before.push_back(fmt::format("bendera-{}", n));
    StartGame({.money = 100000, .rank = 3, .claimed = before});
    ReadTheCourtsTip();
    driver.Use("Flag Day/Keriting/Confront");
    AwaitClaimed("bendera-9");
    player.Listen();
    WatchCutscene("bendera-10");
    driver.WaitUntil("the fight is on", [&] { return Find("Flag Day/Flag Fight")->IsActive(); });
    const auto health = PlayerScript::Instance()->playerHealth;
    health->ReduceHealth(10000);
    player.GetKnockedOut();
    for (const char* step : {"bendera-9", "bendera-10", "bendera-11"}) {
        EXPECT_FALSE(QuestManager::Instance()->IsQuestStarted(step)) << step;
    }
    const auto story = StoryReferenceManager::Instance()->GetStoryInstance<SideQuestBenderaMerahPutih>();
    EXPECT_EQ(story->CurrQuestID(), "bendera-9");
    EXPECT_TRUE(Find("Flag Day/Keriting")->IsActiveSelf());
    EXPECT_TRUE(Find("Flag Day/Keriting/Confront")->IsActiveSelf());
    EXPECT_FALSE(Find("Flag Day/Flag Fight")->IsActiveSelf());
    FinishLoading();
    EXPECT_LT(FlatDistance(PlayerScript::Instance()->Body()->Position(), Find("Ward Bed Spot")->Position()), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(, SideQuests, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// A game saved with a favour's last step claimed hires that favour's member as it loads, with five paid days and
// nothing charged, even if the hire itself was never saved.
class FavourHires : public DayTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FavourHires, AGameSavedAtTheFavoursEndHiresItsMemberAsItLoads) {
    const auto [last, staffID] = GetParam();
    StartGame({.money = 5000, .rank = 4, .claimed = {last}});
    const auto staff = StaffManager::Existing();
    EXPECT_EQ(staff->GetStaffContainer(std::string(staffID))->questIDToUnlock, last);
    EXPECT_TRUE(staff->IsStaffUnlocked(std::string(staffID)));
    EXPECT_EQ(staff->GetStaff(std::string(staffID))->staffRemainingDur, 5);
    EXPECT_FLOAT_EQ(Money(), 5000);
}

INSTANTIATE_TEST_SUITE_P(, FavourHires,
                         testing::Values(std::pair("teruk-9", "drink-staff"), std::pair("ucok-6", "pengamen"),
                                         std::pair("wusta-8", "cleaner-staff"), std::pair("vanek-6", "server-staff"),
                                         std::pair("sari-7", "cook-staff"), std::pair("zoke-6", "cashier-staff")),
                         [](const auto& info) {
                             const std::string_view step = info.param.first;
                             return std::string(step.substr(0, step.find('-')));
                         });

}  // namespace
}  // namespace pundo
