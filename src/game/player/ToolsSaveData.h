#pragma once

#include "engine/data/Type.h"

namespace pundo {

// The tier of one hand tool.
struct ToolsSaveData {
    static void Describe(Type<ToolsSaveData>& type);

    int typeEnum = 0;  // a ToolTypeEnum
    int currTier = 0;  // index of the tool's tier
};

}  // namespace pundo
