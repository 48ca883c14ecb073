/*
 * Describes the minigames' save records to the type system and adds MinigamesSaved to SlotParts.
 * MinigamesSaved holds the stall and bird pole records as lists.
 */
#include "game/minigames/MinigameSaveData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void PasarMalamSaveData::Describe(Type<PasarMalamSaveData>& type) {
    // The name is given apart from the member pointer, so renaming the member leaves the described
    // name as it was.
    type.Field("prizeGroupName", &PasarMalamSaveData::prizeGroupName);
    type.Field("prizeGroupIndex", &PasarMalamSaveData::prizeGroupIndex);
    type.Field("currentCost", &PasarMalamSaveData::currentCost);
}

void BirdPoleSaveData::Describe(Type<BirdPoleSaveData>& type) {
    type.Field("poleID", &BirdPoleSaveData::poleID);
    type.Field("birdID", &BirdPoleSaveData::birdID);
    type.Field("birdName", &BirdPoleSaveData::birdName);
    type.Field("birdFlying", &BirdPoleSaveData::birdFlying);
    type.Field("currentMaterialAmount", &BirdPoleSaveData::currentMaterialAmount);
    type.Field("flyingMaterialAmount", &BirdPoleSaveData::flyingMaterialAmount);
}

void MinigamesSaved::Describe(Type<MinigamesSaved>& type) {
    type.Field("pasarMalamDataList", &MinigamesSaved::pasarMalamDataList);
    type.Field("birdPoleData", &MinigamesSaved::birdPoleData);
}

namespace {

// Nothing reads the constant; its initialiser is there to run SlotParts::Add during static
// initialisation.
[[maybe_unused]] const bool addedMinigamesSaved = SlotParts::Add<MinigamesSaved>();

}  // namespace

}  // namespace pundo
