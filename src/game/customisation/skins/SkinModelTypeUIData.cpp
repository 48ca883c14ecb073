/*
 * Makes the character kind and its icon data known to the type description under their field
 * names.
 */
#include "game/customisation/skins/SkinModelTypeUIData.h"

#include "game/framework/NPCIconData.h"

namespace pundo {

void SkinModelTypeUIData::Describe(Type<SkinModelTypeUIData>& type) {
    type.Field("_skinModelType", &SkinModelTypeUIData::_skinModelType);
    type.Field("_npcIconData", &SkinModelTypeUIData::_npcIconData);
}

}  // namespace pundo
