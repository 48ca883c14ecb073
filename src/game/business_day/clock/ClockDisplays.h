#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/business_day/BusinessShiftStateEnum.h"

namespace pundo {

class DayNightManager;
class LanguageText;

// The base of what shows the clock. It listens only while it is enabled, and only once the game has loaded.
class ClockFollower : public Component {
protected:
    // Shows the present state and adds the listeners.
    virtual void Follow(DayNightManager& clock) = 0;
    void OnDisable() override;

private:
    void OnEnable() override;
};

// Turns the hand of a clock in the world, once in 24 hours.
class TimeAnalogClockDisplay : public ClockFollower {
public:
    static void Describe(Type<TimeAnalogClockDisplay>& type);

private:
    void Follow(DayNightManager& clock) override;
    void TurnHand();

    Ref<SceneObject> hourHand;
    float midnightHourHandRot = 0;  // degrees
};

// The HUD's time, day and state of the shift.
class TimeDisplay : public ClockFollower {
public:
    static void Describe(Type<TimeDisplay>& type);

private:
    void Follow(DayNightManager& clock) override;
    void OnDisable() override;
    void ShowTime();
    void ShowDay();
    void ShowShift(BusinessShiftStateEnum state);

    Ref<LanguageText> text;
    Ref<LanguageText> dayText;
    Ref<LanguageText> laundryShiftStateText;
    std::vector<Ref<SceneObject>> warningClosePanel;  // shown in the last hour
    std::vector<Ref<LanguageText>> warningCloseText;
    std::vector<Ref<SceneObject>> readDailyReportNoticePanel;  // shown after the shift
};

// The weekday and the time on a screen. At night it only says that it is night.
class TimeUI : public ClockFollower {
public:
    static void Describe(Type<TimeUI>& type);

private:
    void Follow(DayNightManager& clock) override;
    void Refresh();

    Ref<LanguageText> timeText;
    Ref<LanguageText> dayText;
};

}  // namespace pundo
