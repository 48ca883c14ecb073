#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"

namespace pundo {

enum class MonthID { January, February, March, April, May, June, July, August, September, October, November, December };

// One month of the game's year.
struct Month {
    static void Describe(Type<Month>& type);

    MonthID month = MonthID::January;
    int totalDays = 0;  // days
    std::string monthNameStringID;
};

// The date, which moves on with the business day. Months and dates count from 1.
class CalendarSystem : public SceneInstance<CalendarSystem> {
public:
    static constexpr int STARTING_MONTH = 1;  // month, 1 to 12
    static constexpr int STARTING_DATE = 1;   // day of the month

    static void Describe(Type<CalendarSystem>& type);

    void OnDayChange();

    int CurrentMonth() const { return currentMonth; }
    int CurrentDate() const { return currentDate; }
    MonthID CurrentMonthID() const { return GetMonth(currentMonth).month; }
    const Month& GetMonth(int month) const { return months.at(month - 1); }
    int GetTotalDayThisMonth(int month) const { return GetMonth(month).totalDays; }
    int MonthCount() const { return static_cast<int>(months.size()); }
    // The month that many later, or earlier, round the turn of the year.
    int MonthAfter(int month, int steps) const;
    int DaysBefore(int month) const;
    int TotalDay() const { return DaysBefore(MonthCount() + 1); }

    // Month and date. Either one that is out of range loads as its starting value.
    std::pair<int, int> Save() const { return {currentMonth, currentDate}; }
    void Load(int month, int date);

    Event<> onDayChange;
    Event<> onMonthChange;
    Event<> onYearChange;
    Event<int> onEnterSpecificDate;  // at a month's end it carries the date after the last, and never 1
    Event<int> onEnterSpecificMonth;

private:
    void OnFirstFrame() override;
    void AnnounceDate();
    void AnnounceMonth();

    std::vector<Month> months;
    int currentMonth = STARTING_MONTH;  // month, 1 to 12
    int currentDate = STARTING_DATE;    // day of the month
};

}  // namespace pundo
