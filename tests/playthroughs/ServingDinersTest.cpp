/*
 * Plays a day at the stall through the player's controls, from the open sign to the money in the
 * till, and checks what the diners, the line and the ledger make of it. A diner orders, gets a
 * bowl, eats, joins the line and pays; the tests follow that path and wait for each stage before
 * acting on the next. The test of the whole path runs once per control scheme, the two others once
 * each.
 */
#include "engine/core/Format.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/CustomerData.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/recipes/CraftingRecipe.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/Ledger.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// Parameterised and plain tests share this fixture. The plain ones have no parameter, so
// GetParam() belongs in TEST_P bodies and not in helpers such as RingUp, which both kinds call.
class ServingDiners : public DiningTest, public testing::WithParamInterface<Scheme> {
protected:
    // What the sale brings in.
    float RingUp(Driver& driver) {
        // Money and bill are read before the first tap, because paying moves the line on and
        // customerToServe is then somebody else. The result is the whole gain, tip included; the
        // caller takes the dish's price off it to find the tip.
        const float before = Money();
        const float bill = Line().customerToServe->PayAmount;
        driver.Tap("Receipt");
        EXPECT_EQ(Find<LanguageText>("Total/Amount")->GetText(), TextFormat::CurrencyMoney(bill));
        driver.Tap(EnumName(Cashier()->CurrentPaymentMethod()));
        EXPECT_TRUE(driver.WaitAtMost(1, [this] { return notices.back() == "popup-transaction-success"; }))
            << notices.back();
        return Money() - before;
    }
};

TEST_P(ServingDiners, FromTheOpenSignToTheTill) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.Part<KitchenSaved>().pundoAssemblingTableData = {
            .currentPundo = 10, .currentSohun = 10, .currentSayur = 10};
        save.Part<KitchenSaved>().gasSystemData = {.gasVolume = 20, .currentGasVolume = 20};
    }});
    WaitForGroundItems();
    Place("stool-blue", {-1, 0, 10.88f});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    driver.Use("Open Sign");
    driver.Tap("Just Open");
    driver.WaitUntil(
        "two diners have ordered", [] { return OpenTickets() == 2; }, 60);
    const Diner first = Spawner().GetCustomerOnStore<CustomerPundo>(1);
    const Diner second = Spawner().GetCustomerOnStore<CustomerPundo>(2);

    // The second is given the other of the two dishes. Two bowls fill the serving table, which ends the work.
    player.StepUpToCart();
    // The first bowl is what its diner ordered, the second is not: an order of pundo-kuah gets
    // pundo-sohun, any other gets pundo-kuah. The wrong dish is still eaten below, and its sale
    // comes to exactly 3000.
    for (const Ref<BuildItem>& dish :
         {first->CustomerOrder->product,
          Item(second->CustomerOrder->ItemID() == "pundo-kuah" ? "pundo-sohun" : "pundo-kuah")}) {
        player.TakeBowl();
        player.FillBowl(dish);
        player.ServeBowl();
    }
    player.FetchBowl(second);
    ASSERT_TRUE(HeldObject());
    // The bowl in the hand is the second diner's. The first must refuse it and the hand must keep
    // it, or there would be nothing left to give to the second.
    driver.Use(first);
    EXPECT_TRUE(driver.WaitAtMost(1, [this] { return notices.back() == "popup-wrong-order-customer"; }))
        << notices.back();
    EXPECT_TRUE(HeldObject());
    driver.Use(second);
    driver.WaitUntil("the second eats", [&] { return second->IsCustomerEating(); });
    player.FetchBowl(first);
    driver.Use(first);
    driver.WaitUntil("the first eats", [&] { return first->IsCustomerEating(); });

    driver.WaitUntil(
        "both queue", [] { return Count(Line().customerOnQueue) == 2; }, 60);
    // RingUp bills whoever heads the line, so the tip worked out below means something only if
    // that is the first diner.
    ASSERT_EQ(Line().customerToServe, first);
    player.EnterCashier();
    const char* hint = GetParam() == Scheme::Touch     ? "Tap the receipt"
                       : GetParam() == Scheme::Gamepad ? "on the receipt"
                                                       : "Click the receipt";
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return driver.SeesText(hint); })) << "the hint names what this device does";
    const float tip = RingUp(driver) - first->CustomerOrder->CurrentPrice();
    EXPECT_GE(tip, first->stat->minTipMobile);
    EXPECT_LE(tip, first->stat->maxTipMobile);
    EXPECT_EQ(RingUp(driver), 3000);

    GetParam() == Scheme::Touch ? driver.Tap("Leave Cashier") : driver.Press("Menu");
    driver.WaitUntil("the player has left the till", HasTheHandsBack);
    EXPECT_FALSE(Cashier()->IsPlayerInteractingCashier());
    driver.WalkTo("Cart Front", 2);
    driver.WaitUntil(
        "the next diner has ordered", [] { return OpenTickets() > 0; }, 60);
}

// Of six diners one is left unserved and five are fed. The line holds four, so the fifth has to
// wait outside it in WaitForCashierQueue until a payment frees a place.
TEST_F(ServingDiners, AFullLineMovesUpAndIsGoneTheNextDay) {
    StartGame({.seats = 6});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const Diner ignored = SeatDiner();
    const std::vector<Diner> diners = FeedDiners(5);
    driver.WaitUntil(
        "the line is full", [] { return Count(Line().customerOnQueue) == 4; }, 30);
    EXPECT_EQ(diners.back()->CurrentState(), State::WaitForCashierQueue);
    player.EnterCashier();
    driver.Tap("Receipt");
    // The receipt is already tapped, so a payment is under way and this press must not take the
    // player from the till.
    driver.Press("Pickup");
    EXPECT_TRUE(Cashier()->IsPlayerInteractingCashier()) << "an open payment holds the player";
    driver.Tap(EnumName(Cashier()->CurrentPaymentMethod()));
    driver.WaitUntil(
        "the fifth has joined", [&] { return Contains(Line().customerOnQueue, diners.back()); }, 30);
    driver.Press("Pickup");

    // The seat is fetched while the diner still sits on it, so that it can be checked once the
    // diner has given up.
    const Ref<RestoSeat> seat = ignored->TargetSeat();
    driver.WaitUntil(
        "the ignored diner gives up", [&] { return ignored->IsWalkingBack(); }, 150);
    EXPECT_EQ(OpenTickets(), 0);
    EXPECT_TRUE(seat->IsSeatAvailable());
    // The line has to be full when the night comes, or the checks after it would not show that
    // yesterday's diners are cleared away and that no tap of theirs is still awaited.
    ASSERT_TRUE(Line().IsFull());

    BusinessManager::Existing()->NextDayFadeInDone();
    Step(2);
    EXPECT_FALSE(Cashier()->AwaitedTap());
    WaitFor(FeedDiners(1).front(), State::WaitForPayment);
    player.EnterCashier();
    EXPECT_GT(RingUp(driver), 0);
    player.LeaveCashier();

    const Ref<CashierSystem> table = Cashier();
    driver.WalkTo(table->Position() + Vec3(-2, 0, 0), 0.4f);
    player.HoldToPickUp(table, table->Position() + Vec3(-0.8f, 0.4f, 0));
    EXPECT_EQ(HeldObject(), table->Object());
    EXPECT_FALSE(table->IsRegistered());
}

// Every diner who leaves without a bowl is counted however it goes, out of patience or sent away, and at closing time
// the report counts those still waiting too. One who was served is not counted.
TEST_F(ServingDiners, TheReportCountsEveryDinerWhoLeftWithoutABowl) {
    StartGame({.seats = 4});
    Stallkeeper player(*this);
    const Diner served = SeatDiner();
    const Diner impatient = SeatDiner();
    const Diner sentAway = SeatDiner();
    const Diner stillWaiting = SeatDiner();
    Serve(served);
    // Two ways out feed the same count: one diner runs out of patience, the other is sent off by a
    // call. Together they make 2, with the served one left out.
    impatient->CurrentPatience = 0;
    sentAway->ForceCustomerExit(false);
    player.driver.WaitUntil(
        "the impatient diner leaves", [&] { return impatient->IsWalkingBack(); }, 3);
    EXPECT_EQ(Ledger::LeftUnservedToday(), 2);

    CloseForTheNight();
    // This diner is still in its waiting state and so is not in the 2 counted so far. The report
    // adds it at closing, which makes the 3 it names.
    ASSERT_EQ(stillWaiting->CurrentState(), State::WaitForOrder) << "a seated diner keeps its state at closing";
    player.driver.Use("Report Table");
    player.driver.WaitUntil("the report has opened", IsScreenSettled);
    EXPECT_TRUE(player.driver.SeesText("3 left without their bowl"));
    player.driver.Screenshot("report-left-without-a-bowl");
}

INSTANTIATE_TEST_SUITE_P(AnyDevice, ServingDiners,
                         testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad, Scheme::Touch),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
