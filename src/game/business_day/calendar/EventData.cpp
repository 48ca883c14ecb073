/*
 * Holds the special days as data: a year is a list of months, and a month is a list of events with
 * a range for the gap after each. The planner draws gaps and looks events up by ID here.
 */
#include "game/business_day/calendar/EventData.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"

namespace pundo {

// eventID is not among the fields because OnLoaded takes it from the asset's name. Saved plans
// refer to events by that ID, so renaming an asset cuts their link to it.
void EventData::Describe(Type<EventData>& type) {
    type.Field("eventNameStringID", &EventData::eventNameStringID).Names("text");
    type.Field("eventDescStringID", &EventData::eventDescStringID).Names("text");
    type.Field("eventIcon", &EventData::eventIcon);
    type.Field("iconColor", &EventData::iconColor);
    type.Field("duration", &EventData::duration);
    type.Field("isSpecificDate", &EventData::isSpecificDate);
    type.Field("startDate", &EventData::startDate);
}

void ComicEvent::Describe(Type<ComicEvent>& type) {
    type.Base<EventData>();
    type.Field("marketPriceMultiplier", &ComicEvent::marketPriceMultiplier);
}

void MonthlyEventData::Describe(Type<MonthlyEventData>& type) {
    type.Field("events", &MonthlyEventData::events);
    type.Field("minDayGap", &MonthlyEventData::minDayGap);
    type.Field("maxDayGap", &MonthlyEventData::maxDayGap);
}

int MonthlyEventData::GetDayGap() const {
    // Each call draws again, so two events of one month can get different gaps.
    return Random::Int(minDayGap, maxDayGap + 1);
}

// Finds events with a fixed date only, and by their first day, not the days that follow. If two
// begin on the same date, the first in the list is taken; null if there is none.
Ref<ComicEvent> MonthlyEventData::GetComicEvent(int date) const {
    const auto* found =
        FindIf(events, [&](const auto& event) { return event->isSpecificDate && event->startDate == date; });
    return found ? found->As<ComicEvent>() : nullptr;
}

Ref<ComicEvent> MonthlyEventData::GetComicEvent(std::string_view id) const {
    const auto* found = FindIf(events, [&](const auto& event) { return event->eventID == id; });
    return found ? found->As<ComicEvent>() : nullptr;
}

void AnnualEventData::Describe(Type<AnnualEventData>& type) {
    type.Field("monthlyEventDatas", &AnnualEventData::monthlyEventDatas);
}

}  // namespace pundo
