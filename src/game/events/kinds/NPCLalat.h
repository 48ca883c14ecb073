#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class CustomerPundo;
class EventLalat;
class NavAgent;

// A cloud of flies that flies to a diner and settles on them for a while. It has an agent of its own and is no
// event person: it neither falls nor talks.
class NPCLalat : public Component {
public:
    enum class LalatNPCState { WalkToTarget, WalkToSpawn };

    static void Describe(Type<NPCLalat>& type);

    // The avoidance priority comes from the event's own stream.
    void Initialized(Ref<CustomerPundo> customer, Ref<EventLalat> manager, Ref<SceneObject> spawn, int priority = 50);
    void SetDestinationToTarget(Ref<SceneObject> target, bool isRunning);
    void Latch();
    void StopContinuousDestination();
    void FinishLatch();
    // Caught by a fly repeller: the rank grows and the event is cleared.
    void ForceDetach();
    // Leaves the diner, who is free of flies again, and is gone in a puff.
    void Detach();
    void WalkToSpawn();

    Ref<CustomerPundo> TargetCustomer() const { return _targetCustomer; }
    bool IsLatching() const { return _isLatching; }
    LalatNPCState CurrentState() const { return lalatState.currentstate; }

    float walkSpeed = 1.5f;    // metres a second
    float runSpeed = 3;        // metres a second
    float latchDuration = 10;  // seconds
    Event<> OnLatchFinished;
    Event<> onDespawn;

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine FollowTarget();
    bool HasArrived() const;

    void WalkToTargetEnter();
    void WalkToTargetUpdate();
    void WalkToSpawnEnter();
    void WalkToSpawnUpdate();

    Ref<SceneObject> deathParticle;
    simpleFSM<LalatNPCState> lalatState;
    Ref<SceneObject> spawnPosition;
    Ref<SceneObject> _target;
    Ref<EventLalat> _manager;
    Ref<CustomerPundo> _targetCustomer;
    Ref<NavAgent> _nmAgent;
    float _latchTimer = 0;  // seconds
    bool _isLatching = false;
    bool _isDetached = false;  // caught or cleared away, once
    RoutineHandle _setDestinationRoutine;
};

}  // namespace pundo
