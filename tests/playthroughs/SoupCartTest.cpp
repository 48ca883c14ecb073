/*
 * Plays the soup cart and its price list from start to finish, through the same taps, key presses
 * and walking a player would use. A test starts a game with chosen gas, stock or rank, acts
 * through a Stallkeeper and the Driver inside it, and then reads the result from the live cart,
 * serving table, notices and products. Input takes effect over time, so most steps wait on a
 * condition before they check it. Cases that should hold for every input scheme run once per
 * scheme, while the rest use a single scheme.
 */
#include "support/game/KitchenTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Tween.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/TextField.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/kinds/EventStockThief.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// Holds the player for the cases that run under each Scheme; GetParam() decides which input the
// Stallkeeper plays with.
class AtTheCart : public KitchenTest, public testing::WithParamInterface<Scheme> {
protected:
    // Must stay declared above driver: members are initialised in declaration order, and driver
    // refers to an object inside player.
    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
};

// Follows one order from an empty tank to the diner eating. The gas goes from 0 to 20 with the
// small tank, then to 19 with the one bowl served.
TEST_P(AtTheCart, FitGasAndServeAnOrder) {
    StartGame({.seats = 1, .gas = 0});
    const Diner diner = SeatDiner();
    player.StepUpToCart();
    // With no gas the cart refuses the player and gives a notice instead of opening the cooking
    // view.
    EXPECT_EQ(notices.back(), "gas-tank-empty");
    EXPECT_FALSE(Cart().IsPlayerInteracting);

    TakeFromTheFloor(player, "gas-tank-small");
    driver.Press("Interact");
    // The result of the wait is not used. The two expectations below repeat its conditions one by
    // one, so a timeout shows which of them failed.
    driver.WaitAtMost(2, [&] { return Gas() == 20 && !HeldObject(); });
    EXPECT_EQ(Gas(), 20);
    EXPECT_FALSE(HeldObject());

    player.StepUpToCart();
    player.TakeBowl();
    player.FillBowl(diner->CustomerOrder->product);
    driver.Tap("Serve Bowl");
    // The ticket closes when the bowl is served onto the table, before the diner has been given
    // it.
    EXPECT_EQ(OpenTickets(), 0);
    EXPECT_EQ(Gas(), 19);
    EXPECT_EQ(Stock("pundo"), 8);

    const Ref<SceneObject> served = Table().GetReadyOrder();
    // Asserted, not expected, because the lines below dereference the bowl.
    ASSERT_TRUE(served);
    EXPECT_EQ(PickablesScript::ItemOf(served), diner->CustomerOrder->product);
    EXPECT_EQ(served->Get<MangkukPundo>()->_customerNumber, diner->custNum);

    player.LeaveCart();
    driver.WalkTo("Server Place", 0.5f);
    driver.LookAt(served);
    // The number is padded to two digits, so customer 7 is looked for as "07".
    const std::string number = fmt::format("{:02}", diner->custNum);
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText(number); }));
    driver.Press("Pickup");
    driver.WaitAtMost(2, [&] { return HeldObject() == served; });
    // Compares object identity: the bowl in hand is the very one that stood on the table, not a
    // copy of the dish.
    EXPECT_EQ(HeldObject(), served);
    EXPECT_FALSE(Table().HasReadyOrder());

    driver.Use(diner->giveInteraction);
    WaitFor(diner, State::Eat, 3);
    EXPECT_TRUE(diner->IsTipActive()) << "it is the dish that was ordered";
    EXPECT_EQ(OpenTickets(), 0);
}

TEST_P(AtTheCart, RaiseAPriceOnTheMenuBoard) {
    StartGame();
    driver.Use("Menu Board");
    driver.WaitForText("Plain Pundo");
    EXPECT_FALSE(driver.SeesText("Fiery Pundo"));
    driver.Tap("Match Market");
    driver.Tap("Edit Price");
    driver.Tap("Raise Price");
    driver.TapText("Apply");
    // The screen groups thousands with a dot, so "Lp9.300" is the same price as the 9300 read from
    // the product below.
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText("Lp9.300"); }));
    EXPECT_EQ(BusinessProductManager::Existing()->GetProductContainer("pundo-kuah")->CurrentPrice(), 9300);
}

// Runs each AtTheCart case three times, and the scheme's printed name becomes part of the test
// name.
INSTANTIATE_TEST_SUITE_P(Schemes, AtTheCart, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

using KitchenPlay = KitchenTest;

// Starts one short of the 20 that a tray shows as its limit, so that a whole pack crosses it.
TEST_F(KitchenPlay, TheBowlGivesItsStockBackAndAPackMayOverfillATray) {
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    StartGame({.stock = 19});
    player.StepUpToCart();
    driver.Tap("Tray sohun");
    EXPECT_EQ(Stock("sohun"), 19) << "there is no bowl yet";
    player.TakeBowl();
    // Five taps take only four portions: 19 - 4 = 15. The fifth changes nothing, and emptying the
    // bowl returns all four.
    for (int click = 0; click < 5; ++click) driver.Tap("Tray sohun");
    EXPECT_EQ(Stock("sohun"), 15) << "the first bowl takes four";
    driver.Tap("Empty Bowl");
    EXPECT_EQ(Stock("sohun"), 19);

    driver.Tap("Tray pundo");
    driver.Press("CloseMenu");
    // Waits for the hands as well as the cart, since the next step picks something up from the
    // floor.
    driver.WaitUntil("the player has left the cart", [] { return !Cart().IsPlayerInteracting && HasTheHandsBack(); });
    EXPECT_EQ(Stock("pundo"), 19);
    EXPECT_FALSE(GameUIScreensManager::Existing()->IsScreenOpen()) << "leaving the cart does not pause";

    TakeFromTheFloor(player, "stock-pundo");
    driver.Press("Interact");
    // A tray below its limit takes the whole pack: 19 + 10 = 29, shown against 20. At 29 it is
    // over the limit, so the next pack is refused and stays in the player's hand.
    EXPECT_TRUE(driver.WaitAtMost(2, [&] { return driver.SeesText("29/20"); }));
    const Ref<SceneObject> second = TakeFromTheFloor(player, "stock-pundo");
    driver.Press("Interact");
    driver.WaitAtMost(2, [&] { return !notices.empty() && notices.back() == "assembling-stock-is-full"; });
    EXPECT_EQ(notices.back(), "assembling-stock-is-full");
    EXPECT_EQ(HeldObject(), second);

    SaveAndRestart();
    EXPECT_EQ(Stock("pundo"), 29);
    EXPECT_EQ(Gas(), 20);
    // A locked tray reads as 0 in play, although the save still carries its 19.
    EXPECT_EQ(Stock("tetelan"), 0);
    EXPECT_EQ(Cart().Save().currentTetelan, 19) << "a locked tray's stock stays in the save";
}

TEST_F(KitchenPlay, FromTheThirdRankTheCartFirstTellsOfBiggerRecipes) {
    StartGame({.rank = 3});
    Stallkeeper player(*this);
    player.StepUpToCart();
    EXPECT_FALSE(Cart().IsPlayerInteracting) << "the tip comes first";
    player.ReadTips();
    // Once the tip is read, the cart opens without a second step up.
    player.driver.WaitAtMost(2, [] { return Cart().IsPlayerInteracting && IsViewSettled(); });
    EXPECT_TRUE(Cart().IsPlayerInteracting);

    player.LeaveCart();
    player.StepUpToCart();
    EXPECT_TRUE(Cart().IsPlayerInteracting) << "the tip is told once";
}

// The thief's two tips open over the cooking view and are read there; the mouse still has the view's buttons after.
TEST_F(KitchenPlay, TheCartStillAnswersTheMouseAfterAStockThiefsTips) {
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    StartGame();
    player.StepUpToCart();
    ASSERT_TRUE(Cart().IsPlayerInteracting);

    ASSERT_TRUE(GameEventManager::Existing()->GetEvent<EventStockThief>()->CanExecuteEvent());
    EventStockThief& event = StartEvent<EventStockThief>();
    player.ReadTips();
    // The tips come in two rounds, one before the thief appears and one after, so they cannot be
    // read in a single call.
    driver.WaitUntil(
        "the thief has come", [&] { return static_cast<bool>(event.CurrentThief()); }, 3);
    player.ReadTips();
    ASSERT_TRUE(event.CurrentThief());
    EXPECT_TRUE(PlayerScript::Existing()->IsCursorEnabled()) << "the view beneath the tips keeps its pointer";

    player.LeaveCart();
    EXPECT_FALSE(PlayerScript::Existing()->IsCursorEnabled()) << "the pointer goes with the view";
}

// One unit of gas is enough for exactly one bowl: serving it empties the tank, which closes the
// cooking view and brings the notice checked at the end.
TEST_F(KitchenPlay, TheDPadStepsFromTrayToTray) {
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    StartGame({.gas = 1});
    player.StepUpToCart();
    ASSERT_TRUE(Ui::Focused());
    EXPECT_EQ(Ui::Focused()->Object()->Name(), "Spot of Bowl Pile");
    driver.Press("Submit");
    // The bowl exists before it has stopped moving, so the wait also requires that no tween is
    // left on it.
    driver.WaitUntil("the bowl has landed", [] {
        const Ref<MangkukPundo> bowl = Cart().WorkingBowl();
        return bowl && !Tween::AnyOn(bowl->Object());
    });
    for (const char* spot : {"Tray pundo", "Tray pundo", "Tray sawi-tauge", "Cart Pot"}) {
        driver.Tap(fmt::format("Spot of {}", spot));
        // The pointer staying hidden shows that the spots were reached by moving the focus, not by
        // pointing at them.
        EXPECT_FALSE(World<Input>().IsGamepadPointerShown());
    }
    driver.WaitForText("Serve");
    driver.Press("AdditionalUiConfirm");
    // No diner was seated, so the bowl carries -1 in place of a customer number. Two portions of
    // pundo, one of sawi-tauge and the pot make the pundo-kuah named in the path.
    EXPECT_EQ(Find<MangkukPundo>("Serving Table/Spot0/pundo-kuah")->_customerNumber, -1);
    EXPECT_FALSE(Cart().IsPlayerInteracting);
    EXPECT_EQ(notices.back(), "gas-tank-empty");
}

TEST_F(KitchenPlay, ATypedPriceStaysInRangeAndCountsOnlyOnceApplied) {
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    StartGame();
    const auto dish = BusinessProductManager::Existing()->GetProductContainer("pundo-kuah");
    // Types a price into a cleared field, leaves by the named button and returns the price then in
    // force. It reads the price only after the editor has closed.
    const auto enter = [&](std::string_view typed, std::string_view button) {
        driver.Tap("Edit Price");
        driver.Tap("Price Field");
        while (!Find<TextField>("Price Field")->GetText().empty()) driver.PressControl(Key::Backspace);
        driver.Type(typed);
        driver.TapText(button);
        driver.WaitUntil("the price editor has closed", [this] { return !Find("Price Editor")->IsActive(); });
        return dish->CurrentPrice();
    };
    driver.Use("Menu Board");
    // A price above the range is brought down to its top, 25500.
    EXPECT_EQ(enter("99999", "Apply"), 25500);
    // Only the digits count: "12.3x4.5" gives 12345, which is set as the whole hundred 12300.
    EXPECT_EQ(enter("12.3x4.5", "Apply"), 12300);
    EXPECT_EQ(enter("500", "Cancel"), 12300);

    driver.Tap("Edit Price");
    driver.Press("CloseMenu");
    EXPECT_TRUE(driver.WaitAtMost(2, [this] { return !Find("Price Editor")->IsActive(); }))
        << "the back key closes the editor first";
    // The first press closed only the editor and the price list is still open, so a second press
    // is needed. Neither press applies a price, which is why 12300 still stands at the end.
    EXPECT_TRUE(GameUIScreensManager::Existing()->IsScreenOpen());
    const auto closed = ScreenClosed();
    driver.Press("CloseMenu");
    EXPECT_TRUE(driver.WaitAtMost(2, closed));
    EXPECT_EQ(dish->CurrentPrice(), 12300);
}

// The pad alone writes a dish's price on the price list, in the digits that the field takes, and Apply sets it.
TEST_F(KitchenPlay, ThePadSpellsADishPrice) {
    StartGame();
    Stallkeeper player(*this, Scheme::Gamepad);
    ByHand hand(player.driver, Scheme::Gamepad);
    const auto dish = BusinessProductManager::Existing()->GetProductContainer("pundo-kuah");
    player.driver.Use("Menu Board");
    hand.Press("Edit Price");
    hand.Press("Price Field");
    player.driver.WaitAtMost(1, [this] { return Find("Spelling Hint/Line")->IsActive(); });
    EXPECT_TRUE(Find("Spelling Hint/Line")->IsActive()) << "the pad is told how to spell";
    const auto field = Find<TextField>("Price Field");
    // Erases as many characters as the field holds now, so the new digits are not added to the old
    // price.
    hand.Erase(static_cast<int>(field->GetText().size()));
    hand.WriteNumber("15000");
    player.driver.WaitAtMost(1, [&] { return field->GetText() == "15000"; });
    EXPECT_EQ(field->GetText(), "15000");
    hand.Shoot("price-list-price");
    player.driver.PressControl(GamepadButton::South);
    // A price that must not change gives nothing to wait for, so a fixed pause leaves time for a
    // wrong change to show.
    player.driver.Wait(0.3f);
    EXPECT_NE(dish->CurrentPrice(), 15000) << "the price waits for Apply";
    hand.Press("Price Editor/Window/Buttons/Yes");
    // Applying must both set the price and close the editor; the wait covers the two together, and
    // the checks below tell them apart.
    player.driver.WaitAtMost(1, [&] { return dish->CurrentPrice() == 15000 && !Find("Price Editor")->IsActive(); });
    EXPECT_EQ(dish->CurrentPrice(), 15000);
    EXPECT_FALSE(Find("Price Editor")->IsActive());
}

}  // namespace
}  // namespace pundo
