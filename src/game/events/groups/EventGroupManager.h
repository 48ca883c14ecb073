#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "game/framework/Singleton.h"

namespace pundo {

class EventBaseClass;
struct EventGroupTimerData;

enum class EventAvailableTimeOfDayEnum { AllTheTime, DayOnly, NightOnly, Undefined };
enum class OpenCloseStateAvailability { AlwaysAvailable, OnOpenOnly, OnCloseOnly };
enum class EventPriority { High, Low };

// One event of a group and its weight in the group's draw (the calendar has an EventData of its own).
struct GroupEventData {
    static void Describe(Type<GroupEventData>& type);

    Ref<EventBaseClass> _event;
    float chances = 0;       // percent
    float cachedChance = 0;  // percent
};

struct EventGroupConfiguration {
    static void Describe(Type<EventGroupConfiguration>& type);

    // Whether the clock's half of the day lets the group count down.
    bool isEventAvailable() const;

    std::vector<GroupEventData> events;  // in the order of the draw
    OpenCloseStateAvailability availability = OpenCloseStateAvailability::AlwaysAvailable;
    EventAvailableTimeOfDayEnum timeAvailable = EventAvailableTimeOfDayEnum::AllTheTime;
    EventPriority priority = EventPriority::High;
};

// Events that take turns: the group counts down, draws one of its events by weight and waits until it is cleared.
struct EventGroup {
    static void Describe(Type<EventGroup>& type);

    void InitializeGroup() { timerCountdown = activeCountdown; }
    void Reset() { timerCountdown = activeCountdown; }
    void SetTimerCountdown(float time) { timerCountdown = time; }
    // One frame of the countdown, while its time of day allows it.
    void Countdown();
    void ReduceCountdown();
    // By weight, in list order; none when the draw falls past the last weight.
    Ref<EventBaseClass> RollEvent() const;
    bool Lists(const EventBaseClass& event) const;

    std::string eventGroupID;
    EventGroupConfiguration eventsConfig;
    bool activeByInterval = false;
    float activeCountdown = 0;  // seconds: the group's period
    float timerCountdown = 0;   // seconds
    bool hasActiveEvent = false;
};

// The second, simpler scheme of random events: groups that each draw one of their events when their countdown ends.
// The game's nuisances do not use it; they run through the event manager.
class EventGroupManager : public SceneInstance<EventGroupManager> {
public:
    static void Describe(Type<EventGroupManager>& type);

    void InitializeManager();
    void CheckForActiveEvent();
    void ActivateManager(bool active) { _isActive = active || alwaysActive; }
    bool IsManagerActive() const { return _isActive; }
    void ExecuteEvent(Ref<EventBaseClass> event, Callback<> onActivated);
    Ref<EventBaseClass> GetActiveEvent(std::string_view eventID) const;
    void GetEventFromGroup(EventGroup& group);
    EventGroup* GetEventGroup(const EventBaseClass& event);
    void EventCleared(std::string_view eventID);
    void FinishAllEvent(EventAvailableTimeOfDayEnum timeOfDay);
    void SaveEventGroup() const;
    void LoadEventGroup(const std::vector<EventGroupTimerData>& timers);
    void SaveOngoingEvents() const;
    void LoadOngoingEvent(const std::vector<std::string>* saved);

    bool HasInitialised() const { return _hasInit; }

    std::vector<EventGroup> events;
    bool alwaysActive = false;
    std::vector<Ref<EventBaseClass>> activeEvent;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _hasInit = false;
    bool _isActive = false;
};

}  // namespace pundo
