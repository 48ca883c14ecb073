#pragma once

#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/dining/RestoFurnitureManager.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "support/game/ItemsTest.h"

namespace pundo {

// The stall with its dining room, set up for diners by the start's `seats`.
class DiningTest : public ItemsTest {
protected:
    using Diner = Ref<CustomerPundo>;
    using State = CustomerPundo::CustomerState;

    static CustomerSpawner& Spawner() { return *CustomerSpawner::Existing(); }
    static RestoFurnitureManager& Furniture() { return *RestoFurnitureManager::Existing(); }
    static Ref<CashierSystem> Cashier();
    static CashierQueueSystem& Line() { return *Cashier()->queueSystem; }
    static std::vector<Diner> Diners() { return Spawner().GetSpawnedCustomers<CustomerPundo>(); }
    static int OpenTickets();

    static void StartShift();
    // Puts an item down as the player would.
    Ref<SceneObject> Place(std::string_view id, Vec3 position, float yaw = 0);

    // A new diner, still on its way.
    Diner SendForDiner();
    // One that has sat down and ordered.
    Diner SeatDiner();
    // As the staff would: the ticket is finished and the bowl handed over. Without a dish, the ordered one.
    static void Serve(Diner diner, std::string dishID = {});
    static std::string BowlProperties(std::string_view dishID, int customerNumber);
    // That many diners, who have all finished eating, in the order in which they did.
    std::vector<Diner> FeedDiners(int count);
    // Throws when it does not get there.
    void WaitFor(Diner diner, State state, float limitSeconds = 60);

    // Waits for the items on the ground, and sets the stall up for the seats that the start asks for.
    void Arrange(const GameStart& start) override;
};

}  // namespace pundo
