#pragma once

#include "game/events/core/GameEvent.h"

namespace pundo {

// The smallest event: it shows its course on two objects, whose interactions start and finish it, and clears itself
// ten seconds after finishing.
class TestingEventObstacle : public GameEvent {
public:
    static void Describe(Type<TestingEventObstacle>& type);

    void InitializeEvent() override;
    void EventStart() override;
    void EventFinish() override;
    void EventCleared() override;
    bool CheckForTriggerCondition() override { return canBeTriggered; }
    void ExecuteEvent() override { InitializeEvent(); }

    bool canBeTriggered = false;

private:
    static constexpr float kClearDelay = 10;  // seconds

    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> startTrigger;
    Ref<SceneObject> finishTrigger;
    float clearCountdown = 0;  // seconds; runs while above 0
};

}  // namespace pundo
