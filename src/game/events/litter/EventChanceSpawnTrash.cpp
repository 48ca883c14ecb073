/*
 * Supplies the trash side of the shared spawn pool, where a place opens in one of two ways during
 * play. Places with checkRoomGrid set wait for enough unlocked cells on their floor, and the
 * others wait for their room. Load first restores the saved pieces, setting each place's open flag
 * from its room, and then subscribes to the three unlock events that change the flag later.
 */
#include "game/events/litter/EventChanceSpawnTrash.h"

#include "game/events/core/GameEventManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

void TrashDetectorArea::Describe(Type<TrashDetectorArea>& type) {
    type.Register();
}

void TrashContainer::Describe(Type<TrashContainer>& type) {
    type.Field("checkRoomGrid", &TrashContainer::checkRoomGrid);
    type.Field("roomId", &TrashContainer::roomId);
    type.Field("roomGridFloor", &TrashContainer::roomGridFloor);
    type.Field("roomGridIdx", &TrashContainer::roomGridIdx);
    type.Field("isRoomUnlocked", &TrashContainer::isRoomUnlocked);
    type.Field("spawnChance", &TrashContainer::spawnChance);
    type.Field("spawnAmount", &TrashContainer::spawnAmount);
    type.Field("trashObj", &TrashContainer::trashObj);
    type.Field("area", &TrashContainer::area);
    type.Field("amountActiveForDirtyState", &TrashContainer::amountActiveForDirtyState);
}

void EventChanceSpawnTrash::Describe(Type<EventChanceSpawnTrash>& type) {
    DescribePool(type);
}

bool EventChanceSpawnTrash::IsBlocked(bool /*byCustomer*/) const {
    const auto events = GameEventManager::Existing();
    // Without an event manager trash is not blocked.
    return events && events->IsDisableForTheDay();
}

void EventChanceSpawnTrash::Announced(const Ref<SceneObject>& /*piece*/) {
    // Reached for each announced piece, so one load may ask for this tip many times over.
    if (const auto tips = OneTimePopUpManagers::Existing()) tips->TryShowPopUp(OneTimePopUpTypeEnum::ToolTrashBag);
}

void EventChanceSpawnTrash::Load(const std::vector<TrashSaveData>& saved) {
    LoadPositions(saved, &TrashSaveData::activeTrashIdx, true);
    const auto upgrades = BusinessUpgradeManager::Existing();
    // Without an upgrade manager the saved trash is still restored, but no place opens later.
    if (!upgrades) return;
    upgrades->OnRoomUnlocked.Add(this, &EventChanceSpawnTrash::RoomUnlockedListener);
    upgrades->OnFloor1RoomGridUnlocked.Add(this, &EventChanceSpawnTrash::Floor1RoomGridUnlockedListener);
    upgrades->OnFloor2RoomGridUnlocked.Add(this, &EventChanceSpawnTrash::Floor2RoomGridUnlockedListener);
}

std::vector<TrashSaveData> EventChanceSpawnTrash::SaveObjActiveAmount(int /*currTier*/) const {
    return SavePositions(&TrashSaveData::activeTrashIdx);
}

// Each unlock reaches only the first place that matches, even one that is open already.
void EventChanceSpawnTrash::RoomUnlockedListener(BusinessRoomIDEnum room) {
    for (TrashContainer& container : spawnList) {
        // Places that go by cells are passed over here, even when their room id matches.
        if (container.checkRoomGrid || container.roomId != room) continue;
        container.isRoomUnlocked = true;
        return;
    }
}

void EventChanceSpawnTrash::OpenFirstOnGrid(RoomGridFloor floor, int unlockedCells) {
    for (TrashContainer& container : spawnList) {
        // A place with roomGridIdx 3 is skipped at 2 unlocked cells and matches at 3 or more. The
        // argument is compared as a running count, not as the number of the cell just opened.
        if (!container.checkRoomGrid || container.roomGridFloor != floor || container.roomGridIdx > unlockedCells) {
            continue;
        }
        container.isRoomUnlocked = true;
        return;
    }
}

void EventChanceSpawnTrash::Floor1RoomGridUnlockedListener(int unlockedCells) {
    OpenFirstOnGrid(RoomGridFloor::Floor1, unlockedCells);
}

void EventChanceSpawnTrash::Floor2RoomGridUnlockedListener(int unlockedCells) {
    OpenFirstOnGrid(RoomGridFloor::Floor2, unlockedCells);
}

}  // namespace pundo
