#pragma once

#include <string>

#include "game/framework/Singleton.h"

namespace pundo {

class DayNightLightningPreset;
class Light;

enum class TimeDay { Day, Night };

// The names are also text ids.
enum class DayID { MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };

// The game's clock. It splits the hours into day and night, keeps the weekday, and moves the sun and the moon.
// By day it stands until someone gives it a rate, which the business does when it opens.
class DayNightManager : public SceneInstance<DayNightManager> {
public:
    static void Describe(Type<DayNightManager>& type);

    // A game that was saved by day starts that day over.
    void Load(float savedTime, int dayEnum);

    void StartANewDay(bool isFromLoad, float currTime);
    void CheckTimeDay(bool isInit);
    void SetNextDay();

    void SetTimingDay(float rlSecToGameMin) { realLifeSecondsTo1InGameMinuteDay = rlSecToGameMin; }
    void ResetTimingDay() { SetTimingDay(originalTimingDay); }
    float OriginalTimingDay() const { return originalTimingDay; }
    // In hours past the authored closing hour. A night that has begun stays night.
    void UpgradeClosingTime(float closingTimeAddition);

    bool IsNight() const { return currTimeDay == TimeDay::Night; }
    // From a start hour up to, but without, an end hour; the range may cross midnight.
    bool IsCurrentTimeWithinRange(Vec2 startEndTime) const;
    bool IsInDayWindow() const { return dayStartsNightEnds <= timeOfDay && timeOfDay < nightStartsDayEnds; }
    int CurrentHour() const { return currentHour; }
    int CurrentMinute() const { return currentMinute; }
    DayID GetDayID() const { return dayID; }
    std::string GetTimeString() const;  // "07:05"
    // 0 by day and 1 by night.
    float SkyBlendAt(float hour) const;

    // A new day raises these three in this order. Loading raises OnChangeDay too, but never OnDayStart.
    Event<> OnDayStartEvent;
    Event<> OnChangeDay;
    Event<> OnDayStart;
    Event<> OnNightStartEvent;
    Event<int> OnHourElapsed;
    Event<int> OnMinuteElapsed;
    Event<int, int, float> timeChanged;  // hour, minute, timeOfDay

    float timeOfDay = 7;                          // hours, 0..24; a jump is noticed on the next frame
    float realLifeSecondsTo1InGameMinuteDay = 1;  // 0 stops the clock by day
    float dayStartsNightEnds = 7;                 // the morning hour
    float nightStartsDayEnds = 19;                // the closing hour
    bool isTimeDisabled = false;
    TimeDay currTimeDay = TimeDay::Day;
    Ref<DayNightLightningPreset> lightPreset;  // the clock does nothing without one

private:
    void OnCreate() override;
    void OnFrame() override;
    void AdvanceTime();
    void ReportElapsedTime();
    void UpdateLighting();
    void PlaceLight(Light& light, float hoursUp, float maxIntensity, Color color) const;

    float realLifeSecondsTo1InGameMinuteNight = 1;  // real seconds for each game minute, as is the day's kept below
    float originalTimingDay = 1;                    // real seconds for each game minute by day, as loaded
    float originalNightStartsDayEnds = 19;          // hour of the day, before any later closing
    DayID dayID = DayID::MONDAY;
    int currentHour = 0;    // hour of the clock, 0 to 23
    int currentMinute = 0;  // minute of the hour
    bool hasInit = false;

    float daySkyboxStarts = 7;     // hours
    float daySkyboxEnds = 16;      // hours
    float nightSkyboxStarts = 19;  // hours
    float nightSkyboxEnds = 4;     // hours
    Ref<Light> directionalLight;
    Ref<Light> nightDirectionalLight;
    bool usePresetForEnvironmentLightning = true;
    Vec3 directionalLightRotations{0};
    int dirLightRotOnAxis = 0;            // 0 x, 1 y, 2 z
    float maxDirLightIntensity = 0;       // 0 takes the light's own
    float maxNightDirLightIntensity = 0;  // 0 takes the light's own
};

}  // namespace pundo
