#pragma once

#include <vector>

#include "engine/data/Type.h"

namespace pundo {

// The stains that show in one container, by ascending position.
struct StainSaveData {
    static void Describe(Type<StainSaveData>& type);

    std::vector<int> activeStainIdx;
};

// The trash that shows in one container, by ascending position.
struct TrashSaveData {
    static void Describe(Type<TrashSaveData>& type);

    std::vector<int> activeTrashIdx;
};

// The nuisances' part of the slot record: the stains and the trash left in the business.
struct NuisancesSaved {
    static void Describe(Type<NuisancesSaved>& type);

    std::vector<StainSaveData> spawnedStainList;
    std::vector<TrashSaveData> spawnedTrashList;
};

}  // namespace pundo
