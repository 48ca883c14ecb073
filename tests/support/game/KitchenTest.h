#pragma once

#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/gas/GasTankSystem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "support/game/DiningTest.h"

namespace pundo {

class Stallkeeper;

// The stall with its soup cart, which has 10 units of every ingredient and a full tank unless the start says otherwise.
class KitchenTest : public DiningTest {
protected:
    static PundoSystem& Kitchen() { return *PundoSystem::Existing(); }
    static PundoAssemblingSystem& Cart() { return *Kitchen().assemblingSystem; }
    static ServingTable& Table() { return *Cart().servingTable; }
    static int Gas() { return GasTankSystem::Existing()->Save().currentGasVolume; }
    // Ingredients go by the end of their id: "sohun".
    static Ref<BuildItem> Ingredient(std::string_view name) { return Item(fmt::format("ingredient-{}", name)); }
    static int Stock(std::string_view name) { return Cart().GetCurrentIngredientStock(Ingredient(name)); }

    void Complete(GameStart& start) override;

    // Picks up what lies at the player's feet, and turns back to the cart, ready to hand it over.
    Ref<SceneObject> TakeFromTheFloor(Stallkeeper& player, std::string_view id);
};

}  // namespace pundo
