#pragma once

#include "engine/core/Callback.h"

namespace pundo {

// What the kits ask of the clock of the day, without naming the business day's folder. The clock's own component
// gives the answers once (business_day/clock/DayNightManager.cpp), and each looks for the clock when asked: while
// there is none, a call does nothing and a question has its answer for no clock.
struct ClockAnswers {
    bool (*exists)() = nullptr;
    bool (*isNight)() = nullptr;
    void (*atDayAndNightStart)(const Callback<>& call) = nullptr;
};

namespace TheClock {

// For a static initialiser beside the clock.
bool Answer(ClockAnswers answers);

bool Exists();
// False while there is no clock.
bool IsNight();
// Calls it at each start of a day and each start of a night of the scene's clock.
void AtDayAndNightStart(const Callback<>& call);

}  // namespace TheClock

}  // namespace pundo
