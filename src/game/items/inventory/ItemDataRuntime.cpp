/*
 * Refreshes, copies and orders the contents of single slots. RefreshProperties and Stored both
 * read an item's state from its instance, the first into the slot itself, the second into a new
 * record. Compare works in stages: empty slots are settled first, then CompareKeys applies the
 * chosen key, and the item ID breaks ties.
 */
#include "game/items/inventory/ItemDataRuntime.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"

namespace pundo {
namespace {

// Needs only operator<, so it serves booleans, enums and strings alike. A filled slot (true)
// against an empty one (false) gives -1 and goes first.
template <class Key>
int HighestFirst(const Key& x, const Key& y) {
    return y < x ? -1 : x < y ? 1 : 0;
}

// Jars with something in them go before empty ones.
int CompareJars(const std::string& x, const std::string& y, bool byContent) {
    if (x.empty() || y.empty()) return HighestFirst(!x.empty(), !y.empty());
    return byContent ? HighestFirst(Split(x, "|").front(), Split(y, "|").front()) : 0;
}

int CompareKeys(const ItemDataRuntime& x, const ItemDataRuntime& y, ItemSortTypeEnum sortType) {
    const BuildItem& first = *x.ItemData;
    const BuildItem& second = *y.ItemData;
    // By type or name, two jars are compared by their properties; a jar beside another item goes
    // by the ordinary key.
    const bool jars = first.itemBagType == ItemBagTypeEnum::Jar && second.itemBagType == ItemBagTypeEnum::Jar;
    switch (sortType) {
        case ItemSortTypeEnum::ItemType:
            if (jars) return CompareJars(x.ItemProperties, y.ItemProperties, true);
            return HighestFirst(first.itemBagType, second.itemBagType);
        case ItemSortTypeEnum::ItemName:
            if (jars) return CompareJars(x.ItemProperties, y.ItemProperties, false);
            return HighestFirst(ToLower(Localize(first.itemNameID)), ToLower(Localize(second.itemNameID)));
        case ItemSortTypeEnum::ItemRarity: return HighestFirst(first.itemRarity, second.itemRarity);
    }
    Log::Warning("Item SortType haven't been created!");
    return 0;
}

}  // namespace

void ItemDataRuntime::CopyTargetItemDataRuntime(const ItemDataRuntime& target) {
    ItemData = target.ItemData;
    ItemProperties = target.ItemProperties;
    ItemGO = target.ItemGO;
}

void ItemDataRuntime::RefreshProperties() {
    ItemProperties = ItemPropertiesUtility::Read(ItemGO, ItemProperties);
}

ItemDataRuntime ItemDataRuntime::Stored() const {
    return {ItemData, ItemSlot, ItemPropertiesUtility::Read(ItemGO, ItemProperties)};
}

int ItemRuntimeComparer::Compare(const ItemDataRuntime& x, const ItemDataRuntime& y) const {
    // Returning before Ascending is read keeps empty slots last in both directions, and lets
    // CompareKeys dereference both items.
    if (x.IsEmpty() || y.IsEmpty()) return HighestFirst(!x.IsEmpty(), !y.IsEmpty());
    int order = CompareKeys(x, y, SortType);
    if (order == 0) order = HighestFirst(x.ItemData->itemID, y.ItemData->itemID);
    return Ascending ? order : -order;
}

}  // namespace pundo
