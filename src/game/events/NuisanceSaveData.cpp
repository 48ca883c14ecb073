#include "game/events/NuisanceSaveData.h"

namespace pundo {

void StainSaveData::Describe(Type<StainSaveData>& type) {
    type.Field("activeStainIdx", &StainSaveData::activeStainIdx);
}

void TrashSaveData::Describe(Type<TrashSaveData>& type) {
    type.Field("activeTrashIdx", &TrashSaveData::activeTrashIdx);
}

}  // namespace pundo
