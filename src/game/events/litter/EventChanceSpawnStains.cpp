/*
 * Supplies the stain side of the shared spawn pool: when spawning is blocked, how stains are
 * loaded and saved, and how rooms open during play. Load restores the saved stains first and then
 * listens for unlocks, which set the isRoomUnlocked flag that rolls and counts read. The lookups
 * only return a hidden stain and leave it off, while SpawnAllLantaiKotor switches everything on
 * without a roll or a block check.
 */
#include "game/events/litter/EventChanceSpawnStains.h"

#include "game/events/core/GameEventManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {

void StainsDetectorArea::Describe(Type<StainsDetectorArea>& type) {
    type.Register();
}

void StainContainer::Describe(Type<StainContainer>& type) {
    type.Field("roomId", &StainContainer::roomId);
    type.Field("isRoomUnlocked", &StainContainer::isRoomUnlocked);
    type.Field("spawnChance", &StainContainer::spawnChance);
    type.Field("spawnAmount", &StainContainer::spawnAmount);
    type.Field("stainObj", &StainContainer::stainObj);
    type.Field("area", &StainContainer::area);
    type.Field("amountActiveForDirtyState", &StainContainer::amountActiveForDirtyState);
}

void EventChanceSpawnStains::Describe(Type<EventChanceSpawnStains>& type) {
    DescribePool(type);
    type.Operation("SpawnAllLantaiKotor", &EventChanceSpawnStains::SpawnAllLantaiKotor);
}

bool EventChanceSpawnStains::IsBlocked(bool byCustomer) const {
    const auto events = GameEventManager::Existing();
    // Without an event manager nothing is blocked. Peaceful mode stops customers' stains but lets
    // a room request through.
    return events && (events->IsDisableForTheDay() || (byCustomer && events->PeacefulMode));
}

void EventChanceSpawnStains::Load(const std::vector<StainSaveData>& saved) {
    LoadPositions(saved, &StainSaveData::activeStainIdx, true);
    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->OnRoomUnlocked.Add(this, &EventChanceSpawnStains::RoomUnlockedListener);
    }
}

std::vector<StainSaveData> EventChanceSpawnStains::SaveObjActiveAmount(int /*currTier*/) const {
    // Entries follow the order of spawnList and the indices that of each room's stains, so
    // reordering either one makes an older save switch on different stains.
    return SavePositions(&StainSaveData::activeStainIdx);
}

void EventChanceSpawnStains::RoomUnlockedListener(BusinessRoomIDEnum room) {
    for (StainContainer& container : spawnList) {
        if (container.roomId != room) continue;
        // From now on the room can be rolled for, and its stains enter the totals and the dirty
        // threshold.
        container.isRoomUnlocked = true;
        return;
    }
}

float EventChanceSpawnStains::GetDirtyThresholdPercentage() const {
    const int total = GetTotalObjectAmountOnAllUnlockedRooms();
    // Two open rooms of 10 stains each, dirty from 4 and 6, give 10 / 20 = 0.5.
    return total == 0 ? 0 : static_cast<float>(GetAmountDirtyForDirtyStateOnAllUnlockedRooms()) / total;
}

bool EventChanceSpawnStains::CheckCustomerOnList(Ref<SceneObject> customer) const {
    return std::ranges::any_of(
        spawnList, [&](const StainContainer& room) { return room.area && room.area->ContainCustomer(customer); });
}

Ref<SceneObject> EventChanceSpawnStains::GetObjectFromPoolByCurrTier(int currTier) const {
    std::vector<Ref<SceneObject>> hidden;
    // Tier 1 searches the first two rooms, a tier beyond the list searches them all, and a
    // negative one finds nothing.
    for (int i = 0; i <= currTier && i < Count(spawnList); ++i) {
        for (const Ref<SceneObject>& stain : spawnList[i].stainObj) {
            if (stain && !stain->IsActive()) hidden.push_back(stain);
        }
    }
    return hidden.empty() ? Ref<SceneObject>{} : Random::Pick(hidden);
}

Ref<SceneObject> EventChanceSpawnStains::GetObjectFromPoolByIndex(int index) const {
    for (const StainContainer& room : spawnList) {
        if (index < Count(room.stainObj)) {
            // A negative index passes the test above at the first room, so it has to be turned
            // away before it is used.
            if (index < 0) return {};
            const Ref<SceneObject>& stain = room.stainObj[index];
            return stain && !stain->IsActive() ? stain : Ref<SceneObject>{};
        }
        // With rooms of 3 and 4 stains, index 5 becomes 2 here and means the third stain of the
        // second room.
        index -= Count(room.stainObj);
    }
    return {};
}

void EventChanceSpawnStains::SpawnAllLantaiKotor() {
    for (StainContainer& room : spawnList) {
        for (const Ref<SceneObject>& stain : room.stainObj) {
            if (!stain) continue;
            stain->SetActive(true);
            onTrashAdded.Raise(stain);
            if (const auto target = stain->Get<StainTargetInteractBroom>()) {
                // A stain may already carry a handler from an earlier spawn; adding another would
                // report one cleaning twice.
                target->OnCleaned.RemoveAll();
                target->OnCleaned.Add(this, [this, stain] { OnTrashCleaned(stain); });
            }
        }
    }
}

}  // namespace pundo
