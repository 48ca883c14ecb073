#pragma once

#include "game/items/definitions/BuildItem.h"

namespace pundo {

// An item that belongs in the quest bag. Its type alone says so.
class QuestItem : public BuildItem {
public:
    static void Describe(Type<QuestItem>& type);
};

}  // namespace pundo
