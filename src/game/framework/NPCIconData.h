#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"

namespace pundo {

// A character's name and portrait.
class NPCIconData : public Asset {
public:
    static void Describe(Type<NPCIconData>& type);

    std::string nameStringID;
    Sprite iconNPC;
};

}  // namespace pundo
