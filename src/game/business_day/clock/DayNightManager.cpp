/*
 * Advances the game hour, derives the day or night half from it, and tells listeners when the
 * half, the hour or the minute changes. OnFrame does nothing until Load has placed the clock in a
 * half and set hasInit. From then on it moves timeOfDay, lets CheckTimeDay compare the result with
 * currTimeDay, updates the lights and reports the elapsed time. Other code may write timeOfDay
 * directly, as CheckTimeDay goes by its value and not by how it got there. The blocks at the end
 * connect the clock to the save and to TheClock.
 */
#include "game/business_day/clock/DayNightManager.h"

#include <cmath>

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightLightningPreset.h"
#include "game/framework/TheClock.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {
namespace {

constexpr float kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;
constexpr float kSunrise = 6;
constexpr float kMoonrise = 18;
constexpr float kHoursInTheSky = 12;
constexpr float kFadeHours = 2;  // after rising and before setting

// A pausing screen stops the time scale, but whatever lifts it early (a pop-up closed over the pause panel, a reward
// screen handing back the scale it found) must not let the hours run on behind the panel.
bool IsPausedByScreen() {
    const auto screens = GameUIScreensManager::Existing();
    return screens && screens->IsPausedByScreen();
}

void ClearTimedQuestMarkers() {
    if (const auto quests = QuestManager::Existing()) quests->CheckClearAllQuestMarker();
}

}  // namespace

void DayNightManager::Describe(Type<DayNightManager>& type) {
    using Self = DayNightManager;
    type.Field("realLifeSecondsTo1InGameMinuteDay", &Self::realLifeSecondsTo1InGameMinuteDay);
    type.Field("realLifeSecondsTo1InGameMinuteNight", &Self::realLifeSecondsTo1InGameMinuteNight);
    type.Field("isTimeDisabled", &Self::isTimeDisabled);
    type.Field("dayStartsNightEnds", &Self::dayStartsNightEnds);
    type.Field("nightStartsDayEnds", &Self::nightStartsDayEnds);
    type.Field("daySkyboxStarts", &Self::daySkyboxStarts);
    type.Field("daySkyboxEnds", &Self::daySkyboxEnds);
    type.Field("nightSkyboxStarts", &Self::nightSkyboxStarts);
    type.Field("nightSkyboxEnds", &Self::nightSkyboxEnds);
    type.Field("directionalLight", &Self::directionalLight);
    type.Field("nightDirectionalLight", &Self::nightDirectionalLight);
    type.Field("lightPreset", &Self::lightPreset);
    type.Field("usePresetForEnvironmentLightning", &Self::usePresetForEnvironmentLightning);
    type.Field("directionalLightRotations", &Self::directionalLightRotations);
    type.Field("dirLightRotOnAxis", &Self::dirLightRotOnAxis);
    type.Field("maxDirLightIntensity", &Self::maxDirLightIntensity);
    type.Field("maxNightDirLightIntensity", &Self::maxNightDirLightIntensity);
    type.Field("OnDayStartEvent", &Self::OnDayStartEvent);
    type.Field("OnNightStartEvent", &Self::OnNightStartEvent);
    type.Field("OnDayStart", &Self::OnDayStart);
    type.Field("OnChangeDay", &Self::OnChangeDay);
    type.Field("OnHourElapsed", &Self::OnHourElapsed);
    type.Operation("SetTimingDay", &Self::SetTimingDay);
    type.Operation("ResetTimingDay", &Self::ResetTimingDay);
}

void DayNightManager::OnCreate() {
    SceneInstance::OnCreate();
    originalTimingDay = realLifeSecondsTo1InGameMinuteDay;
    originalNightStartsDayEnds = nightStartsDayEnds;
}

void DayNightManager::Load(float savedTime, int dayEnum) {
    dayID = dayEnum >= 0 && dayEnum < kDaysPerWeek ? static_cast<DayID>(dayEnum) : DayID::MONDAY;
    // A time outside the day, as a damaged save may hold, is the morning, rather than a day that passes at once.
    if (!(savedTime >= 0 && savedTime < kHoursPerDay)) savedTime = dayStartsNightEnds;
    // Both comparisons are strict: with a day from 7 to 19, 12 becomes 7, while 19, 23 and 3 are
    // kept as night hours.
    if (dayStartsNightEnds < savedTime && savedTime < nightStartsDayEnds) savedTime = dayStartsNightEnds;
    StartANewDay(true, savedTime);

    // Read before hasInit lets UpdateLighting run, because PlaceLight overwrites the intensity and
    // a faded value would then become the maximum. A later Load leaves a maximum other than 0
    // alone.
    if (directionalLight && maxDirLightIntensity == 0) maxDirLightIntensity = directionalLight->intensity;
    if (nightDirectionalLight && maxNightDirLightIntensity == 0) {
        maxNightDirLightIntensity = nightDirectionalLight->intensity;
    }
    hasInit = true;
    if (const auto business = BusinessManager::Existing()) {
        business->SetShiftState(IsNight() ? BusinessShiftStateEnum::Finished : BusinessShiftStateEnum::NotStarted);
    }
    SetTimingDay(0);
}

void DayNightManager::OnFrame() {
    if (!hasInit) return;
    // A disabled clock skips only the advance, so a jump made by other code still changes the
    // half.
    if (!isTimeDisabled) {
        if (!lightPreset) return;
        AdvanceTime();
    }
    CheckTimeDay(false);
    if (lightPreset) UpdateLighting();
    ReportElapsedTime();
}

void DayNightManager::AdvanceTime() {
    if (IsPausedByScreen()) return;
    const float rate = IsNight() ? realLifeSecondsTo1InGameMinuteNight : realLifeSecondsTo1InGameMinuteDay;
    // The rate is real seconds for a game minute: at 2, a frame of 0.1 seconds adds 0.05 minutes,
    // about 0.0008 hours. A rate of 0 adds nothing and never reaches the division.
    if (rate > 0) timeOfDay += Time::Delta() / rate / 60;
    timeOfDay = Repeat(timeOfDay, kHoursPerDay);
}

void DayNightManager::CheckTimeDay(bool isInit) {
    const TimeDay half = IsInDayWindow() ? TimeDay::Day : TimeDay::Night;
    // On init the event is raised even if the half is unchanged, so listeners get a starting
    // state, while quest markers and weekday stay as they are. currTimeDay is set first, so a
    // listener that asks IsNight sees the new half.
    if (isInit || half != currTimeDay) {
        currTimeDay = half;
        (half == TimeDay::Day ? OnDayStartEvent : OnNightStartEvent).Raise();
        if (!isInit) ClearTimedQuestMarkers();
        if (!isInit && half == TimeDay::Day) StartANewDay(false, 0);
    }

    const auto business = BusinessManager::Existing();
    // With closing at 19 this holds from 18 on. Only a shift that is InProgress is moved on, so
    // one not yet started or already finished keeps its state.
    const bool inLastHour = !IsNight() && timeOfDay >= nightStartsDayEnds - 1;
    if (business && inLastHour && business->ShiftState() == BusinessShiftStateEnum::InProgress) {
        business->SetShiftState(BusinessShiftStateEnum::InProgressCloseToFinish);
    }
}

void DayNightManager::StartANewDay(bool isFromLoad, float currTime) {
    // CheckTimeDay(true) does not call back here, so the two methods cannot loop. currTime counts
    // only on this path.
    if (isFromLoad) {
        timeOfDay = currTime;
        CheckTimeDay(true);
        OnChangeDay.Raise();
        timeOfDay = currTime;  // a listener may have moved it
        return;
    }
    SetNextDay();
    OnChangeDay.Raise();
    // Cleared between the two events: listeners of OnChangeDay still find yesterday's markers,
    // those of OnDayStart come after the clearing. A load skips this, so the day's markers outlast
    // it.
    OfflineDataManager::Instance()->dailyStringList.clear();
    OnDayStart.Raise();
}

// StartANewDay calls this at the morning hour and not at midnight, so at 1:00 the weekday is still
// that of the evening before. Sunday, 6, wraps to 0.
void DayNightManager::SetNextDay() {
    dayID = static_cast<DayID>((static_cast<int>(dayID) + 1) % kDaysPerWeek);
}

void DayNightManager::UpgradeClosingTime(float closingTimeAddition) {
    // Added to the authored hour, so a later call replaces an earlier one: 19 with 2 gives 21, and
    // then with 3 gives 22, not 24.
    nightStartsDayEnds = std::min(originalNightStartsDayEnds + closingTimeAddition, kHoursPerDay);
    // At 20:00 by night, a closing hour moved to 21 would put the clock back in the day window and
    // make CheckTimeDay start a new day; moving the time to 21 prevents that.
    if (IsNight() && timeOfDay < nightStartsDayEnds) timeOfDay = nightStartsDayEnds;
}

bool DayNightManager::IsCurrentTimeWithinRange(Vec2 startEndTime) const {
    const bool afterStart = timeOfDay >= startEndTime.x;
    const bool beforeEnd = timeOfDay < startEndTime.y;
    // For 22 to 4, 23 passes the first test and 3 the second, so either is enough. Equal ends take
    // this branch too and cover the whole day.
    return startEndTime.x < startEndTime.y ? afterStart && beforeEnd : afterStart || beforeEnd;
}

std::string DayNightManager::GetTimeString() const {
    return fmt::format("{:02}:{:02}", currentHour, currentMinute);
}

void DayNightManager::ReportElapsedTime() {
    const int hour = FloorToInt(timeOfDay);
    const int minute = FloorToInt((timeOfDay - std::floor(timeOfDay)) * 60);
    if (hour == currentHour && minute == currentMinute) return;
    // A jump from 9 to 19 raises a single hour event, with 19. Each field is set just before its
    // own event, so during OnHourElapsed CurrentMinute still gives the old minute.
    if (hour != currentHour) OnHourElapsed.Raise(currentHour = hour);
    if (minute != currentMinute) OnMinuteElapsed.Raise(currentMinute = minute);
    timeChanged.Raise(hour, minute, timeOfDay);
}

float DayNightManager::SkyBlendAt(float hour) const {
    // With the default hours, night fades out from 4 to 7 and in from 16 to 19, so 5.5 and 17.5
    // both give 0.5.
    if (hour < daySkyboxStarts) return 1 - InverseLerp(nightSkyboxEnds, daySkyboxStarts, hour);
    return InverseLerp(daySkyboxEnds, nightSkyboxStarts, hour);
}

void DayNightManager::UpdateLighting() {
    const float dayFraction = timeOfDay / kHoursPerDay;
    if (const auto sky = Environment::Current()) {
        sky->night = SkyBlendAt(timeOfDay);
        if (usePresetForEnvironmentLightning) {
            sky->ambientSky = lightPreset->ambientSkyColor.Evaluate(dayFraction);
            sky->ambientEquator = lightPreset->ambientEquatorColor.Evaluate(dayFraction);
            sky->ambientGround = lightPreset->ambientGroundColor.Evaluate(dayFraction);
        }
    }
    if (directionalLight) {
        PlaceLight(*directionalLight, Repeat(timeOfDay - kSunrise, kHoursPerDay), maxDirLightIntensity,
                   lightPreset->directionalLightColor.Evaluate(dayFraction));
    }
    if (nightDirectionalLight) {
        PlaceLight(*nightDirectionalLight, Repeat(timeOfDay - kMoonrise, kHoursPerDay), maxNightDirLightIntensity,
                   lightPreset->nightDirectionalLightColor.Evaluate(dayFraction));
    }
}

void DayNightManager::PlaceLight(Light& light, float hoursUp, float maxIntensity, Color color) const {
    light.SetActive(hoursUp > 0 && hoursUp <= kHoursInTheSky);
    light.color = color;
    // One hour after rising and one hour before setting both give half the maximum; from 2 to 10
    // hours up it is full.
    light.intensity = maxIntensity * Clamp01(std::min(hoursUp, kHoursInTheSky - hoursUp) / kFadeHours);

    Vec3 angles = directionalLightRotations;
    // A full turn takes 24 hours, so the light stands at 90 degrees after 6 hours up and at 180
    // when it sets.
    angles[Clamp(dirLightRotOnAxis, 0, 2)] = hoursUp / kHoursPerDay * 360;
    light.Object()->SetLocalEuler(angles);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "clock",
    .load =
        [](OfflineDataManager& save) {
            if (const auto clock = DayNightManager::Existing()) clock->Load(save.currTime, save.currDay);
        },
    .gatherEverySave =
        [](OfflineDataManager& save) {
            if (auto clock = DayNightManager::Existing()) {
                save.currTime = clock->timeOfDay;
                save.currDay = static_cast<int>(clock->GetDayID());
            }
        },
});

// What the kits ask of the clock (framework/TheClock.h).
[[maybe_unused]] const bool answers = TheClock::Answer({
    .exists = [] { return static_cast<bool>(DayNightManager::Existing()); },
    .isNight =
        [] {
            const auto clock = DayNightManager::Existing();
            return clock && clock->IsNight();
        },
    .atDayAndNightStart =
        [](const Callback<>& call) {
            if (const auto clock = DayNightManager::Existing()) {
                clock->OnDayStartEvent.Add(call);
                clock->OnNightStartEvent.Add(call);
            }
        },
});

}  // namespace

}  // namespace pundo
