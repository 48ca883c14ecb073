/*
 * Plays the tutorial day through simulated input and checks quests, money, clock and save
 * afterwards. A test starts the game, gives its fixture to a Stallkeeper, whose driver presses and
 * taps, and gives that player to a FirstDay, which works through the Story0 steps. PlayThrough
 * with a number ends once that step is done, so a test can take over by hand at the next; without
 * one it plays the day out. Restarting the game shows what the save kept.
 */
#include "support/game/play/FirstDay.h"

#include "engine/scene/Scenes.h"
#include "game/app/PauseActions.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class TheFirstDay : public GameTest, public testing::WithParamInterface<Scheme> {};

TEST_P(TheFirstDay, AllItsStepsLeadToASavedSecondMorning) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this, GetParam());
    // This comes before any step is played, because the check below wants exactly one notice so
    // far: the PC refuses, and opens no screen.
    player.driver.Use("PC Desk/PC");
    EXPECT_THAT(notices, testing::ElementsAre("finish-tutorial-first"));
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());

    FirstDay day(player);
    // Set before PlayThrough, which calls it while the given step is the tracked quest, so step 3
    // finds Story0-3.
    day.onStep = [&](int step) {
        EXPECT_EQ(QuestManager::TrackedID(QuestType::MainQuest), fmt::format("Story0-{}", step));
        if (step == 19) {
            const char* wording = GetParam() == Scheme::Touch     ? "tap the "
                                  : GetParam() == Scheme::Gamepad ? "on the "
                                                                  : "click the ";
            EXPECT_THAT(Localize("Story0-19-desc"), testing::HasSubstr(wording)) << "the objective names this device";
        }
        // The keyboard's pictures are FirstDayPictures'; these show the other devices' prompts.
        if (GetParam() == Scheme::KeyboardAndMouse) return;
        WaitForPicture(player.driver);
        // Two digits keep the pictures in playing order by name: step 3 ends in 03, ahead of 10.
        player.driver.Screenshot(fmt::format("first-day-{}-{:02}", testing::PrintToString(GetParam()), step));
    };
    day.PlayThrough();
    EXPECT_FALSE(Quests::InTutorial());
    // Read before the restart, since the loaded game must show exactly this amount.
    const float money = Money();
    EXPECT_GT(money, 50'000);

    RestartGame();
    EXPECT_FALSE(Quests::InTutorial());
    EXPECT_EQ(Ledger::Day(), 2);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(QuestManager::TrackedID(QuestType::Tutorial), "tutor-beli-kursi-1");
}

// The suite runs once for each scheme listed here; a new device is covered only when added.
INSTANTIATE_TEST_SUITE_P(AnyDevice, TheFirstDay,
                         testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad, Scheme::Touch),
                         testing::PrintToStringParamName());

using LeavingTheFirstDay = GameTest;

TEST_F(LeavingTheFirstDay, BeginsItAfreshFromTheMainMenu) {
    StartGame({.tutorial = true,
               .prepare = [](OfflineDataManager& save) { save.genericSavedStringList = {"HasSetLanguageFirstTime"}; }});
    Stallkeeper player(*this);
    FirstDay(player).PlayThrough(12);
    Find("Pause Panel")->Get<PauseActions>()->GoToMainMenu();
    // The next tap needs the menu's button, so the scene must have loaded first.
    FinishLoading();
    player.driver.Tap("Play Button");
    player.driver.TapText("OK");
    FinishLoading();

    // Step 1 was done before leaving, so finding it unclaimed shows that the progress was dropped.
    EXPECT_FALSE(Quests::Claimed("Story0-1"));
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(player.driver.SeesText("Look around"));
    // Going past step 12, where the first attempt stopped, shows that nothing left from it blocks
    // the new one.
    FirstDay(player).PlayThrough(15);
}

using LosingTheFirstStock = GameTest;

// The pack is the only stock that the first day's money buys: thrown off the edge of the world, it comes back.
TEST_F(LosingTheFirstStock, BringsItBackInACrateForTheRestock) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(8);
    player.Unpack("stock-pundo");
    driver.Press("Drop");
    Ref<PickablesScript> pack;
    // The assertion ends the test when no pack turns up within two seconds, as the lines after it
    // use the reference.
    ASSERT_TRUE(driver.WaitAtMost(2, [&] {
        for (const auto& each : Scenes::FindAll<PickablesScript>()) {
            if (each->itemToPlace && each->itemToPlace->itemID == "stock-pundo") pack = each;
        }
        return static_cast<bool>(pack);
    })) << "the pack lies where it was thrown";
    driver.WaitUntil("the pack lies still", Stallkeeper::LiesStill(pack->Object()), 3);
    pack->Object()->SetPosition(pack->Position() - Vec3(0, 9, 0));  // through a gap in the ground
    // The reference turns false once the pack's object is destroyed.
    driver.WaitUntil("the pack has gone", [&] { return !pack; });

    // With no money left, the pack unpacked next cannot have been bought again.
    EXPECT_EQ(Money(), 0);
    player.Unpack("stock-pundo");
    driver.Use("Cart Front");
    EXPECT_TRUE(Quests::Claimed("Story0-9"));
}

using SkippingTheFirstDay = GameTest;

TEST_F(SkippingTheFirstDay, LeavesEnoughToEarnALiving) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay day(player);
    day.PlayThrough(2);
    day.Skip();
    EXPECT_TRUE(QuestManager::Instance()->GetQuestNPCHolder("Story0")->GetChainCompletionPercentage() == 1);
    EXPECT_TRUE(DayNightManager::Instance()->IsNight());

    RestartGame();
    EXPECT_FALSE(Quests::InTutorial());
    // Skipping ends at night, and the save must keep that, since the player still has to end the
    // day.
    EXPECT_TRUE(DayNightManager::Instance()->IsNight());
    player.EndTheDay();
    player.PickUp("PlacedObjects/gas-tank-small");
    driver.Use("Gas Stand");

    // The PC first wants a stool bought, and pays for that itself.
    driver.Use("PC Desk/PC");
    player.ReadTips();
    player.FollowTheMask("tutor-beli-kursi-2");
    player.LeavePc();
    player.Order("SayurCrate", "stock-pundo");
    player.Unpack("stock-pundo");
    driver.Use("Cart Front");
    // The stool and one pack use up the money exactly; the loop below also relies on zero to
    // notice the first sale.
    EXPECT_EQ(Money(), 0);

    player.OpenTheStall();
    // Stops at the first income or after 120 rounds. A round waits a second only when there was no
    // chore to do.
    for (int chore = 0; chore < 120 && Money() == 0; ++chore) {
        if (!player.DoNextChore()) driver.Wait(1);
    }
    EXPECT_GT(Money(), 0);
}

}  // namespace
}  // namespace pundo
