#pragma once

#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "support/game/GameTest.h"

namespace pundo {

// A stock box reduced to its count.
struct SampleBox : Component, IItemProperties {
    static void Describe(Type<SampleBox>& type) { type.Field("count", &SampleBox::count); }
    static std::string Holding(int count) { return fmt::format("noodles|0|{}", count); }

    std::string GetItemProperties() const override { return Holding(count); }
    void SetItemProperties(const std::string& properties) override;

    int count = 12;
};

// The game with a few more items: "sample-box", "sample-key" for the quest bag, "sample-keepsake", which cannot be
// destroyed, and "sample-snack", which is not saved and vanishes a second after a throw. The scene "Bare Yard" has
// the item managers and nothing else.
class ItemsTest : public GameTest {
protected:
    using Counts = std::map<std::string, int>;

    ItemsTest();

    static Ref<BuildItem> Item(std::string_view id);
    static InventoryManager& Inventory() { return *InventoryManager::Instance(); }
    static PlacedObjectStorage& Store() { return *PlacedObjectStorage::Existing(); }
    static std::vector<Ref<PickablesScript>> OnTheGround(std::string_view id);
    // How many of each item the saved game has, wherever it keeps them.
    static Counts SavedCounts();

    void WaitForGroundItems();
    // Puts a new item into the selected hand slot, and waits for the hands.
    Ref<SceneObject> Hold(std::string_view id, const std::string& properties = {});
};

}  // namespace pundo
