/*
 * Reads and changes the contents of one chest and tells listeners about it. The slots are not held
 * here: ListChestItem fetches them from the scene's registry, which must therefore exist. Adding,
 * destroying and moving write the slot first and raise the event afterwards, so a listener that
 * reads the chest sees the new contents.
 */
#include "game/items/storage/Chest.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/storage/ChestSceneInstance.h"

namespace pundo {

void Chest::Describe(Type<Chest>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("chestID", &Chest::ChestID);
    type.Field("maxSlotAmount", &Chest::_maxSlotAmount);
}

void Chest::OpenChest() {
    ChestSceneInstance::Instance()->OpenChest(this);
}

ItemSlotList& Chest::ListChestItem() {
    return ChestSceneInstance::Instance()->GetListChestItem(*this);
}

bool Chest::CheckInventoryIsFull(int itemAmount) {
    // Each item takes a slot of its own: with 2 free slots, 2 items fit and 3 do not.
    return Count(ListChestItem().EmptySlots()) < itemAmount;
}

std::optional<int> Chest::CheckAnyInventorySlotEmpty() {
    const std::vector<int> free = ListChestItem().EmptySlots();
    return free.empty() ? std::nullopt : std::optional(free.front());
}

int Chest::GetItemStock(std::string_view itemID) {
    return Count(ListChestItem().SlotsOf(itemID));
}

AddItemResult Chest::AddItem(Ref<BuildItem> itemData, int amount, const std::string& itemProperties,
                             ItemSourceChangeEnum sourceChange) {
    // The first free slot is looked up again on each pass, since the pass before has filled one.
    // Adding 5 with 3 slots free stores 3 and leaves amount at 2.
    for (; amount > 0 && !CheckInventoryIsFull(); --amount) {
        AddItemToSlot({.ItemData = itemData, .ItemProperties = itemProperties}, *CheckAnyInventorySlotEmpty(),
                      sourceChange);
    }
    return {std::max(amount, 0)};
}

void Chest::AddItemToSlot(const ItemDataRuntime& item, int itemSlot, ItemSourceChangeEnum sourceChange) {
    ListChestItem().at(itemSlot).CopyTargetItemDataRuntime(item.Stored());
    onListChestItemAdded.Raise(this, itemSlot, sourceChange);
}

bool Chest::DestroyItem(int itemSlot, ItemSourceChangeEnum sourceChange) {
    ItemDataRuntime* slot = ListChestItem().Find(itemSlot);
    if (!slot) return false;
    slot->CopyTargetItemDataRuntime({});
    onListChestItemDestroyed.Raise(this, itemSlot, sourceChange);
    return true;
}

bool Chest::DestroyItem(std::string_view itemID, int amount, ItemSourceChangeEnum sourceChange) {
    // The slots are listed before the first removal, so emptying them does not disturb the loop.
    // Asking for 5 with 3 held removes 3 and gives false; asking for 0 removes nothing and gives
    // false as well.
    const std::vector<int> holding = ListChestItem().SlotsOf(itemID);
    for (int i = 0; i < std::min(amount, Count(holding)); ++i) DestroyItem(holding[i], sourceChange);
    return amount > 0 && amount <= Count(holding);
}

int Chest::DestroyItemTypeAll(std::string_view itemID, ItemSourceChangeEnum sourceChange) {
    // Counted beforehand, as nothing is left to count after the removal.
    const int stock = GetItemStock(itemID);
    DestroyItem(itemID, stock, sourceChange);
    return stock;
}

void Chest::MoveItem(int itemSlotFrom, int itemSlotTo) {
    SwapItems(ListChestItem().at(itemSlotFrom), ListChestItem().at(itemSlotTo));
    // Both slots have changed by now, so each gets its own event, followed by one that names the
    // pair.
    onListChestItemMoved.Raise(this, itemSlotFrom, ItemSourceChangeEnum::Chest);
    onListChestItemMoved.Raise(this, itemSlotTo, ItemSourceChangeEnum::Chest);
    onRuntimeItemMoved.Raise(this, itemSlotFrom, itemSlotTo);
}

void Chest::SortItem(ItemSortTypeEnum sortType, bool ascending, int slotFrom, int slotTo) {
    // A view showing these slots has to be refreshed by the caller.
    ListChestItem().Sort({sortType, ascending}, slotFrom, slotTo);
}

}  // namespace pundo
