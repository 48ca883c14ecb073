/*
 * Plays the tutorial lessons in the order in which they lead on to one another, from the first
 * seat to the crackers. The helpers of the fixture combine an action by the Stallkeeper with a
 * check of the quest step tracked afterwards, and restarts in between show that a step outlives
 * the program. The later tests name the finished lessons when they start the game, so the wanted
 * lesson is the next in line. Steps have the lesson's name and a number, as in "tutor-skill-2".
 */
#include "engine/core/Lists.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/UiGroup.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/crackers/CrispCan.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"
#include "game/kitchen/shelves/Refrigerator.h"
#include "game/player/hands/HeldObject.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The feature tutorials, by a player who begins without money and restarts the game in the middle of each.
class Lessons : public DiningTest {
protected:
    // Also pictures the step as it begins.
    void ExpectTracked(std::string_view step) {
        EXPECT_EQ(QuestManager::TrackedID(QuestType::Tutorial), step);
        driver.Wait(0.5f);
        // Not in the black of a purchase's cutscene.
        const auto fade = Find<UiGroup>("UIUtilityManager/Fade");
        // Either sign is enough: the fade object is switched off, or it is on but fully
        // transparent. The picture is taken after this so that it shows the step.
        driver.WaitUntil(
            "the picture is back", [&] { return !fade->Object()->IsActive() || fade->Alpha() <= 0; }, 8);
        driver.Screenshot(fmt::format("lesson-{}", step));
    }

    void Resume(std::string_view step) {
        RestartGame();
        WaitForGroundItems();
        ExpectTracked(step);
    }

    // Opening the PC begins the lesson, and the purchase that its mask leads to completes that step.
    void BuyOnPc(std::string_view step) {
        // Adds the step to the failures reported from the nested helpers, which would otherwise
        // not tell which purchase went wrong.
        SCOPED_TRACE(step);
        UsePc();
        // Restarts between opening the PC and buying, so the step that the opening has begun must
        // come back without the PC being open.
        SaveAndRestart();
        ExpectTracked(step);
        player.BuyOnPc(step);
    }

    void UsePc() {
        player.UsePc();
        EXPECT_FALSE(World<Input>().IsCursorLocked()) << "the desktop has the pointer, even after a reward";
    }

    // A side product's lesson: opening the PC leads to its feature, which the player buys on the blueprint app.
    void BuyFeature(std::string_view feature, const std::string& lesson) {
        // The lesson comes without a number and the steps are built from it:
        // "tutor-feature-minuman" gives "tutor-feature-minuman-2" before the purchase and "-3"
        // after it.
        UsePc();
        ExpectTracked(lesson + "-2");
        player.BuyFeature(feature);
        // Checked at once, while the cutscene of the purchase may still run. ExpectTracked waits
        // for the picture, so it has to follow the cutscene.
        EXPECT_EQ(QuestManager::TrackedID(QuestType::Tutorial), lesson + "-3");
        player.LeaveTheCutscene();
        ExpectTracked(lesson + "-3");
    }

    void VisitDeliveries(std::string_view step) {
        ExpectTracked(step);
        driver.WalkTo("Delivery Spot", 2);
        player.ReadTips();
        EXPECT_TRUE(Quests::Claimed(step));
    }

    // The driver is a reference into the player, so the player must be declared first.
    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

TEST_F(Lessons, SeatSkillAchievementAndToolFollowInTurn) {
    StartGame({.day = 2});
    BuyOnPc("tutor-beli-kursi-2");
    Resume("tutor-beli-kursi-3");
    VisitDeliveries("tutor-beli-kursi-3");

    ExpectTracked("tutor-skill-1");
    BuyOnPc("tutor-skill-2");

    ExpectTracked("tutor-ach-1");
    driver.Use("Milestone Board");
    player.ReadTips();
    Resume("tutor-ach-2");
    // The board is used a second time because the restart has closed it, and the mask of this step
    // leads through its screen.
    driver.Use("Milestone Board");
    player.ReadTips();
    player.FollowTheMask("tutor-ach-2");
    player.CloseScreens();

    ExpectTracked("tutor-tools-1");
    BuyOnPc("tutor-tools-2");
    Resume("tutorial-kaldu-1");
}

TEST_F(Lessons, BrothLeadsOnToTheBlueprintTheCartAndATable) {
    // The bills count as finished here, so that their lesson does not come between those of this
    // test.
    StartGame({.money = 40'000,
               .day = 4,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-bills"}});
    driver.Use("Broth Bibi/Talk");
    player.Listen();
    Resume("tutorial-kaldu-2");
    // She has left once her talk is over, and the restart must not bring her back.
    EXPECT_FALSE(Scenes::FindObject("Broth Bibi"));
    driver.WalkTo(Vec3(1.5f, 0, 16), 0.3f);
    driver.Walk({0, 1}, 0.6f);
    player.ReadTips();

    player.CookBroth();
    player.PourBroth();

    ExpectTracked("tutorial-blueprint-2");
    BuyOnPc("tutorial-blueprint-3");
    ExpectTracked("tutorial-upgrade-1");
    BuyOnPc("tutorial-upgrade-2");
    ExpectTracked("tutorial-beli-meja-1");
}

TEST_F(Lessons, TheThirdMorningBringsTheBillsAndTheThirdRankTheDrinks) {
    StartGame({.money = 900'000,
               .day = 2,
               .rank = 3,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-kaldu",
                           "tutorial-blueprint", "tutorial-upgrade", "tutorial-beli-meja"}});
    // The game starts on day 2, so ending this day brings the third morning, on which the bills
    // lesson is due.
    CloseForTheNight();
    player.EndTheDay();
    player.ReadTips();
    ExpectTracked("tutorial-bills-2");
    UsePc();
    player.FollowTheMask("tutorial-bills-2");
    driver.WaitUntil("the bills app is open", [] { return IsSettled(Scenes::FindObject("Bills App")); });
    player.PayAllBills();
    EXPECT_TRUE(Quests::Claimed("tutorial-bills-3"));
    player.LeavePc();

    // The bills are paid in the first visit to the PC. A second visit is needed because opening
    // the PC is what begins the drinks lesson.
    UsePc();
    ExpectTracked("tutor-feature-minuman-2");
}

TEST_F(Lessons, DrinksGoFromThePcIntoAFridgeAndToADiner) {
    StartGame({.money = 900'000,
               .day = 3,
               .rank = 3,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-kaldu",
                           "tutorial-blueprint", "tutorial-upgrade", "tutorial-beli-meja", "tutorial-bills"}});
    BuyFeature("Drink", "tutor-feature-minuman");
    player.BuyStock("Tab2", {"drink-refigerator", "drink-qamua-stock-box"});
    VisitDeliveries("tutor-feature-minuman-4");

    player.Unpack("drink-refigerator");
    player.PutDown({3.3f, 0, 14.3f});
    player.ReadTips();
    player.Unpack("drink-qamua-stock-box");
    SaveAndRestart();
    WaitForGroundItems();
    ExpectTracked("tutor-feature-minuman-6");
    // The box was in the hand when the game restarted and must be there again, since the fridge is
    // filled from it below.
    ASSERT_TRUE(HeldObject());
    // Looked up after the restart, as a reference from before it would point to an object of the
    // old game.
    const Ref<Refrigerator> fridge = PundoSystem::Instance()->refrigerators.at(0);
    const Ref<ItemShelfContainer> row = fridge->itemContainer.at(1);
    // A point 1.2 in front of the fridge, worked out from its own position and direction, so the
    // walk still fits if the fridge is put elsewhere.
    driver.WalkTo(fridge->Position() + fridge->Object()->Forward() * 1.2f, 0.3f);
    driver.LookAt(row->restockInteractions);
    driver.Hold("Main Interact Held Pickable", 1);
    player.ReadTips();
    EXPECT_GT(row->currentItemAmount(), 0);
    ExpectTracked("tutor-feature-minuman-7");

    // Frees the hands, which have to take a drink out of the fridge later.
    player.PutDown({1.2f, 0, 12.6f});
    // Drinks are wished for by chance, so a few diners come at once.
    for (int stool = 0; stool < 5; ++stool) Place("stool-blue", {-4 + 0.9f * static_cast<float>(stool), 0, 13.6f}, 180);
    // The stools stand at x = -4, -3.1, -2.2, -1.3 and -0.4. The paths are baked after they are
    // placed and before the stall opens, so that diners can find their way to them.
    Navigation::Bake();
    player.OpenTheStall();
    Ref<CustomerPundo> thirsty;
    driver.WaitUntil(
        "a diner wants a drink",
        [&] {
            // The search runs anew at each poll and keeps the diner it finds, because the same one
            // must be served at the end.
            const auto diners = CustomerSpawner::Instance()->GetSpawnedCustomers<CustomerPundo>();
            const auto* found = FindIf(diners, [](const auto& diner) { return diner->CustomerDrinkOrder != nullptr; });
            if (found) thirsty = *found;
            return static_cast<bool>(thirsty);
        },
        240);
    player.ReadTips();
    ExpectTracked("tutor-feature-minuman-8");
    driver.WalkTo(fridge->Position() + fridge->Object()->Forward() * 1.2f, 0.3f);
    driver.Use(row->Object()->FindDescendant("Take"));
    driver.WaitUntil("a drink is in hand", [] { return static_cast<bool>(HeldObject()); });
    driver.Use(thirsty);
    driver.WaitUntil("the drink is handed over", [] { return Quests::Claimed("tutor-feature-minuman-8"); });
    player.ReadTips();
    EXPECT_TRUE(Quests::Claimed("tutor-feature-minuman-8"));
}

TEST_F(Lessons, CrackersGoFromThePcIntoACanOnATable) {
    StartGame({.money = 900'000,
               .day = 5,
               .rank = 4,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-kaldu",
                           "tutorial-blueprint", "tutorial-upgrade", "tutorial-beli-meja", "tutorial-bills",
                           "tutor-feature-minuman"}});
    BuyFeature("Kerupuk", "tutor-feature-kerupuk");
    player.BuyStock("Tab3", {"kaleng-kerupuk", "kerupuk-putih"});
    VisitDeliveries("tutor-feature-kerupuk-4");

    player.Unpack("kaleng-kerupuk");
    player.PutDown(Scenes::FindObject("First Table Spot")->Position() + Vec3(0.2f, 0.76f, 0));
    player.ReadTips();
    ExpectTracked("tutor-feature-kerupuk-6");
    player.Unpack("kerupuk-putih");
    SaveAndRestart();
    WaitForGroundItems();
    // Still step 6, as before the crackers were unpacked: having them in hand does not finish the
    // step, putting them into the can does.
    ExpectTracked("tutor-feature-kerupuk-6");

    const Ref<CrispCan> can = Scenes::Find<CrispCan>();
    driver.Use(can);
    driver.WaitUntil("the crackers are taken", [] { return Quests::Claimed("tutor-feature-kerupuk-6"); });
    player.ReadTips();
    EXPECT_TRUE(Quests::Claimed("tutor-feature-kerupuk-6"));
    // The empty hand and the filled can together show that the crackers were moved and not copied.
    EXPECT_FALSE(HeldObject());
    EXPECT_TRUE(can->IsContain(CrispType::KerupukPutih));
}

}  // namespace
}  // namespace pundo
