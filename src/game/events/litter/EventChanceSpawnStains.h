#pragma once

#include "game/events/litter/ChanceSpawnPool.h"
#include "game/player/tools/simple/StainTargetInteractBroom.h"

namespace pundo {

// The customers in a room where stains may fall.
class StainsDetectorArea : public CustomerDetectorArea<StainsDetectorArea> {
public:
    static void Describe(Type<StainsDetectorArea>& type);
};

// One room's stains.
struct StainContainer {
    static void Describe(Type<StainContainer>& type);
    const std::vector<Ref<SceneObject>>& Pool() const { return stainObj; }

    BusinessRoomIDEnum roomId = BusinessRoomIDEnum::Default;
    bool isRoomUnlocked = false;
    float spawnChance = 0;  // percent
    SpawnAmountRange spawnAmount;
    std::vector<Ref<SceneObject>> stainObj;
    Ref<StainsDetectorArea> area;
    int amountActiveForDirtyState = 0;  // from this many stains on the room counts as dirty
};

// Stains that customers leave on the floors, whose share of all the open rooms' stains is how dirty the business is.
// Peaceful mode and a protected day keep them away.
class EventChanceSpawnStains : public ChanceSpawnPool<StainContainer, StainTargetInteractBroom> {
public:
    static void Describe(Type<EventChanceSpawnStains>& type);

    void Execute(Ref<SceneObject> customer) { ExecuteCustomer(customer); }
    void Execute(BusinessRoomIDEnum room) { ExecuteRoom(room); }
    void Load(const std::vector<StainSaveData>& saved);
    // The tier is not used.
    std::vector<StainSaveData> SaveObjActiveAmount(int currTier) const;
    void RoomUnlockedListener(BusinessRoomIDEnum room);

    // A fraction from 0 to 1: where the dirty state begins; 0 without any stain.
    float GetDirtyThresholdPercentage() const;
    bool IsDirty() const { return GetObjActiveAmount() >= GetAmountDirtyForDirtyStateOnAllUnlockedRooms(); }
    bool CheckCustomerOnList(Ref<SceneObject> customer) const;
    // A random stain that is hidden, from the first rooms up to that tier's, or none.
    Ref<SceneObject> GetObjectFromPoolByCurrTier(int currTier) const;
    // The stains of all rooms taken as one run: that one if it is hidden, else none.
    Ref<SceneObject> GetObjectFromPoolByIndex(int index) const;
    // Every stain of every room, locked ones too.
    void SpawnAllLantaiKotor();

private:
    bool IsBlocked(bool byCustomer) const override;
};

}  // namespace pundo
