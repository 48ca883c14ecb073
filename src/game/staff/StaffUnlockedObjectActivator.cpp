/*
 * Switches a set of objects on according to whether staff are hired. Everything is hidden at
 * creation, and Init runs once the game manager or, without one, the save file is ready. With a
 * staff manager present, Init applies the current state and listens for a hire if none counts yet.
 * Otherwise the saved records decide.
 */
#include "game/staff/StaffUnlockedObjectActivator.h"

#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffSaveData.h"

namespace pundo {

void StaffUnlockedObjectActivator::Describe(Type<StaffUnlockedObjectActivator>& type) {
    using Self = StaffUnlockedObjectActivator;
    type.Field("anyStaffUnlocked", &Self::anyStaffUnlocked);
    type.Field("staffId", &Self::staffId);
    type.Field("objects", &Self::objects);
}

void StaffUnlockedObjectActivator::OnCreate() {
    objects.DeactivateAllObjects();
}

void StaffUnlockedObjectActivator::OnFirstFrame() {
    if (GameManager::HasInstance()) {
        GameManager::WaitUntilInitialize({this, &StaffUnlockedObjectActivator::Init});
    } else {
        StartRoutine(WaitForSave());
    }
}

Routine StaffUnlockedObjectActivator::WaitForSave() {
    while (!OfflineDataManager::Instance()->hasFinishedLoadSaveFile) co_await NextFrame();
    Init();
}

void StaffUnlockedObjectActivator::OnDestroy() {
    if (const auto staff = StaffManager::Existing()) staff->OnStaffUnlocked.RemoveOwner(this);
}

void StaffUnlockedObjectActivator::Init() {
    if (const auto staff = StaffManager::Existing()) {
        const bool hired = anyStaffUnlocked ? staff->IsAnyStaffUnlocked() : staff->IsStaffUnlocked(staffId);
        objects.ActivateDeactivateObjects(hired);
        // Someone already hired needs no listener, as the objects are shown and nothing here hides
        // them again.
        if (!hired) staff->OnStaffUnlocked.Add(this, &StaffUnlockedObjectActivator::StaffUnlockedListener);
        return;
    }
    const std::vector<StaffSaveData>& saved = OfflineDataManager::Instance()->Part<StaffSaved>().staffDataList;
    if (anyStaffUnlocked) {
        objects.ActivateDeactivateObjects(std::ranges::any_of(saved, &StaffSaveData::isUnlocked));
        return;
    }
    const auto record = std::ranges::find(saved, staffId, &StaffSaveData::staffID);
    // A member without a record leaves the objects as OnCreate set them.
    if (record != saved.end()) objects.ActivateDeactivateObjects(record->isUnlocked);
}

void StaffUnlockedObjectActivator::StaffUnlockedListener(std::string id) {
    // With anyStaffUnlocked set, the first hire of any id passes this test.
    if (!anyStaffUnlocked && id != staffId) return;
    objects.ActivateDeactivateObjects(true);
    // One matching hire settles the matter, so the listener goes.
    if (const auto staff = StaffManager::Existing()) staff->OnStaffUnlocked.RemoveOwner(this);
}

}  // namespace pundo
