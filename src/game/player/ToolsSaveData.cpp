/*
 * Names the saved fields of the player's tools and adds their list to the parts of a save slot.
 */
#include "game/player/ToolsSaveData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void ToolsSaveData::Describe(Type<ToolsSaveData>& type) {
    type.Field("typeEnum", &ToolsSaveData::typeEnum);
    type.Field("currTier", &ToolsSaveData::currTier);
}

void ToolsSaved::Describe(Type<ToolsSaved>& type) {
    type.Field("toolsDataList", &ToolsSaved::toolsDataList);
}

namespace {

// The variable exists so that Add runs during static initialisation.
[[maybe_unused]] const bool addedToolsSaved = SlotParts::Add<ToolsSaved>();

}  // namespace

}  // namespace pundo
