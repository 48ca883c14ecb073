#pragma once

#include "engine/data/TemplateOnDemand.h"
#include "game/events/core/GameEvent.h"

namespace pundo {

class NPCPyromaniac;

// Now and then a lady comes to set the soup cart smoking; unless it is fanned cool in time, it burns.
class EventPyromaniac : public GameEvent {
public:
    static void Describe(Type<EventPyromaniac>& type);

    void InitializeEvent() override { GameEvent::InitializeEvent(); }
    // Not while the cart burns.
    bool IsEventAvailable() override;
    void ExecuteEvent() override;
    void EventStart() override;
    void EventFinish() override;
    void EventCleared() override;
    void ResetEvent() override;

    void SpawnObstacle();
    void OnPyromaniacLadyFinished();
    bool isBurning() const;

    Ref<NPCPyromaniac> CurrentLady() const { return _currentArsonistNPC; }
    Ref<SceneObject> ActionPos() const { return actionPos; }
    bool IsActionComplete = false;

private:
    TemplateOnDemand npc;  // made when it first comes
    Ref<SceneObject> spawnPos;
    Ref<SceneObject> actionPos;
    Ref<NPCPyromaniac> _currentArsonistNPC;
    float _spawnTimer = 0;  // seconds
};

}  // namespace pundo
