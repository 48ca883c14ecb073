#pragma once

#include "engine/data/TemplateOnDemand.h"
#include "game/events/core/GameEvent.h"

namespace pundo {

class CustomerPundo;
class NPCLalat;

// Flies that settle on a diner. Rolling only arms the event: the next diner who starts eating sets it off, and the
// flies then come to any diner who is about.
class EventLalat : public GameEvent {
public:
    static void Describe(Type<EventLalat>& type);

    bool IsEventAvailable() override;
    void ExecuteEvent() override { InitializeEvent(); }
    void EventStart() override;
    void EventFinish() override;
    void EventCleared() override;
    void ResetEvent() override;

    // Null when no diner is about.
    Ref<CustomerPundo> GetRandomActiveCustomer();
    void SpawnLalat();
    void OnCustomerDespawn(Ref<CustomerPundo> customer);

    Ref<NPCLalat> CurrentLatcher() const { return _currentLatcher; }

private:
    Routine SpawnAfterDelay(int clearings);

    TemplateOnDemand latcherTemplate;  // made when it first comes
    std::vector<Ref<SceneObject>> spawnPoint;
    Ref<NPCLalat> _currentLatcher;
    int _clearings = 0;  // flies cleared
};

}  // namespace pundo
