#pragma once

#include <vector>

#include "game/events/core/GameEvent.h"

namespace pundo {

class NPCBowlThief;
class PundoAssemblingSystem;

// A thief who takes the cart's bowls and runs round the town with them until the baton brings him down.
class EventBowlThief : public GameEvent {
public:
    static void Describe(Type<EventBowlThief>& type);

    void ExecuteEvent() override { EventStart(); }
    void EventStart() override;
    void EventCleared() override;
    bool IsEventAvailable() override { return IsOpenStateAvailable() && IsTimeOfDayAvailable(); }
    bool CanExecuteEvent() override { return CheckBowl(); }

    void SpawnBowlThief();
    void OnBowlThiefDespawn();
    // At the change of day a thief still about is taken away, and the bowls come back.
    void ResolveEventOnNextDay();
    bool CheckBowl() const;

    Ref<NPCBowlThief> CurrentThief() const { return _activeBowlThief; }

private:
    void OnFirstFrame() override;
    void Initialise();
    Routine SpawnAfterDelay();

    Ref<SceneObject> bowlThief;
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> gerobakPosition;
    std::vector<Ref<SceneObject>> runningPositions;
    Ref<NPCBowlThief> _activeBowlThief;
    Ref<PundoAssemblingSystem> _assemblingSystem;
};

}  // namespace pundo
