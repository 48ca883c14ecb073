/*
 * Shows one month as a grid of day cells and describes the event of the selected day. OpenMenu and
 * TurnPage both go through SetSelectedMonth, which works out the first column, has FillGrid set up
 * the cells and then selects a day; a press on a cell enters at Select. The cells are reused from
 * page to page, so what a cell shows belongs to the page last filled. InteractCalendar opens the
 * screen from the world.
 */
#include "game/business_day/calendar/UICalendar.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/calendar/CalendarDayButton.h"
#include "game/business_day/calendar/CalendarSystem.h"
#include "game/business_day/calendar/DayEventHandler.h"
#include "game/business_day/calendar/EventData.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {
namespace {

constexpr int kDaysPerWeek = 7;
// Month 1 begins in the third column. The offset counts days from the start of the year, so this
// holds in each year.
constexpr int firstMonthStartOffset = 2;

}  // namespace

void UICalendar::Describe(Type<UICalendar>& type) {
    using Self = UICalendar;
    type.Base<AnimatedScreen>();
    type.Field("dayButtons", &Self::dayButtons);
    type.Field("eventDayImage", &Self::eventDayImage).Required();
    type.Field("noEventIcon", &Self::noEventIcon).Required();
    type.Field("eventDayDetailIcon", &Self::eventDayDetailIcon).Required();
    type.Field("eventDayName", &Self::eventDayName).Required();
    type.Field("eventDayDecs", &Self::eventDayDecs).Required();
    type.Field("monthName", &Self::monthName).Required();
    type.Field("eventDayDetailDate", &Self::eventDayDetailDate).Required();
    type.Operation("TurnPage", &Self::TurnPage);
}

void UICalendar::OpenMenu() {
    AnimatedScreen::OpenMenu();
    if (const auto calendar = CalendarSystem::Existing()) {
        SetSelectedMonth(calendar->CurrentMonth(), calendar->CurrentDate());
    }
}

void UICalendar::TurnPage(int steps) {
    SetSelectedMonth(CalendarSystem::Instance()->MonthAfter(currentSelectedMonth, steps), 1);
}

// The title is set before Select, because ShowDetail takes the month's text from it. If month 1
// has 31 days, month 2 gets the offset (2 + 31) % 7 = 5, so its day 1 is the cell at index 5.
void UICalendar::SetSelectedMonth(int month, int day) {
    const auto calendar = CalendarSystem::Instance();
    currentSelectedMonth = month;
    // The old selection belongs to the page being replaced. Clearing it leaves Select no earlier
    // cell to unselect.
    currentSelectedButton = nullptr;
    // Each month begins in the column after the one in which the last ended.
    startDayOffset = (firstMonthStartOffset + calendar->DaysBefore(month)) % kDaysPerWeek;
    monthName->SetStringID(calendar->GetMonth(month).monthNameStringID);
    FillGrid();
    Select(dayButtons.at(startDayOffset + day - 1));
}

void UICalendar::FillGrid() {
    const auto calendar = CalendarSystem::Instance();
    const auto plan = DayEventHandler::Instance();
    const int month = currentSelectedMonth;
    const int length = calendar->GetTotalDayThisMonth(month);
    const int lengthBefore = calendar->GetTotalDayThisMonth(calendar->MonthAfter(month, -1));

    // The loop adds 1 before use, so with an offset of 5 the first cell has date -4. After a month
    // of 31 days that shows as 31 - 4 = 27, and the five leading cells run from 27 to 31. In a
    // month of 28 days, date 29 shows as 1.
    int date = -startDayOffset;
    for (const Ref<CalendarDayButton>& cell : dayButtons) {
        ++date;
        // The cells outlive the page, so without this a press would run Select once for each time
        // the grid had been filled.
        cell->button->onClick.RemoveAll();
        cell->button->onClick.Add(this, [this, cell] { Select(cell); });
        cell->ResetButton();
        if (date < 1 || date > length) {
            cell->SetDay(date < 1 ? lengthBefore + date : date - length, false, false);
            continue;
        }
        cell->SetDay(date, month == calendar->CurrentMonth() && date == calendar->CurrentDate(), true);
        if (const auto* entry = plan->GetEventForThisDate(month, date)) {
            // The month is passed along because the page may show another than the current one,
            // which the shorter GetComicEvent would search.
            cell->SetEvent(plan->GetComicEvent(entry->eventID, month));
        }
    }
}

void UICalendar::Select(Ref<CalendarDayButton> day) {
    // Unselecting comes first, so that pressing the selected cell again leaves it selected.
    if (currentSelectedButton) currentSelectedButton->SetSelected(false);
    currentSelectedButton = day;
    day->SetSelected(true);
    ShowDetail(*day);
}

void UICalendar::ShowDetail(const CalendarDayButton& day) {
    const Ref<ComicEvent> event = day.EventDayData;
    eventDayDetailDate->SetStringIDText(monthName->StringID(), {}, fmt::format("{} ", day.Date));
    eventDayDetailIcon->SetActive(static_cast<bool>(event));
    noEventIcon->SetActive(!event);
    eventDayName->SetStringID(event ? event->eventNameStringID : "ui-calendar-event-no-event");
    eventDayDecs->SetStringID(event ? event->eventDescStringID : "ui-calendar-event-no-event-desc");
    // Without an event the picture keeps its last sprite and colour; noEventIcon is shown and
    // eventDayDetailIcon hidden.
    if (!event) return;
    eventDayImage->SetSprite(event->eventIcon);
    eventDayImage->SetColor(event->iconColor);
}

void InteractCalendar::Describe(Type<InteractCalendar>& type) {
    type.Base<TriggerEventBaseClass>();
}

void InteractCalendar::Execute() {
    TriggerEventBaseClass::Execute();
    GameUIScreensManager::Instance()->OpenCalendarScreen();
}

void ComicInfoEntry::Describe(Type<ComicInfoEntry>& type) {
    type.Field("comicIcon", &ComicInfoEntry::comicIcon).Required();
    type.Field("comicTitle", &ComicInfoEntry::comicTitle).Required();
}

// Marks the entry as used until ResetEntry puts the placeholder back; IsUsed reports which of the
// two came last.
void ComicInfoEntry::SetupEntry(Sprite icon, const std::string& titleStringID) {
    comicIcon->SetSprite(std::move(icon));
    comicTitle->SetStringID(titleStringID);
    isUsed = true;
}

void ComicInfoEntry::ResetEntry() {
    comicIcon->SetSprite({});
    comicTitle->SetRawText("NO COMIC");
    isUsed = false;
}

}  // namespace pundo
