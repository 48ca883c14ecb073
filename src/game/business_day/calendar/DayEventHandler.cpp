/*
 * Lays the year's special days over a plan with an entry for each date, and follows the calendar
 * to know which event is active. Initialize keeps a loaded plan if its version matches and
 * otherwise draws a new one, then listens to the calendar; a new year draws the plan again.
 * Drawing clears the plan, then PlanMonth picks the first dates and Mark writes IDs into the
 * entries. OnDayChange looks up the day's ID among the current month's events, which OnMonthChange
 * replaces.
 */
#include "game/business_day/calendar/DayEventHandler.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/business_day/calendar/CalendarSystem.h"
#include "game/business_day/calendar/EventData.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void DayEventHandler::Describe(Type<DayEventHandler>& type) {
    type.Field("calendaryVersionID", &DayEventHandler::calendaryVersionID);
    type.Field("annualEventsData", &DayEventHandler::annualEventsData).Required();
}

void DayEventHandler::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &DayEventHandler::Initialize});
}

void DayEventHandler::Initialize() {
    const auto calendar = CalendarSystem::Instance();
    if (plannedEvents.empty() || calendarVersionID != calendaryVersionID) SchaduleEventForThisYear();
    if (!currentMonthlyEventData) currentMonthlyEventData = FindEventForThisMonth(calendar->CurrentMonth());

    // The listeners come last, when the plan is in place and the month's events have been looked
    // up; OnDayChange does nothing without the latter.
    calendar->onEnterSpecificDate.Add(this, &DayEventHandler::OnDayChange);
    calendar->onEnterSpecificMonth.Add(this, &DayEventHandler::OnMonthChange);
    calendar->onYearChange.Add(this, &DayEventHandler::SchaduleEventForThisYear);
}

void DayEventHandler::SchaduleEventForThisYear() {
    ResetEventShadule();
    for (int month = 1; month <= CalendarSystem::Instance()->MonthCount(); ++month) {
        if (const auto data = FindEventForThisMonth(month)) PlanMonth(month, *data);
    }
    // Saving waits until the last month is planned, so that Save returns the whole plan.
    OfflineDataManager::Instance()->SaveAllData();
}

void DayEventHandler::ResetEventShadule() {
    const auto calendar = CalendarSystem::Instance();
    plannedEvents.clear();
    for (int month = 1; month <= calendar->MonthCount(); ++month) {
        for (int date = 1; date <= calendar->GetTotalDayThisMonth(month); ++date) {
            plannedEvents.push_back({"", month, date});
        }
    }
}

// The fixed events go first, so that the others settle around them.
void DayEventHandler::PlanMonth(int month, const MonthlyEventData& data) {
    for (const bool fixed : {true, false}) {
        for (const auto& event : data.events) {
            if (event->isSpecificDate != fixed) continue;
            // Drawn anew for each event. An event without a fixed date needs a free run that holds
            // its gap as well as its own days.
            const int gap = data.GetDayGap();
            const int firstDate =
                fixed ? event->startDate : CheckForAvailableDateForEvent(month, event->duration + gap);
            // 0 is a fixed event with no date, or a month with no free run long enough. Such an
            // event is left out of this year's plan.
            if (firstDate != 0) Mark(*event, month, firstDate, gap);
        }
    }
}

// With duration 3 and gap 2 from date 5, dates 5 to 7 get the event's ID, and 8 and 9 the gap's.
// Dates past the month's end have no entry and are skipped, so days never spill into the next
// month. Marks that are already there are overwritten.
void DayEventHandler::Mark(const EventData& event, int month, int firstDate, int gap) {
    for (int day = 0; day < event.duration + gap; ++day) {
        if (PlannedEventData* entry = GetEventForThisDate(month, firstDate + day)) {
            entry->eventID = day < event.duration ? event.eventID : gapDayEventID;
        }
    }
}

PlannedEventData* DayEventHandler::GetEventForThisDate(int month, int date) {
    return FindIf(plannedEvents, [&](const auto& entry) { return entry.month == month && entry.date == date; });
}

std::vector<PlannedEventData> DayEventHandler::GetEventsForThisMonth(int month) const {
    std::vector<PlannedEventData> days;
    for (const PlannedEventData& entry : plannedEvents) {
        if (entry.month == month) days.push_back(entry);
    }
    return days;
}

int DayEventHandler::CheckForAvailableDateForEvent(int month, int duration) const {
    std::vector<PlannedEventData> days = GetEventsForThisMonth(month);
    // search_n looks at neighbours in the vector, so sorting by date makes a run of elements a run
    // of days. If dates 1 to 9 are taken and 5 days are needed, the result is 10. Without such a
    // run the window begins at the end, which gives 0.
    std::ranges::sort(days, {}, &PlannedEventData::date);
    const auto window = std::ranges::search_n(days, duration, "", {}, &PlannedEventData::eventID);
    return window.begin() == days.end() ? 0 : window.begin()->date;
}

Ref<MonthlyEventData> DayEventHandler::FindEventForThisMonth(int month) const {
    const auto& months = annualEventsData->monthlyEventDatas;
    // Month 1 is index 0. A month outside the list gives null, as does an empty place in it.
    return HasIndex(months, month - 1) ? months.at(month - 1) : nullptr;
}

Ref<ComicEvent> DayEventHandler::GetComicEvent(std::string_view eventID) const {
    return currentMonthlyEventData ? currentMonthlyEventData->GetComicEvent(eventID) : nullptr;
}

Ref<ComicEvent> DayEventHandler::GetComicEvent(std::string_view eventID, int month) const {
    const auto data = FindEventForThisMonth(month);
    return data ? data->GetComicEvent(eventID) : nullptr;
}

std::vector<Ref<ComicEvent>> DayEventHandler::GetComicEventThisMonth(int month) const {
    std::vector<Ref<ComicEvent>> events;
    if (const auto data = FindEventForThisMonth(month)) {
        for (const auto& event : data->events) events.push_back(event.As<ComicEvent>());
    }
    return events;
}

void DayEventHandler::OnDayChange(int date) {
    if (!currentMonthlyEventData) return;
    // At a month's end the date is one past the last while the calendar still holds the old month,
    // so no entry is found and activeEvent becomes null.
    const PlannedEventData* today = GetEventForThisDate(CalendarSystem::Instance()->CurrentMonth(), date);
    activeEvent = today && !Contains(thisMonthPassedEvent, today->eventID) ? GetComicEvent(today->eventID) : nullptr;

    // An event has passed once another, or none, takes its place. From then until the month
    // changes, the Contains test above keeps its ID from becoming active again.
    if (lastActiveEvent && lastActiveEvent != activeEvent) thisMonthPassedEvent.push_back(lastActiveEvent->eventID);
    if (activeEvent) lastActiveEvent = activeEvent;
}

void DayEventHandler::OnMonthChange(int month) {
    thisMonthPassedEvent.clear();
    currentMonthlyEventData = FindEventForThisMonth(month);
}

EventDayData DayEventHandler::Save() const {
    // Writes the version set in the data, not the one that was loaded, so a plan that Initialize
    // has redrawn for a new version is kept at the next load.
    return {.calendarVersionID = calendaryVersionID,
            .currentActiveEvent = activeEvent ? activeEvent->eventID : "",
            .eventDayGapCounter = eventDayGapCounter,
            .currentActiveEventDurationCounter = activeEventDurationCounter,
            .passedEventList = thisMonthPassedEvent,
            .plannedEventDatas = plannedEvents};
}

void DayEventHandler::Load(const EventDayData& saved) {
    // The saved event's ID is looked up among this month's events, so the calendar's month must be
    // loaded before this runs, and this line must come before GetComicEvent.
    currentMonthlyEventData = FindEventForThisMonth(CalendarSystem::Instance()->CurrentMonth());
    if (!currentMonthlyEventData) return;

    calendarVersionID = saved.calendarVersionID;
    activeEvent = GetComicEvent(saved.currentActiveEvent);
    eventDayGapCounter = std::max(saved.eventDayGapCounter, 0);
    activeEventDurationCounter = std::max(saved.currentActiveEventDurationCounter, 0);
    thisMonthPassedEvent = saved.passedEventList;
    plannedEvents = saved.plannedEventDatas;
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "special-days",
    .load =
        [](OfflineDataManager& save) {
            if (const auto specialDays = DayEventHandler::Existing())
                specialDays->Load(save.Part<BusinessDaySaved>().eventDaySaveData);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto specialDays = DayEventHandler::Existing())
                save.Part<BusinessDaySaved>().eventDaySaveData = specialDays->Save();
        },
});

}  // namespace

}  // namespace pundo
