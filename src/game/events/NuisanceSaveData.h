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

}  // namespace pundo
