/*
 * Runs one event's wait, its tests and its chance roll, and holds the state that the manager reads
 * before it lets the event count or roll again. A timed event comes in through
 * UpdateEventContinuesly, the others through UpdateEvent; both end in ExecuteEvent, which the kind
 * overrides. The state moves only through InitializeEvent, EventStart, EventFinish and
 * EventCleared, so an override that skips the base call leaves the manager with an old state. An
 * event that is never cleared never rolls again.
 */
#include "game/events/core/GameEvent.h"

#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/events/core/EventDice.h"
#include "game/events/core/GameEventManager.h"
#include "game/framework/GameManager.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {

namespace {
constexpr float kDayHourStart = 6;  // the ghosts' day, by the hour
constexpr float kDayHourEnd = 18;
}  // namespace

void GameEventData::Describe(Type<GameEventData>& type) {
    type.Field("eventID", &GameEventData::eventID);
    type.Field("eventTimer", &GameEventData::eventTimer);
    type.Field("eventDayCounter", &GameEventData::eventDayCounter);
    type.Field("eventState", &GameEventData::eventState);
}

void GameEvent::Describe(Type<GameEvent>& type) {
    using Self = GameEvent;
    // The id is the key by which the manager finds the event and matches its saved values.
    type.Field("eventID", &Self::eventID).Required();
    type.Field("enable", &Self::enable);
    type.Field("triggerType", &Self::triggerType);
    type.Field("availability", &Self::availability);
    type.Field("availableTime", &Self::availableTime);
    type.Field("timeInterval", &Self::timeInterval);
    type.Field("dayInterval", &Self::dayInterval);
    type.Field("chances", &Self::chances);
    type.Field("spawnDelay", &Self::spawnDelay);
    type.Field("unlockedRank", &Self::unlockedRank);
    type.Operation("InitializeEvent", &Self::InitializeEvent);
    type.Operation("EventStart", &Self::EventStart);
    type.Operation("EventFinish", &Self::EventFinish);
    type.Operation("EventCleared", &Self::EventCleared);
}

void GameEvent::OnCreate() {
    // The first wait is a full interval, so a timed event cannot fire on the frame it appears.
    _triggerTimer = GetEventTimeInterval();
    _dayCounter = 0;
}

void GameEvent::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &GameEvent::SubscribeToManager});
}

void GameEvent::InitializeEvent() {
    State = EventState::Active;
}

void GameEvent::EventStart() {
    Log::Info("Event {} begins", eventID);
    State = EventState::Ongoing;
}

void GameEvent::EventFinish() {
    State = EventState::Finish;
}

// Back to idle, the one state in which the manager counts and rolls.
void GameEvent::EventCleared() {
    State = EventState::Inacative;
}

// A skill's obstacle reduction eats into the chance itself, so that with 100% of it nothing ever fires.
bool GameEvent::RollChances() {
    const float roll = EventDice::Real(1, 100);
    const float chance = GetEventChances();
    const auto business = BusinessManager::Existing();
    const float reduction = business ? business->reduceChanceObtacle : 0;
    // With a chance of 50 and a reduction of 20 the test is 50 >= roll + 10, so rolls up to 40
    // pass. The roll starts at 1, so a chance below 1 never passes, while 100 without reduction
    // always does.
    return chance >= roll + chance * reduction / 100;
}

Routine GameEvent::StartAfterDelay() {
    co_await Seconds(spawnDelay);
    // Lowered before EventStart, so the event no longer counts as waiting when the kind's own
    // start code runs.
    _pending = false;
    EventStart();
}

// State does not change during the delay, so an idle event may roll again meanwhile; _pending is
// what turns that second start away.
void GameEvent::StartOnceAfterDelay(bool npcAbout) {
    if (_pending || npcAbout) return;
    _pending = true;
    StartRoutine(StartAfterDelay());
}

void GameEvent::SubscribeToManager() {
    if (const auto manager = GameEventManager::Existing()) manager->Subscribe(this);
}

void GameEvent::UnsubscribeToManager() {
    if (const auto manager = GameEventManager::Existing()) manager->Unsubscribe(this);
}

void GameEvent::UpdateEvent() {
    // These tests come before IsEventTriggered because that call spends the interval. A day event
    // whose count is due but which is barred here keeps its count and can still roll at a later
    // re-check.
    if (!IsEventAvailable() || !enable || chances <= 0 || !IsRankingAvailable()) return;
    if (!IsEventTriggered() || !CanExecuteEvent()) return;
    ExecuteEvent();
}

void GameEvent::UpdateEventContinuesly() {
    // While one of these tests fails the countdown stands still and later goes on from where it
    // stopped.
    if (!IsEventAvailable() || !enable || chances <= 0 || !IsRankingAvailable()) return;
    // A timer at or below 0 is not counted, so an interval of 0 or less keeps a timed event from
    // firing.
    if (_triggerTimer <= 0) return;
    _triggerTimer -= Time::Delta();
    // IsEventTriggered refills the timer here. CanExecuteEvent is asked after the roll, so a
    // refusal costs the whole interval.
    if (_triggerTimer <= 0 && IsEventTriggered() && CanExecuteEvent()) ExecuteEvent();
}

void GameEvent::UpdateOnDayChange() {
    // The day is counted even if the tests in UpdateEvent then bar the event.
    ++_dayCounter;
    UpdateEvent();
}

// The interval is used up before the roll, so a failed roll waits as long as a successful one.
bool GameEvent::IsEventTriggered() {
    switch (triggerType) {
        case TriggerType::TimeInterval:
            if (_triggerTimer > 0) return false;
            _triggerTimer = GetEventTimeInterval();
            return RollChances();
        case TriggerType::DayInterval:
            // With a dayInterval of 2 the first change of day gives 1 and stops here; the second
            // gives 2, sets the count to 0 and rolls.
            if (_dayCounter < dayInterval) return false;
            _dayCounter = 0;
            return RollChances();
        // No interval is spent here, so while the condition holds each check rolls afresh.
        case TriggerType::Condition: return CheckForTriggerCondition() && RollChances();
    }
    return false;
}

void GameEvent::LoadEventData(float timer, int dayCounter) {
    _triggerTimer = timer == 0 ? GetEventTimeInterval() : timer;
    _dayCounter = dayCounter;
}

bool GameEvent::IsRankingAvailable() const {
    return BusinessTierSystem::Instance()->IsBusinessRankAchieved(unlockedRank);
}

bool GameEvent::IsOpenStateAvailable() const {
    switch (availability) {
        case EventAvailability::OnlyOnOpen: return BusinessManager::IsOpenNow();
        case EventAvailability::OnlyOnClose: return !BusinessManager::IsOpenNow();
        case EventAvailability::AlwaysAvailable: break;
    }
    return true;
}

bool GameEvent::IsTimeOfDayAvailable() const {
    const auto clock = DayNightManager::Existing();
    // Without a clock it counts as day, so NightOnly events stay away.
    const bool night = clock && clock->IsNight();
    switch (availableTime) {
        case EventAvailableTime::DayOnly: return !night;
        case EventAvailableTime::NightOnly: return night;
        case EventAvailableTime::AllTheTime:
        case EventAvailableTime::Undefined: break;
    }
    return true;
}

bool GameEvent::IsHourAvailable() const {
    const auto clock = DayNightManager::Existing();
    // Without a clock the hour is 6, which falls in the day.
    const float hour = clock ? clock->timeOfDay : kDayHourStart;
    // The start belongs to the day and the end to the night: 6.0 is day, 17.9 is day, 18.0 is
    // night.
    const bool day = kDayHourStart <= hour && hour < kDayHourEnd;
    switch (availableTime) {
        case EventAvailableTime::DayOnly: return day;
        case EventAvailableTime::NightOnly: return !day;
        case EventAvailableTime::AllTheTime:
        case EventAvailableTime::Undefined: break;
    }
    return true;
}

}  // namespace pundo
