#pragma once

#include "engine/data/TemplateOnDemand.h"
#include "game/events/core/GameEvent.h"

namespace pundo {

class NPCKuntilanak;

// At its hours a ghost drifts up to the front of the stall and screams, and every customer runs. The ghost repeller
// drives her out before that.
class EventKuntilanak : public GameEvent {
public:
    static void Describe(Type<EventKuntilanak>& type);

    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsHourAvailable(); }
    void ExecuteEvent() override;
    void EventStart() override;
    void EventFinish() override;
    void EventCleared() override;

    void SpawnKuntilanak();
    // Drives out a ghost that is about; for events wired to it.
    void UseGhostCandle();
    void OnKuntiScareComplete();
    void ScareAllCustomers();
    void OnNextDay();

    Ref<NPCKuntilanak> CurrentGhost() const { return _activeKunti; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Join();

    TemplateOnDemand kuntiTemplate;  // made when it first comes
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> frontOfShopPoint;
    Ref<NPCKuntilanak> _activeKunti;
};

}  // namespace pundo
