/*
 * Gives tests short ways to the day's managers, and moves the clock without playing the hours
 * between.
 */
#pragma once

#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/progression/Ledger.h"
#include "support/game/DiningTest.h"

namespace pundo {

// The town on a chosen business day.
class DayTest : public DiningTest {
protected:
    using Shift = BusinessShiftStateEnum;

    static BusinessManager& Business() { return *BusinessManager::Existing(); }
    static DayNightManager& Clock() { return *DayNightManager::Existing(); }

    // The two steps let the town react before the test looks.
    void SetHour(float hour) {
        Clock().timeOfDay = hour;
        Step(2);
    }
};

}  // namespace pundo
