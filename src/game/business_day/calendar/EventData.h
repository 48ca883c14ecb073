#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"

namespace pundo {

// A special day, or several in a row. It is shown on the calendar and changes nothing in play.
class EventData : public Asset {
public:
    static void Describe(Type<EventData>& type);

    std::string eventID;  // the asset's name
    std::string eventNameStringID;
    std::string eventDescStringID;
    Sprite eventIcon;
    Color iconColor;
    int duration = 1;             // days
    bool isSpecificDate = false;  // otherwise it takes the month's first free days
    int startDate = 0;            // 0 is none

private:
    void OnLoaded() override { eventID = Name(); }
};

// The kind of special day that the calendar shows.
class ComicEvent : public EventData {
public:
    static void Describe(Type<ComicEvent>& type);

    float marketPriceMultiplier = 1;  // times the market's plain prices
};

// The special days of one month, and how many quiet days follow each.
class MonthlyEventData : public Asset {
public:
    static void Describe(Type<MonthlyEventData>& type);

    int GetDayGap() const;
    // The event that is fixed to begin on that date.
    Ref<ComicEvent> GetComicEvent(int date) const;
    Ref<ComicEvent> GetComicEvent(std::string_view id) const;

    std::vector<Ref<EventData>> events;

private:
    int minDayGap = 0;  // days
    int maxDayGap = 0;  // days
};

// The special days of the year.
class AnnualEventData : public Asset {
public:
    static void Describe(Type<AnnualEventData>& type);

    std::vector<Ref<MonthlyEventData>> monthlyEventDatas;  // from January; a month may have none
};

}  // namespace pundo
