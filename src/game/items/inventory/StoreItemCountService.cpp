/*
 * Keeps running totals in a flat list with one entry for each pair of item and location. Every
 * count goes through the linear search in FindItem, and only Add creates entries.
 */
#include "game/items/inventory/StoreItemCountService.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"

namespace pundo {

void StoreItemCountService::Describe(Type<StoreItemCountService>& type) {
    type.Register();
}

void StoreItemCountService::Add(const std::string& itemID, StoreLocation location, int amount) {
    if (StoreItemData* entry = FindItem(itemID, location)) {
        entry->amount += amount;
    } else {
        _items.push_back({itemID, location, amount});
    }
}

void StoreItemCountService::Reduce(std::string_view itemID, StoreLocation location, int amount) {
    // Taking 5 from 3 leaves 0. The entry then stays in the list, and an unknown pair is passed
    // over.
    if (StoreItemData* entry = FindItem(itemID, location)) entry->amount = std::max(entry->amount - amount, 0);
}

int StoreItemCountService::GetCount(std::string_view itemID, StoreLocation location) {
    const StoreItemData* entry = FindItem(itemID, location);
    return entry ? entry->amount : 0;
}

// The pointer leads into the vector, so it must not be kept across an Add, which may move the
// entries.
StoreItemData* StoreItemCountService::FindItem(std::string_view itemID, StoreLocation location) {
    return FindIf(_items,
                  [&](const StoreItemData& entry) { return entry.itemID == itemID && entry.location == location; });
}

}  // namespace pundo
