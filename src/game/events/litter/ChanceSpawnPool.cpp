/*
 * Describes the spawn amount's fields and answers whether a room is open.
 */
#include "game/events/litter/ChanceSpawnPool.h"

#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

void SpawnAmountRange::Describe(Type<SpawnAmountRange>& type) {
    type.Field("x", &SpawnAmountRange::x);
    type.Field("y", &SpawnAmountRange::y);
}

bool IsBusinessRoomOpen(BusinessRoomIDEnum room) {
    const auto upgrades = BusinessUpgradeManager::Existing();
    // Without an upgrade manager only the default room counts as open.
    return upgrades ? upgrades->IsRoomUnlocked(room) : room == BusinessRoomIDEnum::Default;
}

}  // namespace pundo
