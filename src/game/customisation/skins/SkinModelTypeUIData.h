#pragma once

#include "engine/data/Type.h"
#include "game/customisation/skins/SkinModelTypeEnum.h"

namespace pundo {

class NPCIconData;

// The portrait and name under which the wardrobe shows a character.
struct SkinModelTypeUIData {
    static void Describe(Type<SkinModelTypeUIData>& type);

    SkinModelTypeEnum _skinModelType = SkinModelTypeEnum::Player;
    Ref<NPCIconData> _npcIconData;
};

}  // namespace pundo
