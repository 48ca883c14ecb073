/*
 * Keeps the current month and date and tells listeners as they change. OnDayChange moves the date
 * on by one day, and each announcement raises a plain event first and then one that carries the
 * number. Load sets both values without raising anything, while OnFirstFrame announces whatever
 * month and date hold at that moment.
 */
#include "game/business_day/calendar/CalendarSystem.h"

#include <tuple>
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

#include "engine/data/Type.h"

namespace pundo {

void Month::Describe(Type<Month>& type) {
    type.Field("month", &Month::month);
    type.Field("totalDays", &Month::totalDays);
    type.Field("monthNameStringID", &Month::monthNameStringID).Names("text");
}

void CalendarSystem::Describe(Type<CalendarSystem>& type) {
    using Self = CalendarSystem;
    type.Field("months", &Self::months);
    type.Field("onDayChange", &Self::onDayChange);
    type.Field("onMonthChange", &Self::onMonthChange);
    type.Field("onYearChange", &Self::onYearChange);
    type.Field("onEnterSpecificDate", &Self::onEnterSpecificDate);
    type.Field("onEnterSpecificMonth", &Self::onEnterSpecificMonth);
}

void CalendarSystem::OnFirstFrame() {
    AnnounceMonth();
    AnnounceDate();
}

// The date goes out before the month turns, so its listeners still read the old month: after day
// 31 of a 31-day month 1 they get 32, and then month 2 is announced.
void CalendarSystem::OnDayChange() {
    ++currentDate;
    AnnounceDate();
    if (currentDate <= GetTotalDayThisMonth(currentMonth)) return;

    currentDate = STARTING_DATE;
    currentMonth = MonthAfter(currentMonth, 1);
    if (currentMonth == STARTING_MONTH) onYearChange.Raise();
    AnnounceMonth();
}

void CalendarSystem::AnnounceDate() {
    onDayChange.Raise();
    onEnterSpecificDate.Raise(currentDate);
}

void CalendarSystem::AnnounceMonth() {
    onMonthChange.Raise();
    onEnterSpecificMonth.Raise(currentMonth);
}

int CalendarSystem::MonthAfter(int month, int steps) const {
    // The added MonthCount() keeps a step back from going negative: with 12 months, month 1 and -1
    // give (0 + 12 - 1) % 12 + 1 = 12.
    return (month - 1 + MonthCount() + steps) % MonthCount() + 1;
}

// Month 1 gives 0. TotalDay passes one more than the last month, and the loop stops before looking
// that one up.
int CalendarSystem::DaysBefore(int month) const {
    int days = 0;
    for (int earlier = 1; earlier < month; ++earlier) days += GetTotalDayThisMonth(earlier);
    return days;
}

void CalendarSystem::Load(int month, int date) {
    // The month is settled first, because its length limits the date: 31 in a 30-day month becomes
    // 1.
    currentMonth = month >= 1 && month <= MonthCount() ? month : STARTING_MONTH;
    currentDate = date >= 1 && date <= GetTotalDayThisMonth(currentMonth) ? date : STARTING_DATE;
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "calendar",
    .load =
        [](OfflineDataManager& save) {
            if (const auto calendar = CalendarSystem::Existing()) calendar->Load(save.currentMonth, save.currentDate);
        },
    .gather =
        [](OfflineDataManager& save) {
            if (auto calendar = CalendarSystem::Existing())
                std::tie(save.currentMonth, save.currentDate) = calendar->Save();
        },
});

}  // namespace

}  // namespace pundo
