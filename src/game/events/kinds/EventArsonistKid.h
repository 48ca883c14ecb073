#pragma once

#include "engine/data/TemplateOnDemand.h"
#include "game/events/core/GameEvent.h"

namespace pundo {

class NPCArsonistKid;

// Now and then, while diners eat, a kid comes to set a bowl alight.
class EventArsonistKid : public GameEvent {
public:
    static void Describe(Type<EventArsonistKid>& type);

    void InitializeEvent() override { GameEvent::InitializeEvent(); }
    void ExecuteEvent() override;
    void EventStart() override;
    void EventFinish() override;
    void EventCleared() override;
    bool IsEventAvailable() override { return IsOpenStateAvailable(); }
    void ResetEvent() override;

    // With no diner eating, nobody comes, and the event waits for the next day.
    void SpawnObstacle();
    void HandleBlowTorchStarted();
    void HandleBlowTorchFinished();

    Ref<NPCArsonistKid> CurrentKid() const { return _currentArsonistNPC; }

    float heatValue = 1;  // heat points set on the bowl, whole ones; each fan stroke takes some away

private:
    TemplateOnDemand npc;  // made when it first comes
    Ref<SceneObject> spawnPos;
    float _spawnTimer = 0;  // seconds
    Ref<NPCArsonistKid> _currentArsonistNPC;
};

}  // namespace pundo
