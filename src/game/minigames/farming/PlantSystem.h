#pragma once

#include <list>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/minigames/farming/PlantData.h"
#include "game/save/records/WorkingRecords.h"

namespace pundo {

// The farm's records and what it knows of seeds and fertiliser.
class PlantSystem : public SceneInstance<PlantSystem> {
public:
    static void Describe(Type<PlantSystem>& type);

    // The first record of that plot, or none.
    LandData* GetLandData(std::string_view landID);
    // A second record for one plot is ignored. The record stays where it is until it is removed.
    LandData* AddLandData(LandData data);
    void RemoveLandData(const LandData* data);
    const FertilizerData* GetFertilizer(const std::string& itemID) const;

    std::vector<LandSaveData> SavePlantProgress() const;
    // Only the first call counts.
    void LoadPlantProgress(const std::vector<LandSaveData>& saved);

private:
    std::list<LandData> landDatas;  // a list, so that a plot's pointer to its record stays good
    std::vector<FertilizerData> fertilizer;
    std::vector<Ref<SeedItem>> seedItem;  // every seed that a save may name
    bool hasLoaded = false;
};

}  // namespace pundo
