/*
 * Names the fields of the staff's saved state for the type system and adds StaffSaved to the parts
 * of a slot record.
 */
#include "game/staff/StaffSaveData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

// Each quoted name stands apart from the member it points at, so renaming only the C++ member
// leaves the described name unchanged.
void StaffSaveData::Describe(Type<StaffSaveData>& type) {
    type.Field("staffID", &StaffSaveData::staffID);
    type.Field("isUnlocked", &StaffSaveData::isUnlocked);
    type.Field("remainingDur", &StaffSaveData::remainingDur);
    type.Field("isUpgraded", &StaffSaveData::isUpgraded);
    type.Field("basicUpgradeLvl", &StaffSaveData::basicUpgradeLvl);
    type.Field("isAutoPay", &StaffSaveData::isAutoPay);
}

void StaffDrinkInventoryData::Describe(Type<StaffDrinkInventoryData>& type) {
    type.Field("itemID", &StaffDrinkInventoryData::itemID);
    type.Field("count", &StaffDrinkInventoryData::count);
}

void StaffSaved::Describe(Type<StaffSaved>& type) {
    type.Field("staffDataList", &StaffSaved::staffDataList);
    type.Field("staffDrinkInventoryDataList", &StaffSaved::staffDrinkInventoryDataList);
}

namespace {

// Initialised for its side effect: Add runs during static initialisation, and the stored flag is
// not read.
[[maybe_unused]] const bool addedStaffSaved = SlotParts::Add<StaffSaved>();

}  // namespace

}  // namespace pundo
