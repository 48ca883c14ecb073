#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

enum class StoreLocation { ItemShelf, Storage };

// How many of one item stand at one kind of place.
struct StoreItemData {
    std::string itemID;
    StoreLocation location = StoreLocation::ItemShelf;
    int amount = 0;  // pieces
};

// Counts the items on the scene's shelves. Nothing is saved: the shelves count again as they are restored.
class StoreItemCountService : public SceneInstance<StoreItemCountService> {
public:
    static void Describe(Type<StoreItemCountService>& type);

    void Add(const std::string& itemID, StoreLocation location, int amount);
    // Never goes below 0.
    void Reduce(std::string_view itemID, StoreLocation location, int amount);
    int GetCount(std::string_view itemID, StoreLocation location);

private:
    StoreItemData* FindItem(std::string_view itemID, StoreLocation location);

    std::vector<StoreItemData> _items;
};

}  // namespace pundo
