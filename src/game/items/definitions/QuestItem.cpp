/*
 * Registers quest items with just the fields of BuildItem.
 */
#include "game/items/definitions/QuestItem.h"

#include "engine/data/Type.h"

namespace pundo {

void QuestItem::Describe(Type<QuestItem>& type) {
    type.Base<BuildItem>();
}

}  // namespace pundo
