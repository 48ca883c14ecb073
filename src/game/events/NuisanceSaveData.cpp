/*
 * Gives the saved lists of stains and trash their field names, and adds the pair to the slot
 * record's parts during static initialisation, so no other code here has to call anything for it.
 */
#include "game/events/NuisanceSaveData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void StainSaveData::Describe(Type<StainSaveData>& type) {
    type.Field("activeStainIdx", &StainSaveData::activeStainIdx);
}

void TrashSaveData::Describe(Type<TrashSaveData>& type) {
    type.Field("activeTrashIdx", &TrashSaveData::activeTrashIdx);
}

void NuisancesSaved::Describe(Type<NuisancesSaved>& type) {
    type.Field("spawnedStainList", &NuisancesSaved::spawnedStainList);
    type.Field("spawnedTrashList", &NuisancesSaved::spawnedTrashList);
}

namespace {

[[maybe_unused]] const bool addedNuisancesSaved = SlotParts::Add<NuisancesSaved>();

}  // namespace

}  // namespace pundo
