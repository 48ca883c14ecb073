/*
 * Gives each saved record its Type description, pairing a string with a member pointer for every
 * field it holds. The Describe functions are independent of one another and share no state, so
 * their order here carries no meaning. A field added to a record needs its own line here,
 * otherwise the Type is told nothing about it.
 */
#include "game/save/records/WorkingRecords.h"

namespace pundo {

// The strings are separate from the C++ member names. Renaming a member leaves its string
// unchanged, and changing the string changes the name the Type receives.
void Quest_Data::Describe(Type<Quest_Data>& type) {
    type.Field("questID", &Quest_Data::questID);
    type.Field("currProgress", &Quest_Data::currProgress);
    type.Field("isClaimed", &Quest_Data::isClaimed);
}

// This record uses id, progress and claimed where Quest_Data uses questID, currProgress and
// isClaimed, so the two descriptions are not interchangeable.
void SaveAchievementData::Describe(Type<SaveAchievementData>& type) {
    type.Field("id", &SaveAchievementData::id);
    type.Field("progress", &SaveAchievementData::progress);
    type.Field("claimed", &SaveAchievementData::claimed);
}

void GenericFloatWithIdSaveData::Describe(Type<GenericFloatWithIdSaveData>& type) {
    type.Field("floatId", &GenericFloatWithIdSaveData::floatId);
    type.Field("floatValue", &GenericFloatWithIdSaveData::floatValue);
}

void BusinessStatSaveData::Describe(Type<BusinessStatSaveData>& type) {
    // This field is an enum, while the value beside it is a float whatever the statistic.
    type.Field("type", &BusinessStatSaveData::type);
    type.Field("value", &BusinessStatSaveData::value);
}

void CooldownSaveData::Describe(Type<CooldownSaveData>& type) {
    type.Field("cooldownID", &CooldownSaveData::cooldownID);
    type.Field("timer", &CooldownSaveData::timer);
}

void LandSaveData::Describe(Type<LandSaveData>& type) {
    type.Field("landID", &LandSaveData::landID);
    type.Field("currentDuration", &LandSaveData::currentDuration);
    type.Field("currentHumidity", &LandSaveData::currentHumidity);
    type.Field("seedItemID", &LandSaveData::seedItemID);
    type.Field("plantKind", &LandSaveData::plantKind);
    type.Field("isWatered", &LandSaveData::isWatered);
}

void PaintableSurfaceSaveData::Describe(Type<PaintableSurfaceSaveData>& type) {
    type.Field("surfaceID", &PaintableSurfaceSaveData::surfaceID);
    type.Field("appliedPaintID", &PaintableSurfaceSaveData::appliedPaintID);
}

void RandomizedRedeemCodeSaveData::Describe(Type<RandomizedRedeemCodeSaveData>& type) {
    type.Field("rewardID", &RandomizedRedeemCodeSaveData::rewardID);
    type.Field("randomizedRedeemCode", &RandomizedRedeemCodeSaveData::randomizedRedeemCode);
}

void DemolishObjectSaveData::Describe(Type<DemolishObjectSaveData>& type) {
    type.Field("objectID", &DemolishObjectSaveData::objectID);
    type.Field("currHit", &DemolishObjectSaveData::currHit);
}

void GenericThrowableSystemSaveData::Describe(Type<GenericThrowableSystemSaveData>& type) {
    type.Field("throwableSystemID", &GenericThrowableSystemSaveData::throwableSystemID);
    // The one list among these records: its entries carry no item id, so a count is known by its
    // position alone.
    type.Field("requiredItemsThrownAmount", &GenericThrowableSystemSaveData::requiredItemsThrownAmount);
}

void EventGroupTimerData::Describe(Type<EventGroupTimerData>& type) {
    type.Field("eventGroupID", &EventGroupTimerData::eventGroupID);
    type.Field("timer", &EventGroupTimerData::timer);
}

}  // namespace pundo
