#pragma once

#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/gas/GasTankSystem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/staff/StaffSaveData.h"
#include "support/game/DiningTest.h"

namespace pundo {

class Stallkeeper;

// How the cart stands at the start of a test.
struct KitchenStart {
    int stock = 10;  // of every ingredient
    int gas = 20;
    int rank = 1;
    int seats = 1;                     // with none the stall stays closed
    std::vector<StaffSaveData> staff;  // hired from the start
};

// The stall with its soup cart.
class KitchenTest : public DiningTest {
protected:
    static PundoSystem& Kitchen() { return *PundoSystem::Existing(); }
    static PundoAssemblingSystem& Cart() { return *Kitchen().assemblingSystem; }
    static ServingTable& Table() { return *Cart().servingTable; }
    static int Gas() { return GasTankSystem::Existing()->Save().currentGasVolume; }
    // Ingredients go by the end of their id: "sohun".
    static Ref<BuildItem> Ingredient(std::string_view name) { return Item(fmt::format("ingredient-{}", name)); }
    static int Stock(std::string_view name) { return Cart().GetCurrentIngredientStock(Ingredient(name)); }

    void StartKitchen(KitchenStart start = {});

    // Picks up what lies at the player's feet, and turns back to the cart, ready to hand it over.
    Ref<SceneObject> TakeFromTheFloor(Stallkeeper& player, std::string_view id);
};

}  // namespace pundo
