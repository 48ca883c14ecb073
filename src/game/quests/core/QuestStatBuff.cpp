/*
 * Names a buff's fields for loading; the type must be given, the other two have defaults.
 */
#include "game/quests/core/QuestStatBuff.h"

namespace pundo {

void QuestStatBuff::Describe(Type<QuestStatBuff>& description) {
    description.Field("type", &QuestStatBuff::type).Required();
    description.Field("valueType", &QuestStatBuff::valueType);
    description.Field("value", &QuestStatBuff::value);
}

}  // namespace pundo
