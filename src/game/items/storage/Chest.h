#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/items/inventory/ItemSlotList.h"

namespace pundo {

// A container in the world, which opens beside the bag. Its slots are kept by the scene's registry under its id.
class Chest : public TriggerEventBaseClass {
public:
    using SlotEvent = Event<Ref<Chest>, int, ItemSourceChangeEnum>;

    static void Describe(Type<Chest>& type);

    void Execute() override { OpenChest(); }
    void OpenChest();

    int MaxSlotAmount() const { return _maxSlotAmount; }
    ItemSlotList& ListChestItem();
    // True when that many more would not fit.
    bool CheckInventoryIsFull(int itemAmount = 1);
    std::optional<int> CheckAnyInventorySlotEmpty();
    bool HasItem(std::string_view itemID) { return GetItemStock(itemID) > 0; }
    int GetItemStock(std::string_view itemID);

    // Fills the first free slots. What does not fit is not stored.
    AddItemResult AddItem(Ref<BuildItem> itemData, int amount = 1, const std::string& itemProperties = {},
                          ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);
    // Overwrites the slot, which must exist. The record's instance is not kept.
    void AddItemToSlot(const ItemDataRuntime& item, int itemSlot, ItemSourceChangeEnum sourceChange);
    bool DestroyItem(int itemSlot, ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);
    // False when there were fewer; those are removed all the same.
    bool DestroyItem(std::string_view itemID, int amount,
                     ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);
    // Gives the number of slots emptied.
    int DestroyItemTypeAll(std::string_view itemID, ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);
    void MoveItem(int itemSlotFrom, int itemSlotTo);
    // Raises no event.
    void SortItem(ItemSortTypeEnum sortType, bool ascending = true, int slotFrom = 0,
                  int slotTo = ItemSlotList::kToEnd);

    ChestSaveData SaveChestItems() { return {ChestID, ListChestItem().Save()}; }
    void LoadChestItems(const ChestSaveData& chestData) { ListChestItem().Load(chestData.ListChestItem); }

    std::string ChestID;  // its key in the save; without one it is named after its place among the scene's chests
    SlotEvent onListChestItemAdded, onListChestItemDestroyed, onListChestItemMoved;
    Event<Ref<Chest>, int, int> onRuntimeItemMoved;

private:
    int _maxSlotAmount = 10;  // slots
};

}  // namespace pundo
