/*
 * Defines the stat gain a quest step can grant: what it affects, in which unit and by how much.
 */
#pragma once

#include "engine/data/Type.h"

namespace pundo {

enum class QuestStatBuffTypeEnum {
    MaxHP,
    InventorySlot,
    RQArcadeUnlock1,
    RQArcadeUnlock2,
    RQArcadeUnlock3,
    RQConsoleUnlock1,
    RQConsoleUnlock2,
    RQConsoleUnlock3,
    RQMobileUnlock1,
    RQMobileUnlock2,
    RQMobileUnlock3,
    RQVRUnlock1,
    RQVRUnlock2,
    RQVRUnlock3,
    RQRotomUnlock1,
    RQRotomUnlock2,
    RQRotomUnlock3,
    RQCatUnlock1,
    RQCatUnlock2,
    RQCatUnlock3
};

// The QuestManager adds up values only where both type and valueType match, so points and
// percentages of one stat remain separate entries.
enum class QuestStatBuffValueType { Point, Percentage };

// A lasting gain from a claimed step.
struct QuestStatBuff {
    static void Describe(Type<QuestStatBuff>& description);

    QuestStatBuffTypeEnum type = QuestStatBuffTypeEnum::MaxHP;
    QuestStatBuffValueType valueType = QuestStatBuffValueType::Point;
    float value = 0;  // points or percent, as valueType says
};

}  // namespace pundo
