/*
 * Raises events that tell whether the current business day is one of the chosen days. It checks
 * once after the game has initialised and again whenever DayNightManager reports a new day.
 */
#include "game/business_day/shift/BusinessDayCountEvent.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"

namespace pundo {

void BusinessDayCountEvent::Describe(Type<BusinessDayCountEvent>& type) {
    using Self = BusinessDayCountEvent;
    type.Field("whitelistDays", &Self::whitelistDays);
    type.Field("blackistDays", &Self::blackistDays);
    type.Field("daysMultipleOf", &Self::daysMultipleOf);
    type.Field("onDayOn", &Self::onDayOn);
    type.Field("onDayOff", &Self::onDayOff);
    type.Field("onDay", &Self::onDay);
}

void BusinessDayCountEvent::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &BusinessDayCountEvent::Initialize});
}

void BusinessDayCountEvent::Initialize() {
    DayNightManager::Instance()->OnChangeDay.Add(this, &BusinessDayCountEvent::CheckCurrentDay);
    // The day already running brings no change event, so it is checked here.
    CheckCurrentDay();
}

bool BusinessDayCountEvent::IsOnDay(int day) const {
    if (Contains(whitelistDays, day)) return true;
    // The whitelist has been tried first and so beats both of these. Day 0 is ruled out because it
    // would be a multiple of any number.
    if (day == 0 || Contains(blackistDays, day)) return false;
    // With 7, days 7 and 14 match; with 0 the rule is off, which also avoids dividing by 0.
    return daysMultipleOf != 0 && day % std::abs(daysMultipleOf) == 0;
}

void BusinessDayCountEvent::CheckCurrentDay() {
    const bool matches = IsOnDay(Ledger::Day());
    (matches ? onDayOn : onDayOff).Raise();
    onDay.Raise(matches);
}

}  // namespace pundo
