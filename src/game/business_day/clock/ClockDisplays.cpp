/*
 * Keeps the clock displays in step with the time, the day and the shift. ClockFollower waits for
 * the game to be initialized and then calls Follow, in which each display adds its listeners and
 * draws the present state at once, without waiting for the next event. Disabling removes the
 * listeners again, and the next enabling starts over with Follow.
 */
#include "game/business_day/clock/ClockDisplays.h"

#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/Ledger.h"

namespace pundo {
namespace {

struct StatusLook {
    const char* textID;
    Color color;
};

// Any state other than the two tested counts as open, so the last stretch before closing still
// reads as open.
StatusLook LookOf(BusinessShiftStateEnum state) {
    if (state == BusinessShiftStateEnum::NotStarted) return {"status-text-not-open", {0.5f, 0.5f, 0.5f, 1}};
    if (state == BusinessShiftStateEnum::Finished) return {"status-text-close", {1, 0, 0, 1}};
    return {"status-text-open", kWhite};
}

// 21.5 is "21:30".
std::string FormatHour(float hour) {
    // Rounding down keeps the minutes below 60: 9.99 gives 0.99 * 60 = 59.4 and so "09:59".
    return fmt::format("{:02}:{:02}", FloorToInt(hour), FloorToInt((hour - std::floor(hour)) * 60));
}

}  // namespace

void ClockFollower::OnEnable() {
    if (!GameManager::HasInstance()) return;
    const auto start = [this] {
        const auto clock = DayNightManager::Existing();
        // The component may have been disabled during the wait. Following then would add listeners
        // after OnDisable had already run.
        if (clock && IsActiveAndEnabled()) Follow(*clock);
    };
    GameManager::WaitUntilInitialize({this, start});
}

// Covers the clock's events for all displays, whether or not one listens to them. A display that
// listens to anything other than the clock must remove that listener itself, as TimeDisplay does.
void ClockFollower::OnDisable() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    clock->timeChanged.RemoveOwner(this);
    clock->OnHourElapsed.RemoveOwner(this);
    for (Event<>* event : {&clock->OnChangeDay, &clock->OnDayStartEvent, &clock->OnNightStartEvent}) {
        event->RemoveOwner(this);
    }
}

void TimeAnalogClockDisplay::Describe(Type<TimeAnalogClockDisplay>& type) {
    type.Field("hourHand", &TimeAnalogClockDisplay::hourHand).Required();
    type.Field("midnightHourHandRot", &TimeAnalogClockDisplay::midnightHourHandRot);
}

void TimeAnalogClockDisplay::Follow(DayNightManager& clock) {
    clock.timeChanged.Add(this, &TimeAnalogClockDisplay::TurnHand);
    TurnHand();
}

void TimeAnalogClockDisplay::TurnHand() {
    // An hour is 15 degrees, subtracted from the midnight position: with midnight at 0, 6 o'clock
    // is 0 - 6 / 24 * 360 = -90.
    hourHand->SetLocalEuler({0, 0, midnightHourHandRot - DayNightManager::Instance()->timeOfDay / 24 * 360});
}

void TimeDisplay::Describe(Type<TimeDisplay>& type) {
    using Self = TimeDisplay;
    type.Field("text", &Self::text).Required();
    type.Field("dayText", &Self::dayText);
    type.Field("laundryShiftStateText", &Self::laundryShiftStateText);
    type.Field("warningClosePanel", &Self::warningClosePanel);
    type.Field("warningCloseText", &Self::warningCloseText);
    type.Field("readDailyReportNoticePanel", &Self::readDailyReportNoticePanel);
}

void TimeDisplay::Follow(DayNightManager& clock) {
    clock.timeChanged.Add(this, &TimeDisplay::ShowTime);
    clock.OnChangeDay.Add(this, &TimeDisplay::ShowDay);
    ShowTime();
    ShowDay();
    // The shift is followed only if a BusinessManager exists; the time and day are shown without
    // one.
    if (const auto business = BusinessManager::Existing()) {
        business->OnShiftStateChanged.Add(this, &TimeDisplay::ShowShift);
        ShowShift(business->ShiftState());
    }
}

void TimeDisplay::OnDisable() {
    ClockFollower::OnDisable();
    // This event belongs to the BusinessManager, so the base's OnDisable does not reach it.
    if (const auto business = BusinessManager::Existing()) business->OnShiftStateChanged.RemoveOwner(this);
}

void TimeDisplay::ShowTime() {
    text->SetRawText(FormatHour(DayNightManager::Instance()->timeOfDay));
}

void TimeDisplay::ShowDay() {
    if (dayText) dayText->SetStringIDText("day-text", {{"{value}", Ledger::Day()}});
}

// Both panels are set on each change, so leaving a state hides its panel: going from
// InProgressCloseToFinish to Finished turns the warning off and the report notice on. The closing
// time is the hour at which night starts, and is written even while the warning is hidden.
void TimeDisplay::ShowShift(BusinessShiftStateEnum state) {
    if (laundryShiftStateText) {
        const StatusLook look = LookOf(state);
        laundryShiftStateText->SetStringID(look.textID).SetColor(look.color);
    }
    const std::string closingTime = FormatHour(DayNightManager::Instance()->nightStartsDayEnds);
    SetAllActive(warningClosePanel, state == BusinessShiftStateEnum::InProgressCloseToFinish);
    for (const auto& warning : warningCloseText) warning->SetStringIDText("warning-status", {{"{value}", closingTime}});
    SetAllActive(readDailyReportNoticePanel, state == BusinessShiftStateEnum::Finished);
}

void TimeUI::Describe(Type<TimeUI>& type) {
    type.Field("timeText", &TimeUI::timeText).Required();
    type.Field("dayText", &TimeUI::dayText).Required();
}

void TimeUI::Follow(DayNightManager& clock) {
    clock.OnChangeDay.Add(this, &TimeUI::Refresh);
    clock.timeChanged.Add(this, &TimeUI::Refresh);
    Refresh();
}

void TimeUI::Refresh() {
    const auto clock = DayNightManager::Instance();
    // The name of the day's enumerator serves as the text's ID, so renaming one means renaming its
    // text as well.
    dayText->SetStringID(EnumName(clock->GetDayID()));
    if (clock->IsNight()) {
        timeText->SetStringID("ui-time-display-night-time");
    } else {
        timeText->SetRawText(FormatHour(clock->timeOfDay));
    }
}

}  // namespace pundo
