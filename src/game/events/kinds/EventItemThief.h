#pragma once

#include "game/events/core/GameEvent.h"

namespace pundo {

class NPCItemThief;

// A thief who walks into the stall and makes off with one of the things that stand there.
class EventItemThief : public GameEvent {
public:
    static void Describe(Type<EventItemThief>& type);

    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsTimeOfDayAvailable(); }
    void ExecuteEvent() override { EventStart(); }
    void EventStart() override;
    void EventCleared() override;

    // Brings the item thief; the name is the one the stall's data and tools know.
    void SpawnStockThief();
    void OnThiefDespawned();

    Ref<NPCItemThief> CurrentThief() const { return _currentThief; }

private:
    void OnFirstFrame() override;
    void Initialise();
    Routine SpawnAfterDelay();

    Ref<SceneObject> npcItemThief;
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> targetPosition;
    Ref<NPCItemThief> _currentThief;
};

}  // namespace pundo
