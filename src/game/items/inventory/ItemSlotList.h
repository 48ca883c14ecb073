#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/items/ItemSaveData.h"
#include "game/items/inventory/ItemDataRuntime.h"

namespace pundo {

// The numbered slots of one inventory or chest. It raises no events: its owner does.
class ItemSlotList {
public:
    static constexpr int kToEnd = -1;  // a slot index that means the end

    explicit ItemSlotList(int slotCount = 0) { Resize(slotCount); }

    // Slots are added empty, and removed from the end with whatever they hold.
    void Resize(int slotCount);
    std::size_t size() const { return slots.size(); }
    bool empty() const { return slots.empty(); }
    auto begin() const { return slots.begin(); }
    auto end() const { return slots.end(); }
    ItemDataRuntime& at(int slot) { return slots.at(slot); }
    const ItemDataRuntime& at(int slot) const { return slots.at(slot); }
    // Null outside the list. The pointer lasts until the list is resized.
    ItemDataRuntime* Find(int slot);

    // The empty slots from one index up to, not including, another.
    std::vector<int> EmptySlots(int from = 0, int to = kToEnd) const;
    std::vector<int> SlotsOf(std::string_view itemID) const;
    void Sort(ItemRuntimeComparer order, int from, int to);

    // Leaves out what is marked dontSaveObject.
    std::vector<ItemDataWithPropertiesSaveData> Save();
    // Passes over unknown items and slots outside the list.
    void Load(const std::vector<ItemDataWithPropertiesSaveData>& records);

private:
    int RangeEnd(int to) const;

    std::vector<ItemDataRuntime> slots;
};

// Exchanges the items of two slots, each with its state brought up to date.
void SwapItems(ItemDataRuntime& first, ItemDataRuntime& second);

}  // namespace pundo
