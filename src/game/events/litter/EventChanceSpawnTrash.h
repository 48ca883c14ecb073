#pragma once

#include "game/events/litter/ChanceSpawnPool.h"
#include "game/player/tools/trash/TrashBagTargetInteract.h"

namespace pundo {

// The customers in a place where trash may be dropped.
class TrashDetectorArea : public CustomerDetectorArea<TrashDetectorArea> {
public:
    static void Describe(Type<TrashDetectorArea>& type);
};

// One place's trash. A place on a floor's cells opens with a cell while the game runs, and with its room at a load.
struct TrashContainer {
    static void Describe(Type<TrashContainer>& type);
    const std::vector<Ref<SceneObject>>& Pool() const { return trashObj; }

    bool checkRoomGrid = false;
    BusinessRoomIDEnum roomId = BusinessRoomIDEnum::Default;
    RoomGridFloor roomGridFloor = RoomGridFloor::Floor1;
    int roomGridIdx = 0;  // the floor's open cells from which it opens
    bool isRoomUnlocked = true;
    float spawnChance = 0;  // percent
    SpawnAmountRange spawnAmount;
    std::vector<Ref<SceneObject>> trashObj;
    Ref<TrashDetectorArea> area;
    int amountActiveForDirtyState = 0;  // pieces of trash that make it dirty
};

// Trash that customers leave as they go, for the trash bag and the cleaner robot. Only a protected day keeps it away:
// it comes in peaceful mode too.
class EventChanceSpawnTrash : public ChanceSpawnPool<TrashContainer, TrashBagTargetInteract> {
public:
    static void Describe(Type<EventChanceSpawnTrash>& type);

    void Execute(Ref<SceneObject> customer) { ExecuteCustomer(customer); }
    void Execute(BusinessRoomIDEnum room) { ExecuteRoom(room); }
    void Load(const std::vector<TrashSaveData>& saved);
    // The tier is not used.
    std::vector<TrashSaveData> SaveObjActiveAmount(int currTier) const;
    void RoomUnlockedListener(BusinessRoomIDEnum room);
    void Floor1RoomGridUnlockedListener(int unlockedCells);
    void Floor2RoomGridUnlockedListener(int unlockedCells);

    float GetDirtyThresholdPercentage() const { return 0; }

private:
    bool IsBlocked(bool byCustomer) const override;
    void Announced(const Ref<SceneObject>& piece) override;
    void OpenFirstOnGrid(RoomGridFloor floor, int unlockedCells);
};

}  // namespace pundo
