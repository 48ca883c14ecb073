#pragma once

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "game/save/records/WorkingRecords.h"

namespace pundo {

// One unpaid bill.
struct BusinessBillSaveData {
    static void Describe(Type<BusinessBillSaveData>& type);

    int dayRegistered = 0;  // a day number
    float billCost = 0;     // Lp
};

// One product of the menu, with its price.
struct BusinessProductData {
    static void Describe(Type<BusinessProductData>& type);

    std::string itemID;
    int productStatus = 0;   // a ProductStatus
    float currentPrice = 0;  // Lp
    bool hasDisplayOnStore = false;
};

// The weather and how long it lasts.
struct WeatherSaveData {
    static void Describe(Type<WeatherSaveData>& type);

    int weatherType = 0;             // a WeatherType
    int currWeatherActiveDur = 0;    // days so far
    int nextWeatherChangeCount = 0;  // days in all
};

// What is planned for one calendar day.
struct PlannedEventData {
    static void Describe(Type<PlannedEventData>& type);

    std::string eventID;  // empty for a free day
    int month = 0;        // month, 1 to 12
    int date = 0;         // day of the month
};

// The schedule of special days.
struct EventDayData {
    static void Describe(Type<EventDayData>& type);

    std::string calendarVersionID;
    std::string currentActiveEvent;
    int eventDayGapCounter = 0;                 // days, as is the active event's
    int currentActiveEventDurationCounter = 0;  // days
    std::vector<std::string> passedEventList;
    std::vector<PlannedEventData> plannedEventDatas;
};

// The business day's part of the slot record: the day's statistics, the bills, the products, the weather, the
// calendar's special days and the lights.
struct BusinessDaySaved {
    static void Describe(Type<BusinessDaySaved>& type);

    std::vector<BusinessStatSaveData> businessStatsDailyDataList;
    std::vector<BusinessBillSaveData> businessWaterBillList;
    std::vector<BusinessBillSaveData> businessElecBillList;
    std::vector<BusinessProductData> businessProductDataList;
    WeatherSaveData weatherSaveData;
    EventDayData eventDaySaveData;
    int lightSwitchState = 0;  // a LightSwitchStateEnum
};

}  // namespace pundo
