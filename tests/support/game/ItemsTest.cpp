/*
 * Gives item tests a small world of their own and short ways to look into it. The constructor
 * defines extra items, the templates that stand for them in a scene and a bare scene, tied to one
 * another by id and path. The static helpers look an item up, list what lies on the ground and
 * count what the save holds. Hold goes through the inventory and waits for the player's hands, so
 * it needs a scene with a player, while the ground helpers need a PlacedObjectStorage.
 */
#include "support/game/ItemsTest.h"

#include "engine/core/Format.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/items/DataManager.h"
#include "game/items/ItemSaveData.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

// The third part of the string is the count, so "noodles|0|7" gives 7. An empty string leaves the
// count as it was, 12 for a fresh box; any other must have at least three parts with a number as
// the third.
void SampleBox::SetItemProperties(const std::string& properties) {
    if (!properties.empty()) count = ParseInt(Split(properties, "|").at(2)).value();
}

ItemsTest::ItemsTest() {
    Define("Items/Samples", R"(
assets: BuildItem
defaults: {itemNameID: item-empty-bottle}
sample-box: {prefabPath: Samples/Box, itemNameID: item-drink-qamua-stock-box, itemBagType: StockBox, specialItemSpriteType: StockBox}
sample-key: {asset: QuestItem, prefabPath: Samples/Key}
sample-keepsake: {prefabPath: Samples/Keepsake, itemBagType: StockItem, isNotDestroyable: true}
sample-snack: {prefabPath: Samples/Snack, dontSaveObject: true}
)");
    // The names tie up with the items above: sample-box has the prefabPath Samples/Box, and the
    // template Box names sample-box as its item. Renaming one side means renaming the other.
    Define("Templates/Samples", R"(
templates:
  Box: {template: Items/Base/Pickable, item: sample-box, size: [0.5, 0.35, 0.4], Model: [use Props/Goods/Carton], SampleBox: {}}
  Key: {template: Items/Base/Pickable, item: sample-key, size: [0.2, 0.2, 0.2], Model: [box 0.2 on 0 0 0 gold]}
  Keepsake: {template: Items/Base/Pickable, item: sample-keepsake, size: [0.2, 0.2, 0.2], Model: [box 0.2 on 0 0 0 red]}
  Snack: {template: Items/Base/Pickable, item: sample-snack, size: [0.2, 0.2, 0.2], PickablesScript: {destroyOnThrowDelay: 1}}
)");
    // The area's corners A and B span 20 by 20 around the origin, so the chest at (-8, -8) and the
    // table at (8, 8) both lie inside. The ground is 1 thick and centred at -0.5, which puts its
    // top at height 0.
    Define("Scenes/Bare Yard", R"(
- {template: Managers/GameManager}
- {template: Managers/InventoryManager}
- {name: Notices, template: Notices/Layer}
- {name: Ground, BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}}
- {name: Chest, template: Items/Storage/Chest, id: yard-chest, at: [-8, 0, -8], ChestSceneInstance: {}}
- name: Area
  GenericAreaBoundaryScript: {areaBoundaryTopLeft: ./A, areaBoundaryBotRight: ./B}
  children: [{name: A, at: [-10, 0, 10]}, {name: B, at: [10, 0, -10]}]
- name: Store
  PlacedObjectStorage: {areasToSavePlacedObject: /Area}
  children: [{name: Table, template: Items/Household/SideTable, at: [8, 0, 8], PickableObjInSceneScript: yard-table}]
)");
}

Ref<BuildItem> ItemsTest::Item(std::string_view id) {
    return DataManager::Instance()->GetBuildItemData(id);
}

// Filters a copy, so the store's own list keeps its items. Each ground item must have its
// itemToPlace set.
std::vector<Ref<PickablesScript>> ItemsTest::OnTheGround(std::string_view id) {
    std::vector<Ref<PickablesScript>> items = Store().GroundItems();
    std::erase_if(items, [&](const auto& item) { return item->itemToPlace->itemID != id; });
    return items;
}

ItemsTest::Counts ItemsTest::SavedCounts() {
    Counts counts;
    const auto add = [&](const auto& records) {
        for (const auto& record : records) ++counts[record.ItemID];
    };
    add(Save().Part<ItemsSaved>().handItemsList);
    add(Save().Part<ItemsSaved>().globalBagItemsList);
    add(Save().Part<ItemsSaved>().questBagItemsList);
    for (const ChestSaveData& chest : Save().Part<ItemsSaved>().chestDataList) add(chest.ListChestItem);
    for (const ItemGroundedWithSceneName& scene : Save().Part<ItemsSaved>().groundItemsList) add(scene.groundItemList);
    // Racks and orders name their item in fields of other names than ItemID, so they cannot go
    // through add. Each rack and each order adds one.
    for (const GeneralStorageRackSaveData& rack : Save().Part<ItemsSaved>().generalStorageRackDataList)
        ++counts[rack.itemId];
    for (const DeliveryOrderData& order : Save().Part<DeliveriesSaved>().deliveryOrderDataList) ++counts[order.itemID];
    counts.erase("");
    return counts;
}

void ItemsTest::WaitForGroundItems() {
    ASSERT_TRUE(WaitUntil([] { return Store().IsFinishLoading(); }));
}

Ref<SceneObject> ItemsTest::Hold(std::string_view id, const std::string& properties) {
    const Ref<PickupPlaceScript> hands = PlayerScript::Existing()->pickupScript;
    Inventory().AddItemToSlot({.ItemData = Item(id), .ItemProperties = properties}, hands->CurrSelectedItemIdx(),
                              InventoryTypeEnum::Hand, ItemSourceChangeEnum::System);
    // Both must hold before a test goes on: the new item is the one in hand, and the hands can act
    // again.
    const auto inHand = [&] {
        const Ref<BuildItem> held = hands->GetCurrHeldItemData();
        return held && held->itemID == id && PlayerScript::Existing()->CanHandsAct();
    };
    // It throws because a gtest ASSERT can only be used in a function that returns void.
    if (!WaitUntil(inHand, 3)) throw std::runtime_error(fmt::format("'{}' did not come into the hand", id));
    return hands->GetCurrHeldItem();
}

}  // namespace pundo
