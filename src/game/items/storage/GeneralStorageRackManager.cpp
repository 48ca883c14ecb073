/*
 * Searches the scene's racks in list order for one that suits the staff, and carries their
 * contents to and from the saved game. The searches read each rack's state and reserve nothing, so
 * the caller has to make the reservation. Records carry no rack id: a record belongs to the rack
 * at the same index.
 */
#include "game/items/storage/GeneralStorageRackManager.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/ItemSaveData.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void GeneralStorageRackManager::Describe(Type<GeneralStorageRackManager>& type) {
    type.Field("storageRackList", &GeneralStorageRackManager::storageRackList);
}

GeneralStorageRackManager::Rack GeneralStorageRackManager::GetEmptyRack(bool getAnyRackIfEmptyNotExist) const {
    const auto isInUse = [](const Rack& rack) { return rack->Object()->IsActive(); };
    const Rack* found = FindIf(
        storageRackList, [&](const Rack& rack) { return isInUse(rack) && rack->IsEmpty() && !rack->reservedStaff; });
    // The fallback ignores both contents and reservation, so the rack returned may be full or
    // taken, and the caller has to check. Without an active rack the result is still empty.
    if (!found && getAnyRackIfEmptyNotExist) found = FindIf(storageRackList, isInUse);
    return found ? *found : nullptr;
}

GeneralStorageRackManager::Rack GeneralStorageRackManager::GetStorageRackIngredientStock(
    const std::vector<Ref<BuildItem>>& ingredients) const {
    for (const Rack& rack : storageRackList) {
        // The empty check must come before the next line, which reaches through the stored object.
        if (!rack->Object()->IsActive() || rack->IsEmpty() || rack->reservedStaff) continue;
        const auto stock = rack->StoredPickable()->Get<IngredientStock>();
        // A stored item without an IngredientStock is passed over.
        if (stock && Contains(ingredients, stock->ingredient)) return rack;
    }
    return {};
}

std::vector<GeneralStorageRackSaveData> GeneralStorageRackManager::Save() const {
    std::vector<GeneralStorageRackSaveData> records;
    // Empty and inactive racks are saved too, since leaving one out would shift the records behind
    // it onto the wrong racks.
    for (const Rack& rack : storageRackList) records.push_back(rack->Save());
    return records;
}

void GeneralStorageRackManager::Load(const std::vector<GeneralStorageRackSaveData>& records) {
    // Stops at the shorter list: 3 records for 5 racks load racks 0 to 2 and leave the last two as
    // they are.
    for (int i = 0; i < std::min(Count(records), Count(storageRackList)); ++i) storageRackList[i]->Load(records[i]);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "storage-racks",
    .load =
        [](OfflineDataManager& save) {
            if (const auto racks = GeneralStorageRackManager::Existing())
                racks->Load(save.Part<ItemsSaved>().generalStorageRackDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // If the scene has no manager, the saved records stay as they were.
            if (auto racks = GeneralStorageRackManager::Existing())
                save.Part<ItemsSaved>().generalStorageRackDataList = racks->Save();
        },
});

}  // namespace

}  // namespace pundo
