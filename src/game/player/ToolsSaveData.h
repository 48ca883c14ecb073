#pragma once

#include "engine/data/Type.h"

namespace pundo {

// The tier of one hand tool.
struct ToolsSaveData {
    static void Describe(Type<ToolsSaveData>& type);

    int typeEnum = 0;  // a ToolTypeEnum
    int currTier = 0;  // index of the tool's tier
};

// The player's tools, a part of the slot record.
struct ToolsSaved {
    static void Describe(Type<ToolsSaved>& type);

    std::vector<ToolsSaveData> toolsDataList;
};

}  // namespace pundo
