#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace pundo {

class BuildItem;
class SceneObject;

enum class InventoryTypeEnum { Hand = 1, GlobalBag = 21, QuestBag = 22 };

// What caused a slot to change. The hand rebuilds its held objects for every source but its own, Pickables.
enum class ItemSourceChangeEnum { Pickables, System, Inventory, Chest };

enum class ItemSortTypeEnum { ItemType = 1, ItemName, ItemRarity };

// What one slot of an inventory or a chest holds: one item at most.
struct ItemDataRuntime {
    bool IsEmpty() const { return !ItemData; }
    // Takes over the item and its instance, and stays the slot that it is.
    void CopyTargetItemDataRuntime(const ItemDataRuntime& target);
    // The item may have been used since it was put here, so its instance knows best.
    void RefreshProperties();
    // The item as it is put away: its state up to date, and without its instance.
    ItemDataRuntime Stored() const;

    Ref<BuildItem> ItemData;
    int ItemSlot = 0;  // index of the slot
    std::string ItemProperties;
    Ref<SceneObject> ItemGO;  // only items in the hand have an instance
};

// The order of sorted slots. Empty ones go last; "ascending" puts the highest key first.
struct ItemRuntimeComparer {
    // Negative when x goes first.
    int Compare(const ItemDataRuntime& x, const ItemDataRuntime& y) const;

    ItemSortTypeEnum SortType = ItemSortTypeEnum::ItemType;
    bool Ascending = true;
};

// How adding some units went. It tests true when all of them found a slot.
struct AddItemResult {
    explicit operator bool() const { return amountItemRejected <= 0; }

    int amountItemRejected = 0;  // pieces that found no slot
};

}  // namespace pundo
