/*
 * Drives cooks and servers through their state machines in a running kitchen: tickets, ingredients
 * and gas on the cook's side, the ready table, tray, hand and diner on the server's. Cook tests
 * seat diners and let the tickets start the work, while server tests put finished bowls on the
 * table themselves, so that no cook is needed. The checks between two waits matter as much as the
 * waits, because they fix what must not have happened yet, such as a diner eating before the
 * hand-over ends.
 */
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/staff/StaffDialogueCanvas.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffWork.h"
#include "game/staff/kinds/StaffCook.h"
#include "game/staff/kinds/StaffServer.h"
#include "support/game/KitchenTest.h"

namespace pundo {
namespace {

using CookState = StaffCook::StaffState;
using ServerState = StaffServer::StaffState;

class KitchenStaff : public KitchenTest {
protected:
    // The defaults give a plain member with five days left; the strike test passes -1 days to have
    // the member load on strike.
    static StaffSaveData Hired(std::string id, bool upgraded = false, int days = 5) {
        return {.staffID = std::move(id), .isUnlocked = true, .remainingDur = days, .isUpgraded = upgraded};
    }
    static Ref<StaffCook> Cook() { return StaffManager::Existing()->GetStaff<StaffCook>(StaffTypeEnum::StaffCook); }
    static Ref<StaffServer> Server() {
        return StaffManager::Existing()->GetStaff<StaffServer>(StaffTypeEnum::StaffServer);
    }
    // A bubble that is still animating counts as speaking, so a line can be read straight after
    // the call that caused it. With no bubble up the result is empty.
    static std::string Said(const StaffCook& cook) {
        const auto bubble = cook.Object()->FindDescendant("Bubble")->Get<StaffDialogueCanvas>();
        return bubble->IsShown() || bubble->IsAnimating() ? bubble->TextID() : "";
    }
    // Leaves exactly one bowl of the dish in stock.
    static void StockForOneBowl(std::string_view dishID) {
        for (const auto& [item, amount] : CraftingSystem::Existing()->FindRecipe(Item(dishID))->ingredient) {
            Cart().TakeIngredientStock(item, Cart().GetCurrentIngredientStock(item) - amount);
        }
    }
    // Puts a finished bowl straight on the table, marked with the diner's number and tied to their
    // ticket, which is how a server can tell whom it is for.
    static void Plate(const Diner& diner) {
        const std::string dish = diner->CustomerOrder->ItemID();
        ASSERT_TRUE(Table().ServePundo(Item(dish), BowlProperties(dish, diner->custNum),
                                       Kitchen().GetOrderTicket(diner), true));
    }
};

TEST_F(KitchenStaff, AnUpgradedCookTakesASecondTicketOnlyWhenWhatTheFirstLeavesCoversIt) {
    // With no stock at all the cook has to leave both tickets alone, which gives the test time to
    // make the two orders alike before any cooking starts.
    StartGame({.seats = 3, .stock = 0, .staff = {Hired("cook-staff", true), Hired("server-staff", true)}});
    const Ref<StaffCook> cook = Cook();
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::WaitForOrder; }, 20));
    EXPECT_FLOAT_EQ(cook->CookDuration(), 6.4f);

    // Two orders of one dish, and stock for one bowl of it.
    const Diner first = SeatDiner();
    const Diner second = SeatDiner();
    EXPECT_EQ(Said(*cook), "staff-cook-out-of-ingredient");
    second->CustomerOrder = first->CustomerOrder;
    // The ticket keeps an order of its own beside the diner's, so both are changed; otherwise the
    // cook and the diner would go by different dishes.
    Kitchen().GetOrderTicket(second)->order = first->CustomerOrder->product;
    const std::string dish = first->CustomerOrder->ItemID();
    for (const auto& [item, amount] : CraftingSystem::Existing()->FindRecipe(Item(dish))->ingredient) {
        Cart().AddIngredientStock(item, amount);
    }
    StaffWork::AskCooks();
    ASSERT_TRUE(WaitUntil([&] { return first->IsCustomerEating(); }, 40));
    // If the cook had taken both tickets, the second would be closed or its bowl would be on the
    // table. One open ticket and no ready order show that it was left until stock comes in.
    EXPECT_EQ(second->CurrentState(), State::WaitForOrder);
    EXPECT_EQ(OpenTickets(), 1);
    EXPECT_TRUE(Table().GetReadyOrders().empty());
    EXPECT_EQ(Said(*cook), "staff-cook-out-of-ingredient");

    // Out of gas, it says so; a new tank sets it going.
    GasTankSystem::Existing()->UseGasTank(Gas());
    for (const auto& [item, amount] : CraftingSystem::Existing()->FindRecipe(Item(dish))->ingredient) {
        Cart().AddIngredientStock(item, amount);
    }
    StaffWork::AskCooks();
    EXPECT_EQ(Said(*cook), "staff-cook-out-of-gas");
    GasTankSystem::Existing()->AddGasTank(GasTankType::Small, 5);
    // The cooks are not asked again here: adding the tanks is enough to start the second bowl.
    // That bowl takes one of the five, which leaves 4.
    ASSERT_TRUE(WaitUntil([&] { return second->IsCustomerEating(); }, 40));
    EXPECT_EQ(Gas(), 4);
}

TEST_F(KitchenStaff, ACookLetsGoOfTicketsThatTheStationCouldNotServe) {
    StartGame({.seats = 1, .staff = {Hired("cook-staff")}});
    const Ref<StaffCook> cook = Cook();
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::WaitForOrder; }, 20));
    SeatDiner();
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::CookOrder; }, 5));
    // Fills the table while the cook is busy, with bowls that have no ticket and the number -1, so
    // they answer nobody's order. The assertion inside the loop ends the test if a bowl is
    // refused, where the loop would otherwise go on without end.
    while (!Table().IsTableFull()) {
        ASSERT_TRUE(Table().ServePundo(Item("pundo-kuah"), BowlProperties("pundo-kuah", -1), nullptr, true));
    }
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::WaitForOrder; }, 10));
    // Letting go clears the cook's own list but leaves the ticket open, so the diner's order is
    // not lost.
    EXPECT_TRUE(cook->Orders().empty());
    EXPECT_EQ(OpenTickets(), 1);
    EXPECT_EQ(Said(*cook), "staff-cook-serve-table-full");
}

TEST_F(KitchenStaff, AServerGoesOnWithItsDeliveryWhenAnotherOfItsDinersIsServedByHand) {
    StartGame({.seats = 2, .staff = {Hired("server-staff", true)}});
    const Ref<StaffServer> server = Server();
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == ServerState::Idle; }, 20));
    const std::vector<Diner> diners = {SeatDiner(), SeatDiner()};
    // Plated in the reverse of the seating order, so that going to diners[0] first cannot come
    // from the order in which the bowls were put down.
    Plate(diners[1]);
    Plate(diners[0]);
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == ServerState::WalkToCustomer; }, 20));
    EXPECT_EQ(server->CarriedCount(), 2);
    EXPECT_TRUE(Table().GetReadyOrders().empty());

    // The earlier customer comes first; the later one is served by hand meanwhile.
    Serve(diners[1]);
    StepSeconds(0.5f);
    // The count drops from 2 to 1 without the server reaching anyone, and the walk goes on: the
    // bowl for the diner served by hand is dropped from the delivery, not the delivery itself.
    EXPECT_EQ(server->CarriedCount(), 1);
    EXPECT_EQ(server->CurrentState(), ServerState::WalkToCustomer);
    ASSERT_TRUE(WaitUntil([&] { return diners[0]->IsCustomerEating(); }, 40));
    EXPECT_EQ(server->CarriedCount(), 0);
    EXPECT_FALSE(server->HasOrderToDeliver());
}

// The walk's refresher lets go of a target that is destroyed: the server walks on to its standby spot and hands the
// bowl over there, to nobody.
TEST_F(KitchenStaff, AServerWhoseDinerVanishesMidWalkHandsTheBowlOverAtItsStandbySpot) {
    StartGame({.seats = 1, .staff = {Hired("server-staff")}});
    const Ref<StaffServer> server = Server();
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == ServerState::Idle; }, 20));
    const Diner diner = SeatDiner();
    Plate(diner);
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == ServerState::WalkToCustomer; }, 20));
    StepSeconds(0.5f);
    Destroy(diner->Object());
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() != ServerState::WalkToCustomer; }, 35));
    EXPECT_EQ(server->CurrentState(), ServerState::GiveItemToCustomer);
    // Arrival is judged by the server's own distance limit, here against the standby spot, since
    // there is no diner left to walk to.
    EXPECT_LT(Distance(server->Position(), server->StandByPos()->Position()), StaffServer::DIST_TO_TARGET);
    // The carried count and the bowl in the hand are separate: the gesture empties the hand first,
    // and the count falls to 0 once the hand-over state is left.
    EXPECT_EQ(server->CarriedCount(), 1);
    // The plain server's gesture gives the bowl from its hand before the hand-over ends.
    const Ref<SceneObject> hand = server->Object()->FindDescendant("Hand Bowl");
    EXPECT_EQ(hand->ChildCount(), 1);
    ASSERT_TRUE(WaitUntil([&] { return hand->ChildCount() == 0; }, StaffServer::SINGULAR_SERVING_DURATION));
    EXPECT_EQ(server->CurrentState(), ServerState::GiveItemToCustomer) << "put away in the gesture";
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() != ServerState::GiveItemToCustomer; }, 3));
    EXPECT_EQ(server->CarriedCount(), 0);
    EXPECT_FALSE(server->HasOrderToDeliver());
    EXPECT_EQ(hand->ChildCount(), 0) << "the bowl is put away";
}

// The hand-over's gesture takes the bowl off the tray into the server's hand and then gives it, before the hand-over
// ends and the diner has it.
TEST_F(KitchenStaff, AnUpgradedServerTakesEachBowlFromItsTrayIntoItsHandToGiveIt) {
    StartGame({.seats = 2, .staff = {Hired("server-staff", true)}});
    const Ref<StaffServer> server = Server();
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == ServerState::Idle; }, 20));
    const std::vector<Diner> diners = {SeatDiner(), SeatDiner()};
    Plate(diners[0]);
    Plate(diners[1]);
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == ServerState::WalkToCustomer; }, 20));
    const Ref<SceneObject> hand = server->Object()->FindDescendant("Hand Bowl");
    const Ref<SceneObject> tray = server->Object()->FindDescendant("Tray");
    EXPECT_EQ(hand->ChildCount(), 0);
    // The bowls hang one level down, under the places on the tray, so the children of each place
    // are added up; counting the tray's own children would count places.
    const auto onTray = [&] {
        int bowls = 0;
        for (const Ref<SceneObject>& place : tray->Children()) bowls += place->ChildCount();
        return bowls;
    };
    EXPECT_EQ(onTray(), 2);
    ASSERT_TRUE(WaitUntil([&] { return server->CurrentState() == ServerState::GiveItemToCustomer; }, 30));
    // One bowl moves at a time: the tray goes from 2 to 1 as the hand goes from 0 to 1, while the
    // second bowl waits for its own diner.
    ASSERT_TRUE(WaitUntil([&] { return hand->ChildCount() == 1; }, 1)) << "the bowl comes into the hand";
    EXPECT_EQ(onTray(), 1);
    EXPECT_EQ(server->CurrentState(), ServerState::GiveItemToCustomer);
    EXPECT_FALSE(diners[0]->IsCustomerEating());
    ASSERT_TRUE(WaitUntil([&] { return hand->ChildCount() == 0; }, 2)) << "and is given";
    EXPECT_EQ(server->CurrentState(), ServerState::GiveItemToCustomer) << "before the hand-over ends";
    // The diner starts eating after the hand is already empty, so an empty hand alone does not
    // mean that the bowl has been delivered.
    ASSERT_TRUE(WaitUntil([&] { return diners[0]->IsCustomerEating(); }, 2));
    ASSERT_TRUE(WaitUntil([&] { return diners[1]->IsCustomerEating(); }, 40));
    EXPECT_EQ(onTray(), 0);
}

TEST_F(KitchenStaff, ACookToldToRestWhileCookingFinishesTheBowlFirstAndComesBackWhenCalled) {
    StartGame({.seats = 1, .staff = {Hired("cook-staff")}});
    const Ref<StaffCook> cook = Cook();
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::WaitForOrder; }, 20));
    SeatDiner();
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::CookOrder; }, 5));
    cook->ToggleIsResting();
    // The call to rest is kept for later while a bowl is being cooked, so the state must not
    // change here; the rest begins once the bowl is on the table.
    EXPECT_EQ(cook->CurrentState(), CookState::CookOrder);
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::Resting; }, 40));
    // No server is hired in this game, so the finished bowl stays on the table, where it can be
    // counted.
    EXPECT_EQ(Table().ReadyOrderCount(), 1) << "the bowl was served before it went";
    // The cart has to be given up on the way to the rest, or it would stay marked as used by a
    // cook who is away.
    EXPECT_FALSE(Cart().IsUsedByStaff);
    // The same call ends the rest. This time the cook has to walk back first, hence the wait.
    cook->ToggleIsResting();
    ASSERT_TRUE(WaitUntil([&] { return cook->CurrentState() == CookState::WaitForOrder; }, 40));
}

TEST_F(KitchenStaff, AMemberLoadedOnStrikeStaysAtItsStrikeSpot) {
    StartGame({.staff = {Hired("cook-staff", false, -1), Hired("server-staff", false, -1)}});
    StepSeconds(1);
    EXPECT_EQ(Cook()->CurrentState(), CookState::Demo);
    EXPECT_EQ(Server()->CurrentState(), ServerState::Demo);
    EXPECT_LT(Distance(Cook()->Position(), Find("Cook Strike")->Position()), 0.1f);
    // The placard goes with the strike: it is shown at the strike spot and hidden as soon as the
    // member has been paid.
    EXPECT_TRUE(Cook()->Object()->FindDescendant("Placard")->IsActive());

    // Paid again while closed, it goes back to its spot.
    Game().SetCurrency(MoneyType::Lp, 100000);
    Cook()->PayStaffAddDuration(2, true);
    EXPECT_EQ(Cook()->CurrentState(), CookState::WalkToIdle);
    EXPECT_FALSE(Cook()->Object()->FindDescendant("Placard")->IsActive());
}

}  // namespace
}  // namespace pundo
