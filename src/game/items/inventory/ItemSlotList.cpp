/*
 * Keeps a row of slots in which each slot's ItemSlot equals its index, a rule that SlotsOf and
 * Save rely on. Resize and Sort disturb it and so renumber afterwards, while Load and SwapItems
 * copy only contents and leave the numbers alone.
 */
#include "game/items/inventory/ItemSlotList.h"

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void ItemSlotList::Resize(int slotCount) {
    slots.resize(std::max(slotCount, 0));
    // New slots start with number 0, so without this pass they would all claim to be the first.
    for (int slot = 0; slot < Count(slots); ++slot) slots[slot].ItemSlot = slot;
}

ItemDataRuntime* ItemSlotList::Find(int slot) {
    return HasIndex(slots, slot) ? &slots[slot] : nullptr;
}

int ItemSlotList::RangeEnd(int to) const {
    return to == kToEnd ? Count(slots) : Clamp(to, 0, Count(slots));
}

std::vector<int> ItemSlotList::EmptySlots(int from, int to) const {
    std::vector<int> found;
    for (int slot = std::max(from, 0); slot < RangeEnd(to); ++slot) {
        if (slots[slot].IsEmpty()) found.push_back(slot);
    }
    return found;
}

std::vector<int> ItemSlotList::SlotsOf(std::string_view itemID) const {
    std::vector<int> found;
    for (const ItemDataRuntime& slot : slots) {
        if (slot.ItemData && slot.ItemData->itemID == itemID) found.push_back(slot.ItemSlot);
    }
    return found;
}

void ItemSlotList::Sort(ItemRuntimeComparer order, int from, int to) {
    // The end is settled first because the start is clamped to it: from 10 to 4 in a list of 24
    // becomes 4 to 4, an empty range.
    to = RangeEnd(to);
    from = Clamp(from, 0, to);
    std::stable_sort(slots.begin() + from, slots.begin() + to,
                     [&](const ItemDataRuntime& x, const ItemDataRuntime& y) { return order.Compare(x, y) < 0; });
    // Sorting moved whole records, with their old numbers.
    for (int slot = from; slot < to; ++slot) slots[slot].ItemSlot = slot;
}

std::vector<ItemDataWithPropertiesSaveData> ItemSlotList::Save() {
    std::vector<ItemDataWithPropertiesSaveData> records;
    for (ItemDataRuntime& slot : slots) {
        if (slot.IsEmpty() || slot.ItemData->dontSaveObject) continue;
        // Writes the state back into the slot too, which is why saving is not const.
        slot.RefreshProperties();
        records.push_back({slot.ItemData->itemID, slot.ItemSlot, slot.ItemProperties});
    }
    return records;
}

void ItemSlotList::Load(const std::vector<ItemDataWithPropertiesSaveData>& records) {
    for (const ItemDataWithPropertiesSaveData& record : records) {
        const Ref<BuildItem> item = DataManager::Instance()->GetBuildItemData(record.ItemID);
        ItemDataRuntime* slot = Find(record.ItemSlot);
        // Slots without a record keep their contents. A loaded slot has no instance, and of two
        // records for one slot the later wins.
        if (item && slot) slot->CopyTargetItemDataRuntime({.ItemData = item, .ItemProperties = record.ItemProperties});
    }
}

void SwapItems(ItemDataRuntime& first, ItemDataRuntime& second) {
    // Both are refreshed before the copy is made, so that neither item moves with outdated
    // properties.
    first.RefreshProperties();
    second.RefreshProperties();
    const ItemDataRuntime moved = first;
    first.CopyTargetItemDataRuntime(second);
    second.CopyTargetItemDataRuntime(moved);
}

}  // namespace pundo
