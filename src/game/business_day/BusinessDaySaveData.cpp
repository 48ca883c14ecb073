/*
 * Describes the records of the business day field by field, so that the engine's type system knows
 * them by name. The bills, products, weather and event schedule are small records gathered in
 * BusinessDaySaved, which is registered as a part of the slot record. BusinessManager reaches it
 * through save.Part<BusinessDaySaved>() when it loads and gathers the bills.
 */
#include "game/business_day/BusinessDaySaveData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void BusinessBillSaveData::Describe(Type<BusinessBillSaveData>& type) {
    type.Field("dayRegistered", &BusinessBillSaveData::dayRegistered);
    type.Field("billCost", &BusinessBillSaveData::billCost);
}

void BusinessProductData::Describe(Type<BusinessProductData>& type) {
    type.Field("itemID", &BusinessProductData::itemID);
    // The status is kept as a plain number, as are weatherType and lightSwitchState. Renumbering
    // one of those enums would change the meaning of games already saved.
    type.Field("productStatus", &BusinessProductData::productStatus);
    type.Field("currentPrice", &BusinessProductData::currentPrice);
    type.Field("hasDisplayOnStore", &BusinessProductData::hasDisplayOnStore);
}

void WeatherSaveData::Describe(Type<WeatherSaveData>& type) {
    type.Field("weatherType", &WeatherSaveData::weatherType);
    type.Field("currWeatherActiveDur", &WeatherSaveData::currWeatherActiveDur);
    type.Field("nextWeatherChangeCount", &WeatherSaveData::nextWeatherChangeCount);
}

void PlannedEventData::Describe(Type<PlannedEventData>& type) {
    type.Field("eventID", &PlannedEventData::eventID);
    // Month and day only, with no year.
    type.Field("month", &PlannedEventData::month);
    type.Field("date", &PlannedEventData::date);
}

void EventDayData::Describe(Type<EventDayData>& type) {
    type.Field("calendarVersionID", &EventDayData::calendarVersionID);
    type.Field("currentActiveEvent", &EventDayData::currentActiveEvent);
    type.Field("eventDayGapCounter", &EventDayData::eventDayGapCounter);
    type.Field("currentActiveEventDurationCounter", &EventDayData::currentActiveEventDurationCounter);
    type.Field("passedEventList", &EventDayData::passedEventList);
    type.Field("plannedEventDatas", &EventDayData::plannedEventDatas);
}

// The loan is not kept here: BusinessManager stores it in OfflineDataManager's own
// businessCurrentLoanPaidAmt. Stains and trash go to NuisancesSaved.
void BusinessDaySaved::Describe(Type<BusinessDaySaved>& type) {
    type.Field("businessStatsDailyDataList", &BusinessDaySaved::businessStatsDailyDataList);
    // Water and electricity bills share one record type, so only the list they stand in tells them
    // apart.
    type.Field("businessWaterBillList", &BusinessDaySaved::businessWaterBillList);
    type.Field("businessElecBillList", &BusinessDaySaved::businessElecBillList);
    type.Field("businessProductDataList", &BusinessDaySaved::businessProductDataList);
    type.Field("weatherSaveData", &BusinessDaySaved::weatherSaveData);
    type.Field("eventDaySaveData", &BusinessDaySaved::eventDaySaveData);
    type.Field("lightSwitchState", &BusinessDaySaved::lightSwitchState);
}

namespace {

// The variable exists so that its initialiser makes the registration before the game runs; nothing
// reads it.
[[maybe_unused]] const bool addedBusinessDaySaved = SlotParts::Add<BusinessDaySaved>();

}  // namespace

}  // namespace pundo
