/*
 * Counts down each group of events and, when a countdown has run out, draws one of the group's
 * events by chance and starts it. The path is OnFrame, GetEventFromGroup, RollEvent, ExecuteEvent.
 * While hasActiveEvent is up a group's countdown stands still; EventCleared lowers the flag and
 * takes the event off the active list. Group timers and the strings of running events are saved
 * and loaded separately.
 */
#include "game/events/groups/EventGroupManager.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/events/core/EventDice.h"
#include "game/events/groups/EventBaseClass.h"
#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/records/WorkingRecords.h"

namespace pundo {

void GroupEventData::Describe(Type<GroupEventData>& type) {
    type.Field("_event", &GroupEventData::_event);
    type.Field("chances", &GroupEventData::chances);
    type.Field("cachedChance", &GroupEventData::cachedChance);
}

void EventGroupConfiguration::Describe(Type<EventGroupConfiguration>& type) {
    using Self = EventGroupConfiguration;
    type.Field("events", &Self::events);
    type.Field("availability", &Self::availability);
    type.Field("timeAvailable", &Self::timeAvailable);
    type.Field("priority", &Self::priority);
}

bool EventGroupConfiguration::isEventAvailable() const {
    const auto clock = DayNightManager::Existing();
    const bool night = clock && clock->IsNight();
    switch (timeAvailable) {
        case EventAvailableTimeOfDayEnum::AllTheTime: return true;
        case EventAvailableTimeOfDayEnum::DayOnly: return !night;
        case EventAvailableTimeOfDayEnum::NightOnly: return night;
        // An Undefined time makes the group unavailable, unlike in GameEvent, where it means no
        // limit.
        case EventAvailableTimeOfDayEnum::Undefined: break;
    }
    return false;
}

void EventGroup::Describe(Type<EventGroup>& type) {
    using Self = EventGroup;
    type.Field("eventGroupID", &Self::eventGroupID);
    type.Field("eventsConfig", &Self::eventsConfig);
    type.Field("activeByInterval", &Self::activeByInterval);
    type.Field("activeCountdown", &Self::activeCountdown);
}

void EventGroup::Countdown() {
    const bool night = DayNightManager::Existing() && DayNightManager::Existing()->IsNight();
    switch (eventsConfig.timeAvailable) {
        case EventAvailableTimeOfDayEnum::AllTheTime: break;
        case EventAvailableTimeOfDayEnum::DayOnly:
            if (night) return;
            break;
        case EventAvailableTimeOfDayEnum::NightOnly:
            if (!night) return;
            break;
        case EventAvailableTimeOfDayEnum::Undefined: return;
    }
    if (eventsConfig.isEventAvailable()) ReduceCountdown();
}

void EventGroup::ReduceCountdown() {
    if (timerCountdown > 0) timerCountdown -= Time::Delta();
}

Ref<EventBaseClass> EventGroup::RollEvent() const {
    // The chances are laid end to end. With entries of 30 and 20, a roll of 45 fails the first,
    // becomes 15 and takes the second; a roll above 50 takes none. Entries past a sum of 100
    // cannot be reached.
    float roll = EventDice::Real(1, 100);
    for (const GroupEventData& entry : eventsConfig.events) {
        if (roll <= entry.chances) return entry._event;
        roll -= entry.chances;
    }
    return {};
}

bool EventGroup::Lists(const EventBaseClass& event) const {
    // Compares the objects themselves and not their ids.
    return std::ranges::any_of(eventsConfig.events,
                               [&](const GroupEventData& entry) { return entry._event.Get() == &event; });
}

void EventGroupManager::Describe(Type<EventGroupManager>& type) {
    using Self = EventGroupManager;
    type.Field("events", &Self::events);
    type.Field("alwaysActive", &Self::alwaysActive);
    type.Field("activeEvent", &Self::activeEvent);
}

void EventGroupManager::OnFirstFrame() {
    // Nothing counts down before the game has initialised, for OnFrame waits for _hasInit.
    GameManager::WaitUntilInitialize({this, &EventGroupManager::InitializeManager});
}

void EventGroupManager::InitializeManager() {
    for (EventGroup& group : events) group.InitializeGroup();
    _hasInit = true;
    // Follows InitializeGroup, so the flags are raised on groups that have already been set up.
    CheckForActiveEvent();
    _isActive = alwaysActive;
}

// Events can be in the active list before the manager starts. Their groups are marked here so that
// they do not count down beside a running event.
void EventGroupManager::CheckForActiveEvent() {
    for (EventGroup& group : events) {
        for (const Ref<EventBaseClass>& active : activeEvent) {
            if (active && group.Lists(*active)) group.hasActiveEvent = true;
        }
    }
}

// The switch is not consulted: a group counts down as soon as the manager has started.
void EventGroupManager::OnFrame() {
    if (!_hasInit) return;
    for (std::size_t i = 0; i < events.size(); ++i) {
        EventGroup& group = events[i];
        if (!group.hasActiveEvent) group.Countdown();
        if (group.timerCountdown <= 0) GetEventFromGroup(group);
    }
}

void EventGroupManager::GetEventFromGroup(EventGroup& group) {
    const Ref<EventBaseClass> drawn = group.RollEvent();
    // The pointer leads into the events list and holds only while that list is not resized.
    // ExecuteEvent calls back before it returns, so it is not kept longer than this call.
    EventGroup* const chosen = &group;
    ExecuteEvent(drawn, {this, [chosen] { chosen->hasActiveEvent = true; }});
    // The group is reset whether or not an event came of the draw.
    group.Reset();
}

void EventGroupManager::ExecuteEvent(Ref<EventBaseClass> event, Callback<> onActivated) {
    // The draw may be empty, the event may refuse, or it may be running already. In each case
    // onActivated is not called, so the group stays unmarked.
    if (!event || !event->CanExecuteEvent() || Contains(activeEvent, event)) return;
    onActivated();
    // The group is marked and the event listed before InitializeEvent, so an event that clears
    // itself while initialising is found by EventCleared, and the flag it lowers is not raised
    // again afterwards.
    activeEvent.push_back(event);
    event->InitializeEvent();
}

Ref<EventBaseClass> EventGroupManager::GetActiveEvent(std::string_view eventID) const {
    for (const Ref<EventBaseClass>& event : activeEvent) {
        if (event && event->eventID == eventID) return event;
    }
    return {};
}

// Null when no group lists the event; otherwise the first group that does.
EventGroup* EventGroupManager::GetEventGroup(const EventBaseClass& event) {
    for (EventGroup& group : events) {
        if (group.Lists(event)) return &group;
    }
    return nullptr;
}

// Does the manager's own bookkeeping only; the event's EventCleared is not called from here.
void EventGroupManager::EventCleared(std::string_view eventID) {
    const Ref<EventBaseClass> event = GetActiveEvent(eventID);
    if (!event) return;
    // The local reference is a copy, so the event can still be used to find its group after the
    // erase.
    std::erase(activeEvent, event);
    if (EventGroup* group = GetEventGroup(*event)) group->hasActiveEvent = false;
}

// Those of the groups of that time of day that are running are completed, and stay in the active list.
void EventGroupManager::FinishAllEvent(EventAvailableTimeOfDayEnum timeOfDay) {
    for (const EventGroup& group : events) {
        // The match is exact: a call for NightOnly passes over the AllTheTime groups.
        if (group.eventsConfig.timeAvailable != timeOfDay) continue;
        // Walks the group's entries and not activeEvent, so an EventComplete that changes the
        // active list does not disturb the loop.
        for (const GroupEventData& entry : group.eventsConfig.events) {
            if (entry._event && Contains(activeEvent, entry._event)) entry._event->EventComplete();
        }
    }
}

void EventGroupManager::SaveEventGroup() const {
    std::vector<EventGroupTimerData> timers;
    // Each timer goes with its group's id, so a save still fits after the groups are reordered.
    for (const EventGroup& group : events) timers.push_back({group.eventGroupID, group.timerCountdown});
    OfflineDataManager::Instance()->SaveEventTimer(timers);
}

void EventGroupManager::LoadEventGroup(const std::vector<EventGroupTimerData>& timers) {
    for (EventGroup& group : events) {
        for (const EventGroupTimerData& saved : timers) {
            // A group without a saved timer keeps the countdown it has; of two entries with one id
            // the first counts.
            if (saved.eventGroupID == group.eventGroupID) {
                group.SetTimerCountdown(saved.timer);
                break;
            }
        }
    }
}

void EventGroupManager::SaveOngoingEvents() const {
    std::vector<std::string> saved;
    for (const Ref<EventBaseClass>& event : activeEvent) {
        if (!event) continue;
        // An event that returns an empty string, as the base class does, is not saved and will not
        // resume.
        if (std::string data = event->SaveEventPropertyData(); !data.empty()) saved.push_back(std::move(data));
    }
    OfflineDataManager::Instance()->SaveSceneActiveEvents(Scenes::ActiveName(), saved);
}

void EventGroupManager::LoadOngoingEvent(const std::vector<std::string>* saved) {
    // Null means that there is nothing to resume.
    if (!saved) return;
    for (const EventGroup& group : events) {
        for (const GroupEventData& entry : group.eventsConfig.events) {
            if (!entry._event) continue;
            // Each event judges for itself whether a string is its own, by default by the id
            // before the separator. Strings that no listed event claims are ignored.
            const auto match = std::ranges::find_if(
                *saved, [&](const std::string& data) { return entry._event->IsThisActiveEvent(data); });
            if (match == saved->end()) continue;
            // The data is handed over before InitializeEvent so that an override can build on it.
            // CanExecuteEvent is not asked, since the event was already running when it was saved.
            entry._event->LoadEventPropertyData(*match);
            entry._event->InitializeEvent();
            activeEvent.push_back(entry._event);
        }
    }
}

}  // namespace pundo
