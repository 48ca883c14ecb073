#pragma once

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/items/inventory/ItemSlotList.h"

namespace pundo {

// The player's hand, bag and quest bag. Nothing stacks: ten of an item fill ten slots. Events are raised after the slot
// has changed, and their listeners may call back.
class InventoryManager : public SingletonSceneSpecific<InventoryManager> {
public:
    using SlotEvent = Event<int, ItemSourceChangeEnum>;
    using SavedItems = std::vector<ItemDataWithPropertiesSaveData>;

    static constexpr int DEFAULT_BAG_SLOT_AMT = 24;  // slots

    static void Describe(Type<InventoryManager>& type);

    const ItemSlotList& GetListInventory(InventoryTypeEnum inventory) { return Slots(inventory); }
    // The slot's own record; null outside the list. Do not keep the pointer.
    ItemDataRuntime* GetItemRuntime(int itemSlot, InventoryTypeEnum inventory);
    int MaxHandItemAmount() const { return _maxHandItemAmount; }
    int MaxGlobalBagItemAmount() const { return _maxGlobalBagItemAmount; }
    // How many of the first slots adding may use. Those beyond are reached only by their index.
    int Capacity(InventoryTypeEnum inventory);

    // True when that many more would not fit.
    bool CheckInventoryIsFull(InventoryTypeEnum inventory, int itemAmount = 1);
    // The bag if it has room, else the hand.
    std::optional<InventoryTypeEnum> CheckAllInventoryAnyAvailable(int itemAmount = 1);
    std::optional<int> CheckAnyInventorySlotEmpty(InventoryTypeEnum inventory, int startSlot = 0);
    bool HasItem(std::string_view itemID, InventoryTypeEnum inventory) { return GetItemStock(itemID, inventory) > 0; }
    int GetItemStock(std::string_view itemID, InventoryTypeEnum inventory);

    // Fills the first free slots. What does not fit is not stored.
    AddItemResult AddItem(Ref<BuildItem> itemData, InventoryTypeEnum inventory = InventoryTypeEnum::GlobalBag,
                          int amount = 1, const std::string& itemProperties = {},
                          ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);
    // These overwrite the slot, which must exist. An instance brings its own properties.
    void AddItemToSlot(Ref<BuildItem> itemData, Ref<SceneObject> itemInstantiated, int itemSlot,
                       InventoryTypeEnum inventory, ItemSourceChangeEnum sourceChange);
    void AddItemToSlot(const ItemDataRuntime& item, int itemSlot, InventoryTypeEnum inventory,
                       ItemSourceChangeEnum sourceChange);

    // Empties the slot. Its instance is left to the hand.
    bool DestroyItem(int itemSlot, InventoryTypeEnum inventory,
                     ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);
    // False when there were fewer; those are removed all the same.
    bool DestroyItem(std::string_view itemID, InventoryTypeEnum inventory, int amount = 1,
                     ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);
    // Gives the number of slots emptied.
    int DestroyItemTypeAll(std::string_view itemID, InventoryTypeEnum inventory,
                           ItemSourceChangeEnum sourceChange = ItemSourceChangeEnum::System);

    // A swap: either slot may be empty, and both must exist.
    void MoveItem(int itemSlotFrom, InventoryTypeEnum inventoryFrom, int itemSlotTo, InventoryTypeEnum inventoryTo);
    // Raises no event: the caller refreshes its views.
    void SortItem(InventoryTypeEnum inventory, ItemSortTypeEnum sortType, bool ascending = true, int slotFrom = 0,
                  int slotTo = ItemSlotList::kToEnd);
    // A negative amount removes slots from the end, with what they hold.
    void AddSlotAmount(int addedAmount, InventoryTypeEnum inventory);

    int SaveListItemSlotAmount(InventoryTypeEnum inventory);
    // Takes effect when the list is next built or loaded.
    void LoadListItemSlotAmount(InventoryTypeEnum inventory, int slotAmount);
    SavedItems SaveListItem(InventoryTypeEnum inventory) { return Slots(inventory).Save(); }
    // The hand and the bag load once only, since they go with the player from scene to scene.
    void LoadListItem(InventoryTypeEnum inventory, const SavedItems& records);

    SlotEvent onListHandItemAdded, onListHandItemDestroyed, onListHandItemMoved;
    SlotEvent onListGlobalBagItemAdded, onListGlobalBagItemDestroyed, onListGlobalBagItemMoved;
    SlotEvent onListQuestBagItemAdded, onListQuestBagItemDestroyed, onListQuestBagItemMoved;
    // Once for each move, after the events of its two slots: from, its slot, to, its slot.
    Event<InventoryTypeEnum, int, InventoryTypeEnum, int> onRuntimeItemMoved;
    Event<> onListGlobalBagItemSlotAmountChanged, onListHandItemSlotAmountChanged;

    struct SlotEvents {
        SlotEvent &added, &destroyed, &moved;
    };
    SlotEvents EventsOf(InventoryTypeEnum inventory);

private:
    ItemSlotList& ListOf(InventoryTypeEnum inventory);
    // The list, built on first use.
    ItemSlotList& Slots(InventoryTypeEnum inventory);
    void InitializeListItem(InventoryTypeEnum inventory);

    ItemSlotList ListHandItem, ListGlobalBagItem, ListQuestBagItem;
    int _maxHandItemAmount = 8;        // slots in the hands
    int _maxGlobalBagItemAmount = 50;  // also the quest bag's
    bool hasLoadedHandItems = false;
    bool hasLoadedBagItems = false;
};

}  // namespace pundo
