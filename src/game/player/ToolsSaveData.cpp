#include "game/player/ToolsSaveData.h"

namespace pundo {

void ToolsSaveData::Describe(Type<ToolsSaveData>& type) {
    type.Field("typeEnum", &ToolsSaveData::typeEnum);
    type.Field("currTier", &ToolsSaveData::currTier);
}

}  // namespace pundo
