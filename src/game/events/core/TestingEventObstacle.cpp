/*
 * Shows the course of an event on two scene objects, of which at most one is switched on at a
 * time. ExecuteEvent leads to InitializeEvent, which offers the start object; EventStart swaps it
 * for the finish object, and EventFinish hides both and starts a countdown. OnFrame runs that
 * countdown and clears the event, which makes it idle and able to roll again.
 */
#include "game/events/core/TestingEventObstacle.h"

namespace pundo {

void TestingEventObstacle::Describe(Type<TestingEventObstacle>& type) {
    type.Base<GameEvent>();
    // Matters only if triggerType is Condition, for the other types never ask
    // CheckForTriggerCondition.
    type.Field("canBeTriggered", &TestingEventObstacle::canBeTriggered);
    type.Field("startTrigger", &TestingEventObstacle::startTrigger);
    type.Field("finishTrigger", &TestingEventObstacle::finishTrigger);
}

void TestingEventObstacle::OnFirstFrame() {
    // Joins at once, where the base class waits for the game to initialise.
    SubscribeToManager();
}

void TestingEventObstacle::InitializeEvent() {
    GameEvent::InitializeEvent();
    if (startTrigger) startTrigger->SetActive(true);
    if (finishTrigger) finishTrigger->SetActive(false);
    Log::Info("EVENT IS INITIALIZE.");
}

void TestingEventObstacle::EventStart() {
    GameEvent::EventStart();
    if (startTrigger) startTrigger->SetActive(false);
    if (finishTrigger) finishTrigger->SetActive(true);
    Log::Info("EVENT IS STARTED, AND STILL ONGOING.");
}

void TestingEventObstacle::EventFinish() {
    GameEvent::EventFinish();
    if (startTrigger) startTrigger->SetActive(false);
    if (finishTrigger) finishTrigger->SetActive(false);
    // Finishing again before the event is cleared starts the ten seconds anew.
    clearCountdown = kClearDelay;
    Log::Info("EVENT IS FINISHED, BUT NOT CLEARED.");
}

void TestingEventObstacle::OnFrame() {
    if (clearCountdown <= 0) return;
    clearCountdown -= Time::Delta();
    if (clearCountdown <= 0) EventCleared();
}

void TestingEventObstacle::EventCleared() {
    GameEvent::EventCleared();
    // Stops a countdown still running after an early clear. Cleared 3 seconds after finishing, the
    // 7 left would otherwise end the next course.
    clearCountdown = 0;
    Log::Info("EVENT IS CLEARED, AND WAIT TO BE INITALIZE AGAIN.");
}

}  // namespace pundo
