/*
 * Keeps the list of subscribed events and decides on each frame and each change of day which of
 * them may count or roll. OnFrame drives the timed events directly and calls UpdateEvent for the
 * others each time the check timer runs out; OnDayChange resets all events and counts days for the
 * idle day-interval ones. Only an idle event is driven, so one under way is left alone until it is
 * cleared. Saving reads the same list, and loading finds events in it by id, so they must have
 * subscribed before their data is loaded.
 */
#include "game/events/core/GameEventManager.h"

#include "game/framework/GameManager.h"
#include "game/quests/Quests.h"
#include "game/save/settings/SettingsScript.h"

namespace pundo {
namespace {

// What the settings set in the town's events (save/settings/SettingsScript.h).
[[maybe_unused]] const bool answers = SettingsScript::AnswerPeacefulMode([](bool on) {
    if (const auto events = GameEventManager::Existing()) events->EnablePeacefulMode(on);
});

}  // namespace

void GameEventManager::Describe(Type<GameEventManager>& type) {
    using Self = GameEventManager;
    type.Field("triggeredEventCheckInterval", &Self::triggeredEventCheckInterval);
    type.Field("AlwaysActive", &Self::AlwaysActive);
    type.Field("IsManagerActive", &Self::IsManagerActive);
    type.Field("PeacefulMode", &Self::PeacefulMode);
    type.Operation("SetActiveManager", &Self::SetActiveManager);
    type.Operation("EnablePeacefulMode", &Self::EnablePeacefulMode);
    type.Operation("FinishAllEvent", &Self::FinishAllEvent);
    type.Operation("ClearAllEvent", &Self::ClearAllEvent);
}

void GameEventManager::InitializeAwake() {
    GameManager::WaitUntilInitialize({this, &GameEventManager::Activate});
}

void GameEventManager::Activate() {
    // AlwaysActive can only switch the manager on; when it is false, IsManagerActive keeps the
    // value it was given.
    if (AlwaysActive) IsManagerActive = true;
    // Until this is set the check timer is 0, and OnFrame counts it only above 0, so no re-check
    // happens before initialisation. An interval of 0 turns the re-check off.
    _checkEventTimer = triggeredEventCheckInterval;
}

bool GameEventManager::IsInTutorial() const {
    return Quests::InTutorial();
}

void GameEventManager::Subscribe(Ref<GameEvent> event) {
    // A second entry for the same event would make its timer run at double speed.
    if (event && !Contains(listOfEvents, event)) listOfEvents.push_back(event);
}

void GameEventManager::Unsubscribe(Ref<GameEvent> event) {
    std::erase(listOfEvents, event);
}

void GameEventManager::OnFrame() {
    if (IsInTutorial() || !IsManagerActive || _isEventCurrentlyDisable || PeacefulMode) return;

    // An event may join or leave while it runs, so the count is read at every step.
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        // The reference is copied because an event that joins during the call can make the list
        // reallocate.
        const Ref<GameEvent> event = listOfEvents[i];
        if (!event) continue;
        if (event->State == EventState::Inacative && event->triggerType == TriggerType::TimeInterval) {
            event->UpdateEventContinuesly();
        }
    }

    if (_checkEventTimer > 0) {
        _checkEventTimer -= Time::Delta();
        if (_checkEventTimer <= 0) {
            UpdateEvent();
            // The timer is refilled whole, so the part of a frame by which it overshot is dropped.
            _checkEventTimer = triggeredEventCheckInterval;
        }
    }
}

// Does not look at the tutorial, peaceful mode or the disabled days; OnFrame has tested them
// before it calls this.
void GameEventManager::UpdateEvent() {
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        const Ref<GameEvent> event = listOfEvents[i];
        if (!event) continue;
        if (event->State == EventState::Inacative && event->triggerType != TriggerType::TimeInterval) {
            event->UpdateEvent();
        }
    }
}

void GameEventManager::OnDayChange() {
    if (IsInTutorial() || !IsManagerActive) return;
    // Comes before the peaceful mode test, so the disabled days run down in peaceful mode too. In
    // the tutorial or with the manager off they do not.
    if (_isEventCurrentlyDisable) UpdateEventsDisableStatus();
    if (PeacefulMode) return;

    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        const Ref<GameEvent> event = listOfEvents[i];
        if (!event) continue;
        event->ResetEvent();
        // ResetEvent is the kind's own code and may remove the event, so the reference is tested
        // again. State is read after it too, so an event that the reset brings back to idle counts
        // this day.
        if (event && event->State == EventState::Inacative && event->triggerType == TriggerType::DayInterval) {
            event->UpdateOnDayChange();
        }
    }
}

// A new call replaces the days that are left and does not add to them: 3 left and a call with 1
// gives 1.
void GameEventManager::DisableAllEventForTheDay(int dayCount) {
    Log::Info("Disable all event for {} day(s)", dayCount);
    _isEventCurrentlyDisable = true;
    _disableDayCount = dayCount;
}

void GameEventManager::UpdateEventsDisableStatus() {
    // From 2 the first change of day leaves 1 and the events stay disabled; the second reaches 0
    // and lifts it. A count of 0 or less is lifted at the first change.
    if (--_disableDayCount <= 0) {
        _disableDayCount = 0;
        _isEventCurrentlyDisable = false;
    }
}

Ref<GameEvent> GameEventManager::GetEvent(std::string_view eventID) const {
    for (const Ref<GameEvent>& event : listOfEvents) {
        // If two events share an id, the one that joined first is found.
        if (event && event->eventID == eventID) return event;
    }
    return {};
}

bool GameEventManager::IsEventCurrentlyActive(std::string_view eventID) const {
    const Ref<GameEvent> event = GetEvent(eventID);
    // A finished event still counts as active until it is cleared.
    return event && event->State != EventState::Inacative;
}

void GameEventManager::FinishEvent(std::string_view eventID) {
    if (const Ref<GameEvent> event = GetEvent(eventID)) event->EventFinish();
}

void GameEventManager::ClearEvent(std::string_view eventID) {
    if (const Ref<GameEvent> event = GetEvent(eventID)) event->EventCleared();
}

void GameEventManager::FinishAllEvent() {
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        if (const Ref<GameEvent> event = listOfEvents[i]) event->EventFinish();
    }
}

void GameEventManager::ClearAllEvent() {
    for (std::size_t i = 0; i < listOfEvents.size(); ++i) {
        if (const Ref<GameEvent> event = listOfEvents[i]) event->EventCleared();
    }
}

// The state is stored as the number of its enumerator, so reordering EventState would change the
// meaning of existing saves.
std::vector<GameEventData> GameEventManager::SaveEventData() const {
    std::vector<GameEventData> data;
    for (const Ref<GameEvent>& event : listOfEvents) {
        if (!event) continue;
        data.push_back(
            {event->eventID, event->CurrentTriggerTimer(), event->CurrentDayCounter(), static_cast<int>(event->State)});
    }
    return data;
}

void GameEventManager::LoadEventData(const std::vector<GameEventData>& data) {
    for (const GameEventData& entry : data) {
        const Ref<GameEvent> event = GetEvent(entry.eventID);
        // Saved values whose id names no subscribed event are dropped.
        if (!event) continue;
        event->LoadEventData(entry.eventTimer, entry.eventDayCounter);
        // The state is taken up by calling the course method and not by setting State, so that the
        // kind's override also rebuilds what goes with it. A number outside the enum matches no
        // case, and just the timer and day count are restored.
        switch (static_cast<EventState>(entry.eventState)) {
            case EventState::Inacative:
                // An idle condition event is tested at once and need not wait for the next
                // re-check.
                if (event->triggerType == TriggerType::Condition) event->UpdateEvent();
                break;
            case EventState::Active: event->InitializeEvent(); break;
            case EventState::Ongoing: event->EventStart(); break;
            case EventState::Finish: event->EventFinish(); break;
        }
    }
}

}  // namespace pundo
