#pragma once

#include "game/business_day/BusinessDaySaveData.h"
#include "game/framework/Singleton.h"

namespace pundo {

class AnnualEventData;
class ComicEvent;
class EventData;
class MonthlyEventData;

// Draws the year's plan of special days, and knows which one it is today.
class DayEventHandler : public SceneInstance<DayEventHandler> {
public:
    static constexpr const char* gapDayEventID = "event-day-gap";

    static void Describe(Type<DayEventHandler>& type);

    // It saves the game, if that is allowed.
    void SchaduleEventForThisYear();
    // Makes every day of the year free.
    void ResetEventShadule();

    // Null for a date that the plan lacks. The pointer lasts until the plan is drawn again.
    PlannedEventData* GetEventForThisDate(int month, int date);
    std::vector<PlannedEventData> GetEventsForThisMonth(int month) const;
    // The first date from which that many days of the month are free, or 0.
    int CheckForAvailableDateForEvent(int month, int duration) const;

    Ref<MonthlyEventData> FindEventForThisMonth(int month) const;
    Ref<ComicEvent> GetComicEvent(std::string_view eventID) const;  // of the current month
    Ref<ComicEvent> GetComicEvent(std::string_view eventID, int month) const;
    std::vector<Ref<ComicEvent>> GetComicEventThisMonth(int month) const;

    EventDayData Save() const;
    // After the calendar's own.
    void Load(const EventDayData& saved);

private:
    void OnFirstFrame() override;
    void Initialize();
    void PlanMonth(int month, const MonthlyEventData& data);
    void Mark(const EventData& event, int month, int firstDate, int gap);
    void OnDayChange(int date);
    void OnMonthChange(int month);

    std::string calendaryVersionID;  // change it to have saved plans drawn again
    Ref<AnnualEventData> annualEventsData;

    std::string calendarVersionID;  // of the saved plan
    std::vector<PlannedEventData> plannedEvents;
    Ref<MonthlyEventData> currentMonthlyEventData;
    Ref<ComicEvent> activeEvent;
    Ref<ComicEvent> lastActiveEvent;
    std::vector<std::string> thisMonthPassedEvent;
    int eventDayGapCounter = 0;          // these two only pass through, from one save to the next
    int activeEventDurationCounter = 0;  // days
};

}  // namespace pundo
