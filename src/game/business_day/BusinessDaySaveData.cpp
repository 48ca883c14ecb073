#include "game/business_day/BusinessDaySaveData.h"

namespace pundo {

void BusinessStatSaveData::Describe(Type<BusinessStatSaveData>& type) {
    type.Field("type", &BusinessStatSaveData::type);
    type.Field("value", &BusinessStatSaveData::value);
}

void BusinessBillSaveData::Describe(Type<BusinessBillSaveData>& type) {
    type.Field("dayRegistered", &BusinessBillSaveData::dayRegistered);
    type.Field("billCost", &BusinessBillSaveData::billCost);
}

void BusinessProductData::Describe(Type<BusinessProductData>& type) {
    type.Field("itemID", &BusinessProductData::itemID);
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

}  // namespace pundo
