/*
 * Plays the broth table and the drinks fridge through a driver that taps, presses, swipes and
 * walks, and checks the outcome in the game's own objects. A broth goes from trays to cutting
 * board to pot, is cooked for money, carried in hand and poured, after which it raises the tips
 * and loses a day of use at a closing. The tests cook with the stall closed, because the table
 * turns the player away while it is open. Waits stand between many steps, since cameras, hands and
 * screens need time to settle.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"
#include "game/kitchen/shelves/Refrigerator.h"
#include "game/player/hands/HeldObject.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/BrothTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class BrothCooking : public BrothTest, public testing::WithParamInterface<Scheme> {};

// Two chicken and one onion cost 5000, so 50000 becomes 45000 when the pot is cooked. The poured
// broth lasts three days, and the one closing that follows the pouring leaves two.
TEST_P(BrothCooking, ABrothIsCookedWhileClosedPouredAndUsedUpByClosings) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    // The clock is set just short of seven and left to run over it: at a game minute a second, the
    // missing 0.01 hour takes about 0.6 seconds. The closing thus comes about as in play and not
    // by a direct call.
    const auto closeAtNightfall = [&] {
        DayNightManager::Instance()->timeOfDay = 18.99f;
        driver.WaitUntil(
            "the stall has closed", [] { return !BusinessManager::Instance()->IsBusinessOpen(); }, 30);
    };
    player.OpenTheStall();
    ASSERT_TRUE(BusinessManager::Instance()->IsBusinessOpen());
    player.StepUpToBrothTable();
    EXPECT_EQ(notices.back(), "kuah-minigame-cook-when-close");
    EXPECT_FALSE(Table().IsPlayerInteracting);

    closeAtNightfall();
    driver.LookAt("Wash Basin Spot");
    player.StepUpToBrothTable();
    for (const char* tray : {"ChickenMeat Tray", "ChickenMeat Tray", "RedOnion Tray"}) driver.Tap(tray);
    EXPECT_TRUE(driver.SeesText("Lp5.000"));
    player.SliceAll();
    ASSERT_EQ(Table().ingredientsInPot.size(), 3u);
    for (const char* dial : {"Broth Stove", "Broth Stove", "Broth Timer", "Broth Timer"}) driver.Tap(dial);
    driver.Tap("Broth Cook");
    driver.Wait(2);
    EXPECT_EQ(Money(), 45000);

    driver.Use("Cooked Broth");
    driver.WaitUntil("the broth is in hand", [] { return static_cast<bool>(HeldObject()); });
    EXPECT_EQ(ItemPropertiesUtility::Read(HeldObject()), "3|broth-chicken");
    driver.Use("Broth Pot");
    driver.WaitAtMost(1, [] { return !HeldObject(); });
    EXPECT_FALSE(HeldObject());
    EXPECT_EQ(Buffs().GetTipMultiplier(), 1.5f);
    EXPECT_TRUE(driver.SeesText("Days left: 3"));
    EXPECT_EQ(Buffs().GetBrothRemainingDays(), 3) << "the evening's closing came before the pouring";

    // Ending the day, opening and closing again must together use up one day of the broth, not one
    // for each step: 3 becomes 2.
    player.EndTheDay();
    player.OpenTheStall();
    closeAtNightfall();
    SaveAndRestart();
    EXPECT_EQ(Buffs().GetBrothRemainingDays(), 2);
    EXPECT_EQ(Buffs().GetTipMultiplier(), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(, BrothCooking, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch),
                         testing::PrintToStringParamName());

using BrothTableControls = BrothTest;

// Cook is never pressed here, so the 50000 must be untouched at the end even though a lime has
// gone into the pot.
TEST_F(BrothTableControls, AGamepadSlicesWithoutAPointerAndLeavesWithoutPaying) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    Save().SetLanguageUsed(Language::Melayu);  // the longest words
    player.StepUpToBrothTable();
    // Each hint names the pad's button, and fits.
    const auto expectHint = [&](const char* part) {
        // Kept outside the search below, because the iterator which that search returns points
        // into this list and must outlive the call.
        std::vector<VisibleText> texts;
        const auto hint = [&] {
            return std::ranges::find_if(texts, [&](const VisibleText& text) {
                return text.component->Object()->Name() == "Words" && text.text.find(part) != std::string::npos;
            });
        };
        // The comma refreshes the texts first and then searches them, so both iterators compared
        // belong to the same list.
        driver.WaitAtMost(1, [&] { return texts = Ui::VisibleTexts(), hint() != texts.end(); });
        // A failed assertion leaves this lambda only, not the test; it keeps the next line from
        // reading past the end of the list.
        ASSERT_NE(hint(), texts.end()) << part;
        EXPECT_FALSE(hint()->cutOff) << hint()->text;
    };
    expectHint("pilih papan pemotong dengan");
    driver.Tap("Spot of Lime Tray");
    driver.Tap("Spot of Cutting Board");
    expectHint("Tekan");
    for (int chop = 0; chop < 5; ++chop) driver.PressControl(GamepadButton::South);
    ASSERT_EQ(Table().papanPotong->CurrentState(), Slicing::DoneSlicing);
    expectHint("masuk periuk");
    driver.PressControl(GamepadButton::DpadLeft);
    driver.WaitAtMost(3, [&] {
        return Table().papanPotong->CurrentState() == Slicing::Idle && !Table().ingredientsInPot.empty() &&
               !Find("Slicing Camera")->IsActive() && IsViewSettled();
    });
    EXPECT_EQ(Table().papanPotong->CurrentState(), Slicing::Idle);
    EXPECT_EQ(Table().ingredientsInPot, std::vector{KuahIngredient::Lime});

    driver.Press("CloseMenu");
    driver.WaitAtMost(2, [&] { return !Table().IsPlayerInteracting && HasTheHandsBack(); });
    EXPECT_FALSE(Table().IsPlayerInteracting);
    EXPECT_EQ(Money(), 50000);
}

// A swipe must be longer than 100 to the left: 600 to 500 is exactly 100 and does nothing, 500 to
// 800 is long enough but goes right.
TEST_F(BrothTableControls, OnlyALongSwipeToTheLeftThrowsAndEscapeLeavesInMidSlice) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.StepUpToBrothTable();
    driver.Tap("Lime Tray");
    driver.Tap("Cutting Board");
    player.Chop();
    driver.Swipe({600, 300}, {500, 300});
    driver.Swipe({500, 300}, {800, 300});
    driver.Wait(1);
    EXPECT_EQ(Table().papanPotong->CurrentState(), Slicing::DoneSlicing);

    // At 101 this swipe is one longer than the refused one, and Escape follows with no wait
    // between, so the player leaves before the lime can land; the pot must stay empty.
    driver.Swipe({601, 300}, {500, 300});
    driver.PressControl(Key::Escape);
    driver.WaitAtMost(
        3, [&] { return !Table().IsPlayerInteracting && HasTheHandsBack() && !Find("Slicing Camera")->IsActive(); });
    EXPECT_FALSE(Table().IsPlayerInteracting);
    EXPECT_TRUE(Table().ingredientsInPot.empty());
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());
    EXPECT_FALSE(Find("Slicing Camera")->IsActive());
}

// Waiting 20.5 seconds at the table spoils the first broth for the challenge; the second is begun
// at once on a new visit and counts. Both cost 5000, which shows that both were truly cooked and
// differ in time alone.
TEST_F(BrothTableControls, OnlyABrothCookedWithinTwentySecondsAtTheTableCountsAsFast) {
    StartGame({.money = 50000, .rank = 3, .seats = 1, .open = false});
    FillRankBar();
    const auto fastBroths = [] { return RankChallengeProgress(BusinessTierObjTypeEnum::CreateKalduFast); };
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto cookChicken = [&] {
        for (const char* tray : {"ChickenMeat Tray", "ChickenMeat Tray", "RedOnion Tray"}) driver.Tap(tray);
        player.SliceAll();
        for (const char* dial : {"Broth Stove", "Broth Stove", "Broth Timer", "Broth Timer"}) driver.Tap(dial);
        driver.Wait(25);  // with the pot ready, which is not counted
        driver.Tap("Broth Cook");
        driver.Wait(2);
    };

    player.StepUpToBrothTable();
    driver.Wait(20.5f);
    cookChicken();
    EXPECT_EQ(Money(), 45000);
    EXPECT_EQ(fastBroths(), 0);

    player.PourBroth();
    driver.LookAt("Wash Basin Spot");
    player.StepUpToBrothTable();
    cookChicken();
    EXPECT_EQ(Money(), 40000);
    EXPECT_EQ(fastBroths(), 1);
}

TEST_F(BrothTableControls, TheArrowsPanBetweenTheTwoStopsAndAFreshVisitStartsAtTheFirst) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.StepUpToBrothTable();
    const Ref<SceneObject> camera = Find("Broth Camera");
    const Vec3 first = camera->LocalPosition();
    const auto arrows = [this] {
        return std::pair(Find("Broth Pan Left")->IsActive(), Find("Broth Pan Right")->IsActive());
    };
    EXPECT_EQ(arrows(), std::pair(false, true));

    driver.Tap("Broth Pan Right");
    driver.WaitAtMost(2, [&] { return Distance(camera->LocalPosition(), first + kRight * 0.4f) < 1e-3f; });
    EXPECT_NEAR(Distance(camera->LocalPosition(), first + kRight * 0.4f), 0, 1e-3f);
    EXPECT_EQ(arrows(), std::pair(true, false));
    driver.Tap("Broth Pan Left");
    driver.WaitAtMost(2, [&] { return Distance(camera->LocalPosition(), first) < 1e-3f; });
    EXPECT_NEAR(Distance(camera->LocalPosition(), first), 0, 1e-3f);
    EXPECT_EQ(arrows(), std::pair(false, true));

    // The player leaves straight after the tap, without waiting for the pan to end. The next visit
    // must still begin at the first stop, so the position is then checked without a further wait.
    driver.Tap("Broth Pan Right");
    driver.Press("CloseMenu");
    driver.WaitUntil("the player has left the table",
                     [&] { return !Table().IsPlayerInteracting && HasTheHandsBack(); });
    driver.LookAt("Wash Basin Spot");
    player.StepUpToBrothTable();
    EXPECT_NEAR(Distance(camera->LocalPosition(), first), 0, 1e-3f);
    EXPECT_EQ(arrows(), std::pair(false, true));
}

using FridgeStocking = BrothTest;

// Ten of the twelve drinks fit in the row and two stay in the box; whatever is taken back
// afterwards, row and box must add up to twelve.
TEST_F(FridgeStocking, ABoxOfTwelveFillsARowOfTenAndAMovedFridgeKeepsThem) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto fridge = Place("drink-refigerator", {3.3f, 0, 14.4f}, 180)->Get<Refrigerator>();
    const auto row = fridge->itemContainer.at(1);
    const auto box = Place("drink-unta-stock-box", {2.6f, 0, 13.2f})->Get<BaseStockBox>();
    driver.WalkTo(Vec3(3.3f, 0, 13.2f), 0.3f);
    driver.Use(box, "Pickup");
    driver.WaitUntil("the box is in hand", [&] { return HeldObject() == box->Object(); });
    player.AwaitHands();
    driver.LookAt(row->restockInteractions);
    ASSERT_TRUE(fridge->IsDoorOpen);

    driver.Press("Main Interact Held Pickable");
    driver.Wait(0.5f);
    EXPECT_LE(row->currentItemAmount(), 2) << "a click must not go on repeating";
    driver.Hold("Main Interact Held Pickable", 1);
    EXPECT_EQ(row->currentItemAmount(), 10);
    EXPECT_EQ(box->GetItemProperties(), "FALSE|TRUE|2");
    driver.WaitForText("There is no more room");
    driver.Hold("Secondary Interact Held Pickable", 0.15f);
    // How many drinks come back in 0.15 seconds depends on timing, so the number is read here and
    // used for the later checks instead of a fixed one.
    const int left = row->currentItemAmount();
    EXPECT_LT(left, 10);
    EXPECT_EQ(left + box->ContentAmount(), 12);

    driver.Press("Item 2 Select");
    driver.WaitUntil("the hand is empty", [] { return !HeldObject(); });
    player.AwaitHands();
    player.HoldToPickUp(fridge, Vec3(3.3f, 1.9f, 14.2f));
    ASSERT_EQ(HeldObject(), fridge->Object());
    EXPECT_TRUE(PundoSystem::Instance()->refrigerators.empty());
    player.PutDown(Vec3(1.2f, 0, 12.6f));
    ASSERT_FALSE(HeldObject());

    SaveAndRestart();
    WaitForGroundItems();
    const auto restored = PundoSystem::Instance()->refrigerators.at(0);
    // The fridge stood at 3.3 and was put down at 1.2, so an x below 2 means that the new place
    // was saved.
    EXPECT_LT(restored->Position().x, 2);
    EXPECT_EQ(restored->GetItemProperties(), fmt::format("drink-unta~1~{}", left));
}

}  // namespace
}  // namespace pundo
