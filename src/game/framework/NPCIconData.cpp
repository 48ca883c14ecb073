/*
 * Registers the character asset's fields under the names its data uses.
 */
#include "game/framework/NPCIconData.h"

namespace pundo {

void NPCIconData::Describe(Type<NPCIconData>& type) {
    type.Field("nameStringID", &NPCIconData::nameStringID).Names("text");
    type.Field("iconNPC", &NPCIconData::iconNPC);
}

}  // namespace pundo
