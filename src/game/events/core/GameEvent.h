#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/events/core/EventEnums.h"

namespace pundo {

// The run-time values of one event, to be handed back to it.
struct GameEventData {
    static void Describe(Type<GameEventData>& type);

    std::string eventID;
    float eventTimer = 0;     // seconds
    int eventDayCounter = 0;  // days
    int eventState = 0;       // an EventState
};

// A random nuisance of the business. The manager decides when it may fire; what it does then is the kind's own.
// Every kind joins the manager once the saved game is in the scene.
class GameEvent : public Component {
public:
    static void Describe(Type<GameEvent>& type);

    virtual void InitializeEvent();
    virtual void EventStart();
    virtual void EventFinish();
    virtual void EventCleared();
    virtual bool CheckForTriggerCondition() { return true; }
    virtual bool IsEventAvailable() { return true; }
    virtual bool CanExecuteEvent() { return true; }
    virtual void ExecuteEvent() {}
    virtual float GetEventChances() const { return chances; }
    virtual float GetEventTimeInterval() const { return timeInterval; }
    virtual bool RollChances();
    // At every change of day: clear away what is left of the day.
    virtual void ResetEvent() {}

    void SubscribeToManager();
    void UnsubscribeToManager();
    // The tests in order, then the execution.
    void UpdateEvent();
    // One frame of a time-interval countdown.
    void UpdateEventContinuesly();
    void UpdateOnDayChange();
    bool IsEventTriggered();
    // A timer of exactly 0 starts the interval anew.
    void LoadEventData(float timer, int dayCounter);

    bool IsRankingAvailable() const;
    bool IsEventEnable() const { return enable && chances > 0 && IsRankingAvailable(); }
    float CurrentTriggerTimer() const { return _triggerTimer; }
    int CurrentDayCounter() const { return _dayCounter; }

    std::string eventID;
    bool enable = true;
    TriggerType triggerType = TriggerType::TimeInterval;
    EventAvailability availability = EventAvailability::AlwaysAvailable;
    EventAvailableTime availableTime = EventAvailableTime::AllTheTime;
    float timeInterval = 10;  // seconds
    int dayInterval = 1;      // days
    float chances = 50;       // percent; 0 or less keeps it from ever firing
    float spawnDelay = 0;     // seconds between firing and the arrival of its NPC
    int unlockedRank = 0;     // a business rank

    EventState State = EventState::Inacative;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

    // The business's open state and the half of the day, as availability and availableTime ask.
    bool IsOpenStateAvailable() const;
    bool IsTimeOfDayAvailable() const;
    // The same by the hour: day is from 6 to 18.
    bool IsHourAvailable() const;

    // Waits `spawnDelay` seconds, then `EventStart`.
    Routine StartAfterDelay();
    // The same for a kind that tracks one NPC at a time: nothing more starts while one waits its delay or while
    // `npcAbout`, for a second would be one that nobody tracks.
    void StartOnceAfterDelay(bool npcAbout);

private:
    float _triggerTimer = 0;  // seconds
    int _dayCounter = 0;      // days
    bool _pending = false;    // between the roll and the NPC's coming
};

}  // namespace pundo
