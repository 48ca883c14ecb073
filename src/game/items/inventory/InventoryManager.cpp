/*
 * Keeps the hand, the global bag and the quest bag as separate slot lists, and raises events when
 * their slots change. Slot methods reach a list through Slots, which creates it on first use,
 * while Capacity decides how many of its slots may be filled right now. Adding and removing by
 * item work one slot at a time on top of the single-slot methods, so each unit raises its own
 * event. Loading sets the bag's size before filling the lists, and the section registered at the
 * end ties both directions to the saved game.
 */
#include "game/items/inventory/InventoryManager.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/ItemSaveData.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {
namespace {

using enum InventoryTypeEnum;

// The least number of hand slots a load can leave as the limit.
constexpr int kSmallestHand = 8;

}  // namespace

void InventoryManager::Describe(Type<InventoryManager>& type) {
    type.Field("maxHandItemAmount", &InventoryManager::_maxHandItemAmount);
    type.Field("maxGlobalBagItemAmount", &InventoryManager::_maxGlobalBagItemAmount);
}

// Gives the list as it stands, possibly not yet created; other methods use Slots unless they are
// about to build it. Anything but Hand and GlobalBag falls through to the quest bag.
ItemSlotList& InventoryManager::ListOf(InventoryTypeEnum inventory) {
    return inventory == Hand ? ListHandItem : inventory == GlobalBag ? ListGlobalBagItem : ListQuestBagItem;
}

ItemSlotList& InventoryManager::Slots(InventoryTypeEnum inventory) {
    // An empty list is taken to mean that it has not been created yet.
    if (ListOf(inventory).empty()) InitializeListItem(inventory);
    return ListOf(inventory);
}

// Replaces the whole list, so any contents are dropped without events. The quest bag has no limit
// of its own and takes the global bag's.
void InventoryManager::InitializeListItem(InventoryTypeEnum inventory) {
    ListOf(inventory) = ItemSlotList(inventory == Hand ? _maxHandItemAmount : _maxGlobalBagItemAmount);
}

// Groups the three events of one inventory, so that the slot methods need no switch of their own.
InventoryManager::SlotEvents InventoryManager::EventsOf(InventoryTypeEnum inventory) {
    switch (inventory) {
        case Hand: return {onListHandItemAdded, onListHandItemDestroyed, onListHandItemMoved};
        case GlobalBag: return {onListGlobalBagItemAdded, onListGlobalBagItemDestroyed, onListGlobalBagItemMoved};
        default: return {onListQuestBagItemAdded, onListQuestBagItemDestroyed, onListQuestBagItemMoved};
    }
}

// The pointer leads into the slot list itself, and null means no such record was found. Do not
// hold it across a call that rebuilds or resizes the list.
ItemDataRuntime* InventoryManager::GetItemRuntime(int itemSlot, InventoryTypeEnum inventory) {
    return Slots(inventory).Find(itemSlot);
}

// Usable slots, as opposed to slots that exist. The bag follows its upgrade tier and the hand
// follows the player's maxHandItems, if those objects exist; the quest bag uses its full list.
int InventoryManager::Capacity(InventoryTypeEnum inventory) {
    int limit = Count(Slots(inventory));
    const auto upgrades = BusinessUpgradeManager::Existing();
    if (upgrades && inventory == InventoryTypeEnum::GlobalBag) {
        limit = RoundToInt(upgrades->GetFeatureCurrTierValue(BusinessFeatureIDEnum::Bag));
    }
    const auto player = PlayerScript::Existing();
    if (player && inventory == InventoryTypeEnum::Hand) limit = player->pickupScript->maxHandItems;
    // A limit cannot reach past the real slots: a tier value of 30 on a list of 20 gives 20, and
    // on a list of 40 gives 30.
    return Clamp(limit, 0, Count(Slots(inventory)));
}

bool InventoryManager::CheckInventoryIsFull(InventoryTypeEnum inventory, int itemAmount) {
    const int capacity = Capacity(inventory);
    // Zero capacity counts as full even for an amount of 0. Otherwise the empty usable slots must
    // cover the amount: with capacity 10 and 7 of those slots taken, 3 items fit and 4 do not.
    return capacity == 0 || Count(Slots(inventory).EmptySlots(0, capacity)) < itemAmount;
}

// Prefers the bag to the hand. One inventory has to fit the whole amount; free slots of the two
// are not added together.
std::optional<InventoryTypeEnum> InventoryManager::CheckAllInventoryAnyAvailable(int itemAmount) {
    for (const InventoryTypeEnum inventory : {GlobalBag, Hand}) {
        if (!CheckInventoryIsFull(inventory, itemAmount)) return inventory;
    }
    return std::nullopt;
}

std::optional<int> InventoryManager::CheckAnyInventorySlotEmpty(InventoryTypeEnum inventory, int startSlot) {
    const std::vector<int> free = Slots(inventory).EmptySlots(startSlot, Capacity(inventory));
    return free.empty() ? std::nullopt : std::optional(free.front());
}

// Counts slots, which equals units because AddItem gives each unit a slot of its own.
int InventoryManager::GetItemStock(std::string_view itemID, InventoryTypeEnum inventory) {
    return Count(Slots(inventory).SlotsOf(itemID));
}

AddItemResult InventoryManager::AddItem(Ref<BuildItem> itemData, InventoryTypeEnum inventory, int amount,
                                        const std::string& itemProperties, ItemSourceChangeEnum sourceChange) {
    // The free slot is looked up anew for each unit, since the last one was just filled. With 3
    // free slots and an amount of 5, three are added and the result carries 2 left over; nothing
    // is rolled back.
    for (; amount > 0; --amount) {
        const std::optional<int> slot = CheckAnyInventorySlotEmpty(inventory);
        if (!slot) break;
        AddItemToSlot({.ItemData = itemData, .ItemProperties = itemProperties}, *slot, inventory, sourceChange);
    }
    return {std::max(amount, 0)};
}

void InventoryManager::AddItemToSlot(Ref<BuildItem> itemData, Ref<SceneObject> itemInstantiated, int itemSlot,
                                     InventoryTypeEnum inventory, ItemSourceChangeEnum sourceChange) {
    // The object's state is read at this moment and stored as text beside the reference to the
    // object.
    const std::string properties = ItemPropertiesUtility::Read(itemInstantiated);
    AddItemToSlot({itemData, itemSlot, properties, itemInstantiated}, itemSlot, inventory, sourceChange);
}

void InventoryManager::AddItemToSlot(const ItemDataRuntime& item, int itemSlot, InventoryTypeEnum inventory,
                                     ItemSourceChangeEnum sourceChange) {
    // Writes over whatever the slot holds, without checking that it is empty; a caller that must
    // not lose an item has to find a free slot first.
    Slots(inventory).at(itemSlot).CopyTargetItemDataRuntime(item);
    EventsOf(inventory).added.Raise(itemSlot, sourceChange);
}

bool InventoryManager::DestroyItem(int itemSlot, InventoryTypeEnum inventory, ItemSourceChangeEnum sourceChange) {
    ItemDataRuntime* slot = GetItemRuntime(itemSlot, inventory);
    if (!slot) return false;
    // An empty record is copied in and the slot itself stays, so the other items keep their slot
    // numbers.
    slot->CopyTargetItemDataRuntime({});
    EventsOf(inventory).destroyed.Raise(itemSlot, sourceChange);
    return true;
}

// Removes up to the given amount. False can still mean that some went: asking for 5 when 3 are
// held removes the 3 and then returns false. Check GetItemStock first where it must be all or
// nothing. An amount of 0 also returns false.
bool InventoryManager::DestroyItem(std::string_view itemID, InventoryTypeEnum inventory, int amount,
                                   ItemSourceChangeEnum sourceChange) {
    for (int removed = 0; removed < amount; ++removed) {
        const std::vector<int> holding = Slots(inventory).SlotsOf(itemID);
        if (holding.empty()) return false;
        DestroyItem(holding.front(), inventory, sourceChange);
    }
    return amount > 0;
}

int InventoryManager::DestroyItemTypeAll(std::string_view itemID, InventoryTypeEnum inventory,
                                         ItemSourceChangeEnum sourceChange) {
    // Counted before the removal, as the stock is gone afterwards and the caller is told how many
    // there were.
    const int stock = GetItemStock(itemID, inventory);
    DestroyItem(itemID, inventory, stock, sourceChange);
    return stock;
}

void InventoryManager::MoveItem(int itemSlotFrom, InventoryTypeEnum inventoryFrom, int itemSlotTo,
                                InventoryTypeEnum inventoryTo) {
    // This is an exchange, so an item in the target slot ends up in the source slot. The events
    // follow once both slots have their new contents: one for each side, then one describing the
    // whole move.
    SwapItems(Slots(inventoryFrom).at(itemSlotFrom), Slots(inventoryTo).at(itemSlotTo));
    EventsOf(inventoryFrom).moved.Raise(itemSlotFrom, ItemSourceChangeEnum::Inventory);
    EventsOf(inventoryTo).moved.Raise(itemSlotTo, ItemSourceChangeEnum::Inventory);
    onRuntimeItemMoved.Raise(inventoryFrom, itemSlotFrom, inventoryTo, itemSlotTo);
}

void InventoryManager::SortItem(InventoryTypeEnum inventory, ItemSortTypeEnum sortType, bool ascending, int slotFrom,
                                int slotTo) {
    Slots(inventory).Sort({sortType, ascending}, slotFrom, slotTo);
}

void InventoryManager::AddSlotAmount(int addedAmount, InventoryTypeEnum inventory) {
    // Slots must come before the limits are raised. With a limit of 20 and 5 to add, an uncreated
    // list is made with 20 and resized to 25; raising the limit first would make it 25 and then
    // 30.
    ItemSlotList& slots = Slots(inventory);
    slots.Resize(Count(slots) + addedAmount);
    if (inventory == GlobalBag) {
        // The limit grows along with the list, so a later rebuild gets the new size.
        _maxGlobalBagItemAmount += addedAmount;
        onListGlobalBagItemSlotAmountChanged.Raise();
    } else if (inventory == Hand) {
        _maxHandItemAmount += addedAmount;
        onListHandItemSlotAmountChanged.Raise();
    }
}

// Saves the number of existing slots, not the usable number from Capacity, which can be smaller.
int InventoryManager::SaveListItemSlotAmount(InventoryTypeEnum inventory) {
    return Count(Slots(inventory));
}

// Sets only the limit that the next InitializeListItem will use, so it has no effect on a list
// that already exists. Values that are too low are raised: a hand amount of 5 becomes 8.
void InventoryManager::LoadListItemSlotAmount(InventoryTypeEnum inventory, int slotAmount) {
    if (inventory == Hand) _maxHandItemAmount = std::max(slotAmount, kSmallestHand);
    if (inventory == GlobalBag) _maxGlobalBagItemAmount = std::max(slotAmount, DEFAULT_BAG_SLOT_AMT);
}

void InventoryManager::LoadListItem(InventoryTypeEnum inventory, const SavedItems& records) {
    // exchange returns the old flag while setting it, so the first load goes through and later
    // ones return here, keeping the current contents. The quest bag has no such flag and is
    // replaced on each load.
    if (inventory == Hand && std::exchange(hasLoadedHandItems, true)) return;
    if (inventory == GlobalBag && std::exchange(hasLoadedBagItems, true)) return;
    InitializeListItem(inventory);
    ListOf(inventory).Load(records);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "inventory",
    .load =
        [](OfflineDataManager& save) {
            if (const auto inventory = InventoryManager::Existing()) {
                // Has to precede the lists, because LoadListItem sizes the new bag from this
                // limit.
                inventory->LoadListItemSlotAmount(InventoryTypeEnum::GlobalBag, save.maxBagSlot);
                inventory->LoadListItem(InventoryTypeEnum::Hand, save.Part<ItemsSaved>().handItemsList);
                inventory->LoadListItem(InventoryTypeEnum::GlobalBag, save.Part<ItemsSaved>().globalBagItemsList);
                inventory->LoadListItem(InventoryTypeEnum::QuestBag, save.Part<ItemsSaved>().questBagItemsList);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto inventory = InventoryManager::Existing()) {
                save.Part<ItemsSaved>().handItemsList = inventory->SaveListItem(InventoryTypeEnum::Hand);
                save.Part<ItemsSaved>().globalBagItemsList = inventory->SaveListItem(InventoryTypeEnum::GlobalBag);
                save.Part<ItemsSaved>().questBagItemsList = inventory->SaveListItem(InventoryTypeEnum::QuestBag);
                // Stores the bag's slot count for the load above; the hand's slot count is not
                // written here.
                save.maxBagSlot = inventory->SaveListItemSlotAmount(InventoryTypeEnum::GlobalBag);
            }
        },
});

}  // namespace

}  // namespace pundo
