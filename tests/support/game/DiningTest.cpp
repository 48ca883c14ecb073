/*
 * Furnishes the dining room and takes diners through a visit. Arrange places the stools, waits
 * until every seat is active, bakes the navigation and opens the stall. SendForDiner, WaitFor and
 * Serve are then the steps of one visit, in that order, and SeatDiner and FeedDiners are made of
 * them. A failed wait throws, except in FeedDiners, which fails the test and still returns.
 */
#include "support/game/DiningTest.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/products/ProductContainers.h"

namespace pundo {

Ref<CashierSystem> DiningTest::Cashier() {
    return CashierManager::Existing()->GetAllCashiers().at(0);
}

int DiningTest::OpenTickets() {
    return Count(PundoSystem::Existing()->orders);
}

void DiningTest::Arrange(const GameStart& start) {
    WaitForGroundItems();
    if (start.seats == 0) return;
    // The stall has its first stool already. With three seats, the two new ones stand at x = -4
    // and x = -3.1.
    const int moreSeats = start.seats - 1;
    for (int i = 0; i < moreSeats; ++i) Place("stool-blue", {-4 + 0.9f * static_cast<float>(i), 0, 13.6f}, 180);
    // Each stool joins the dining room at once, and the first its table once the physics has seen them touch.
    const auto seated = [&] {
        const auto& seats = Furniture().seats;
        return Count(seats) == start.seats && seats.front()->Table &&
               std::ranges::all_of(seats, [](const Ref<RestoSeat>& seat) { return seat->IsSeatActive; });
    };
    if (!WaitUntil(seated, 3)) throw std::runtime_error("the stools did not take their places in the dining room");
    // Baked only now that the stools stand in their places, so that the paths take them into
    // account.
    Navigation::Bake();
    // Open, but without the rush and with the clock standing.
    BusinessManager::Existing()->SetIsBusinessOpen(true);
    Tween::CancelAll(Spawner().Object());
    Spawner().AddSpawnModifier(CustomerSpawnModifierID::MaxSpawnModifier, "test", static_cast<float>(moreSeats));
    if (!start.open) BusinessManager::Existing()->SetIsBusinessOpen(false);
}

void DiningTest::StartShift() {
    // Arrange may have left the stall open, so the shift starts from a closed one.
    BusinessManager::Existing()->SetIsBusinessOpen(false);
    BusinessManager::Existing()->StartShift();
}

Ref<SceneObject> DiningTest::Place(std::string_view id, Vec3 position, float yaw) {
    const Ref<SceneObject> object = PlacedObjectStorage::Spawn(*Item(id), position, FromEuler(0, yaw, 0));
    // Kinematic, so that physics cannot push it from where the test put it.
    object->Get<RigidBody>()->SetKinematic(true);
    object->Get<PickablesScript>()->SetIsPlaced(true);
    object->Get<PickablesScript>()->CompleteRestore();
    return object;
}

DiningTest::Diner DiningTest::SendForDiner() {
    const std::vector<Diner> before = Diners();
    Spawner().SpawnCustomer(CustomerCategory::CustomerPundo);
    Step(3);
    // The newcomer is expected at the back of the list; a last diner who was there before means
    // that nobody came.
    if (Diners().empty() || Contains(before, Diners().back())) throw std::runtime_error("no diner came");
    return Diners().back();
}

DiningTest::Diner DiningTest::SeatDiner() {
    const Diner diner = SendForDiner();
    WaitFor(diner, State::WaitForOrder);
    return diner;
}

// Four fields joined by '#': dish "soup" for customer 4 gives "soup#4#False#no-visual-data".
std::string DiningTest::BowlProperties(std::string_view dishID, int customerNumber) {
    return fmt::format("{}#{}#False#no-visual-data", dishID, customerNumber);
}

void DiningTest::Serve(Diner diner, std::string dishID) {
    if (dishID.empty()) dishID = diner->CustomerOrder->ItemID();
    const Ref<PundoSystem> kitchen = PundoSystem::Existing();
    kitchen->FinishOrderTicket(kitchen->GetOrderTicket(diner));
    diner->StaffGiveOrder(Item(dishID), BowlProperties(dishID, diner->custNum));
}

std::vector<DiningTest::Diner> DiningTest::FeedDiners(int count) {
    std::vector<Diner> diners;
    while (Count(diners) < count) diners.push_back(SendForDiner());
    for (const Diner& diner : diners) WaitFor(diner, State::WaitForOrder);
    for (const Diner& diner : diners) Serve(diner);

    std::vector<Diner> fed;
    EXPECT_TRUE(WaitUntil(
        [&] {
            for (const Diner& diner : diners) {
                // A diner counts as fed at the first check that finds it not eating, so Serve must
                // already have set it eating. Those who finish between the same two checks keep
                // the order in which they were sent for.
                if (!diner->IsCustomerEating() && !Contains(fed, diner)) fed.push_back(diner);
            }
            return Count(fed) == count;
        },
        40));
    // Shorter than `count` if the time ran out.
    return fed;
}

void DiningTest::WaitFor(Diner diner, State state, float limitSeconds) {
    if (WaitUntil([&] { return diner->CurrentState() == state; }, limitSeconds)) return;
    throw std::runtime_error(
        fmt::format("the diner is in {} instead of {}", EnumName(diner->CurrentState()), EnumName(state)));
}

}  // namespace pundo
