/*
 * Keeps one record for each planted plot and carries the records to and from the saved game. Plots
 * hold plain pointers into landDatas, so a record must stay at its address until RemoveLandData
 * drops it. The section registered at the end calls LoadPlantProgress on loading and
 * SavePlantProgress on gathering, if the system exists.
 */
#include "game/minigames/farming/PlantSystem.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

#include "engine/data/Type.h"

namespace pundo {

void PlantSystem::Describe(Type<PlantSystem>& type) {
    type.Field("fertilizer", &PlantSystem::fertilizer);
    type.Field("seedItem", &PlantSystem::seedItem);
}

LandData* PlantSystem::GetLandData(std::string_view landID) {
    for (LandData& data : landDatas) {
        if (data.landID == landID) return &data;
    }
    return nullptr;
}

LandData* PlantSystem::AddLandData(LandData data) {
    // Null tells the caller that the plot already has a record; the new data is dropped and the
    // old record stays unchanged.
    if (GetLandData(data.landID)) return nullptr;
    return &landDatas.emplace_back(std::move(data));
}

void PlantSystem::RemoveLandData(const LandData* data) {
    // Matches by address, not by plot ID, so null removes nothing. The record is destroyed here,
    // and a plot must not use its pointer afterwards.
    landDatas.remove_if([&](const LandData& each) { return &each == data; });
}

const FertilizerData* PlantSystem::GetFertilizer(const std::string& itemID) const {
    for (const FertilizerData& each : fertilizer) {
        if (each.item && each.item->itemID == itemID) return &each;
    }
    return nullptr;
}

std::vector<LandSaveData> PlantSystem::SavePlantProgress() const {
    std::vector<LandSaveData> saved;
    for (const LandData& data : landDatas) {
        saved.push_back({.landID = data.landID,
                         .currentDuration = data.currentDuration,
                         .currentHumidity = data.currentHumidity,
                         .seedItemID = data.seedItem ? data.seedItem->itemID : "",
                         .plantKind = static_cast<int>(data.plantKind.kind),
                         .isWatered = data.isWatered});
    }
    return saved;
}

void PlantSystem::LoadPlantProgress(const std::vector<LandSaveData>& saved) {
    // The flag is set even when the list is empty. A second load would otherwise add every record
    // again.
    if (std::exchange(hasLoaded, true)) return;
    for (const LandSaveData& entry : saved) {
        const auto seed =
            std::ranges::find_if(seedItem, [&](const auto& each) { return each->itemID == entry.seedItemID; });
        // An entry whose seed is not in seedItem, or whose seed no longer has the saved kind, is
        // left out, and so is missing from the next save too.
        if (seed == seedItem.end()) continue;
        auto data = LandData::Loaded(entry.landID, *seed, entry.currentHumidity, entry.currentDuration,
                                     static_cast<KindOfPlant>(entry.plantKind), entry.isWatered);
        if (data) landDatas.push_back(std::move(*data));
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "plants",
    .load =
        [](OfflineDataManager& save) {
            if (const auto plants = PlantSystem::Existing()) plants->LoadPlantProgress(save.landPlantList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a plant system the list in the save is left as it was, so saving then does
            // not wipe the farm.
            if (auto plants = PlantSystem::Existing()) save.landPlantList = plants->SavePlantProgress();
        },
});

}  // namespace

}  // namespace pundo
