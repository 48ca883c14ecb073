/*
 * Carries a swarm from its spawn to a diner, keeps it there for a set time and then ends the
 * visit. Initialized fills the state machine and starts the approach; OnFrame feeds that machine
 * until Latch parents the swarm to the diner, after which it counts _latchTimer down instead.
 * FinishLatch is reached when the time runs out, while Detach removes the swarm early. Both empty
 * the state table, which OnFrame checks to know that there is nothing left to run.
 */
#include "game/events/kinds/NPCLalat.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/events/kinds/EventLalat.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"

namespace pundo {

namespace {
constexpr float kFollowInterval = 0.5f;  // seconds
constexpr float kArrivalSlack = 0.1f;    // metres beyond the stopping distance
constexpr float kLeftoverLife = 2;       // seconds that flies whose time is up linger
constexpr float kParticleLife = 3;
}  // namespace

void NPCLalat::Describe(Type<NPCLalat>& type) {
    using Self = NPCLalat;
    type.Field("walkSpeed", &Self::walkSpeed);
    type.Field("runSpeed", &Self::runSpeed);
    type.Field("latchDuration", &Self::latchDuration);
    type.Field("deathParticle", &Self::deathParticle);
    type.Field("OnLatchFinished", &Self::OnLatchFinished);
    type.Field("onDespawn", &Self::onDespawn);
    type.Operation("ForceDetach", &Self::ForceDetach);
}

void NPCLalat::OnCreate() {
    _nmAgent = Get<NavAgent>();
    // Off until there is somewhere to go: SetDestinationToTarget turns it on and Latch turns it
    // off again.
    if (_nmAgent) _nmAgent->SetEnabled(false);
}

void NPCLalat::Initialized(Ref<CustomerPundo> customer, Ref<EventLalat> manager, Ref<SceneObject> spawn, int priority) {
    if (_nmAgent) _nmAgent->avoidancePriority = priority;
    using enum LalatNPCState;
    lalatState.Initialize(this, {{WalkToTarget, &NPCLalat::WalkToTargetEnter, &NPCLalat::WalkToTargetUpdate},
                                 {WalkToSpawn, &NPCLalat::WalkToSpawnEnter, &NPCLalat::WalkToSpawnUpdate}});
    _targetCustomer = customer;
    spawnPosition = spawn;
    _manager = manager;
    // Comes after the customer and the spawn are stored, since entering WalkToTarget reads
    // _targetCustomer straight away.
    lalatState.ChangeState(WalkToTarget);
}

void NPCLalat::SetDestinationToTarget(Ref<SceneObject> target, bool isRunning) {
    _target = target;
    if (_nmAgent) {
        _nmAgent->SetEnabled(true);
        _nmAgent->speed = isRunning ? runSpeed : walkSpeed;
    }
    // The old loop has to end before a new one starts, or two would run side by side and set the
    // destination twice as often.
    _setDestinationRoutine.Stop();
    _setDestinationRoutine = StartRoutine(FollowTarget());
}

Routine NPCLalat::FollowTarget() {
    while (_target && _nmAgent) {
        // The position is read afresh every half second, so the swarm keeps after a diner who
        // moves. The loop ends once the target or the agent is gone.
        _nmAgent->SetDestination(_target->Position());
        co_await Seconds(kFollowInterval);
    }
}

void NPCLalat::StopContinuousDestination() {
    _setDestinationRoutine.Stop();
}

bool NPCLalat::HasArrived() const {
    // The tests run left to right, so the remaining distance is read only from an enabled agent
    // that stands on the mesh and has its path ready.
    return _nmAgent && _nmAgent->IsActiveAndEnabled() && _nmAgent->IsOnMesh() && !_nmAgent->IsPathPending() &&
           _nmAgent->RemainingDistance() <= _nmAgent->stoppingDistance + kArrivalSlack;
}

void NPCLalat::WalkToTargetEnter() {
    if (_targetCustomer) SetDestinationToTarget(_targetCustomer->Object(), false);
}

void NPCLalat::WalkToTargetUpdate() {
    if (HasArrived()) Latch();
}

void NPCLalat::WalkToSpawnEnter() {
    SetDestinationToTarget(spawnPosition, false);
}

void NPCLalat::WalkToSpawnUpdate() {
    if (!HasArrived()) return;
    TellEventEnded(PermanentNotifID::Lalat, EventEnding::Gone);
    onDespawn.Raise();
    Destroy(Object());
}

void NPCLalat::Latch() {
    if (!_targetCustomer) return lalatState.ChangeState(LalatNPCState::WalkToSpawn);
    _isLatching = true;
    _latchTimer = latchDuration;
    _targetCustomer->HasLatchesOn = true;
    // The follow loop is stopped first, as it would otherwise keep giving destinations to a
    // disabled agent. With the agent off, the swarm moves with its new parent alone.
    StopContinuousDestination();
    if (_nmAgent) _nmAgent->SetEnabled(false);
    Object()->SetParent(_targetCustomer->Object());
}

void NPCLalat::OnFrame() {
    if (lalatState.States.empty()) return;
    if (!_isLatching) return lalatState.Update();
    if (!_targetCustomer || !_targetCustomer->Object()->IsActive()) {
        _isLatching = false;
        return;
    }
    // With latchDuration at 10, frames of 0.02 seconds bring this to zero after about 500 of them.
    if ((_latchTimer -= Time::Delta()) <= 0) FinishLatch();
}

// The diner stays marked, and so complains when the meal ends; the warning stays until the day is over.
void NPCLalat::FinishLatch() {
    Tween::CancelAll(Object());
    _isLatching = false;
    lalatState.States.clear();
    TellEventEnded(PermanentNotifID::Lalat, EventEnding::DidHarm);
    OnLatchFinished.Raise();
    Destroy(Object(), kLeftoverLife);
}

void NPCLalat::ForceDetach() {
    if (_isDetached) return;
    TellEventEnded(PermanentNotifID::Lalat, EventEnding::SeenOff);
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleLalat));
    if (_manager) _manager->EventCleared();
}

void NPCLalat::Detach() {
    if (std::exchange(_isDetached, true)) return;
    _isLatching = false;
    lalatState.States.clear();
    StopContinuousDestination();
    if (_targetCustomer) _targetCustomer->HasLatchesOn = false;
    // Read before the swarm is unparented and destroyed, because the puff is placed here
    // afterwards.
    const Vec3 at = Position();
    Object()->SetParent({});
    Destroy(Object());
    if (deathParticle) Destroy(Instantiate(deathParticle, at, kNoRotation), kParticleLife);
}

void NPCLalat::WalkToSpawn() {
    lalatState.ChangeState(LalatNPCState::WalkToSpawn);
}

}  // namespace pundo
