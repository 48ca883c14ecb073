#pragma once

#include <string_view>
#include <vector>

#include "game/events/core/GameEvent.h"
#include "game/framework/Singleton.h"

namespace pundo {

// Decides when the business's events may fire: a countdown every frame for the timed ones, a re-check every few
// seconds for the rest, and a count of days at each change of day. It is silent in the tutorial, in peaceful mode and
// on a day that the protection has bought.
class GameEventManager : public SingletonSceneSpecific<GameEventManager> {
public:
    static void Describe(Type<GameEventManager>& type);

    void Subscribe(Ref<GameEvent> event);
    void Unsubscribe(Ref<GameEvent> event);

    // Null when none matches.
    Ref<GameEvent> GetEvent(std::string_view eventID) const;
    template <class T>
    Ref<T> GetEvent() const {
        for (const Ref<GameEvent>& event : listOfEvents) {
            if (!event) continue;
            if (T* kind = dynamic_cast<T*>(event.Get())) return kind;
        }
        return {};
    }
    // False for an id that names no subscribed event.
    bool IsEventCurrentlyActive(std::string_view eventID) const;

    void FinishEvent(std::string_view eventID);
    void ClearEvent(std::string_view eventID);
    template <class T>
    void FinishEvent() {
        if (const Ref<T> event = GetEvent<T>()) event->EventFinish();
    }
    template <class T>
    void ClearEvent() {
        if (const Ref<T> event = GetEvent<T>()) event->EventCleared();
    }
    void FinishAllEvent();
    void ClearAllEvent();

    void EnablePeacefulMode(bool on) { PeacefulMode = on; }
    void SetActiveManager(bool on) { IsManagerActive = on; }
    void DisableAllEventForTheDay(int dayCount);
    void UpdateEventsDisableStatus();
    // Called by the change of day, after the daily statistics are reset.
    void OnDayChange();
    // The re-check of the day-interval and condition events.
    void UpdateEvent();

    bool IsDisableForTheDay() const { return _isEventCurrentlyDisable; }
    const std::vector<Ref<GameEvent>>& Events() const { return listOfEvents; }

    // Every event's run-time values, and back; an event that is not idle takes up its state again.
    std::vector<GameEventData> SaveEventData() const;
    void LoadEventData(const std::vector<GameEventData>& data);

    float triggeredEventCheckInterval = 5;  // seconds
    bool AlwaysActive = true;               // switches itself on once the game has initialised
    bool IsManagerActive = false;
    bool PeacefulMode = false;

private:
    void InitializeAwake() override;
    void OnFrame() override;
    void Activate();
    bool IsInTutorial() const;

    std::vector<Ref<GameEvent>> listOfEvents;  // in the order they joined
    float _checkEventTimer = 0;                // seconds
    bool _isEventCurrentlyDisable = false;
    int _disableDayCount = 0;  // days left without events
};

}  // namespace pundo
