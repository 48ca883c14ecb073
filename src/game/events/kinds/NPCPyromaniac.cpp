/*
 * Plays out an attempt to light a fire at the soup cart through a state machine: walk up, act, run
 * off, or fall. SpawnNPC stores the places and starts the first state; after that OnFrame drives
 * the update handlers, which decide when to pass on. Whether the fire took is kept in the
 * manager's IsActionComplete, set at the end of the action and read when she is back at her spawn
 * point. KnockedDown and OnPunchedStaff break in from outside and lead to Dead. Despawn empties
 * the state table, which stops OnFrame.
 */
#include "game/events/kinds/NPCPyromaniac.h"

#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/kinds/EventPyromaniac.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

namespace {
constexpr int kLightingAnim = 1;  // handling things
}  // namespace

void NPCPyromaniac::Describe(Type<NPCPyromaniac>& type) {
    using Self = NPCPyromaniac;
    type.Base<PunchableEventNPC>();
    type.Field("seatOffset", &Self::seatOffset);
    type.Field("lighterObject", &Self::lighterObject);
    type.Field("OnEventFinished", &Self::OnEventFinished);
    type.Field("OnEventStarted", &Self::OnEventStarted);
    type.Field("currentState", &Self::currentState);
    type.Operation("ClearObstacle", &Self::ClearObstacle);
    type.Operation("RemoveNPC", &Self::RemoveNPC);
}

void NPCPyromaniac::InitFSM() {
    // A machine that is already filled is left as it is, so a repeated call does not set it up
    // again in mid-run.
    if (!_fsm.States.empty()) return;
    using enum NPCState;
    _fsm.Initialize(this,
                    {{WalkToTarget, &NPCPyromaniac::WalkToTargetEnter, &NPCPyromaniac::WalkToTargetUpdate},
                     {Action, &NPCPyromaniac::ActionEnter, &NPCPyromaniac::ActionUpdate, &NPCPyromaniac::ActionExit},
                     {WalkToDespawn, &NPCPyromaniac::WalkToDespawnEnter, &NPCPyromaniac::WalkToDespawnUpdate},
                     {Dead, &NPCPyromaniac::DeadEnter, &NPCPyromaniac::DeadUpdate}});
}

void NPCPyromaniac::SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventPyromaniac> manager,
                             Ref<PundoSystem> soup) {
    _manager = manager;
    _spawnPoint = spawnPos;
    _targetPoint = destination;
    // Fetched before the state change below, because WalkToTargetEnter moves this object to her
    // place at the cart.
    targetPos = manager ? manager->ActionPos() : nullptr;
    _targetGerobak = soup;
    TeleportToPos(spawnPos);
    PrepareToBeHit();
    Init();
    _fsm.ChangeState(NPCState::WalkToTarget);
}

void NPCPyromaniac::OnFrame() {
    if (_fsm.States.empty()) return;
    _fsm.Update();
    currentState = EnumName(_fsm.currentstate);
}

// Her place is before the cart, on the side it is worked from, on the floor the cart stands on.
void NPCPyromaniac::WalkToTargetEnter() {
    if (_targetPoint && targetPos) {
        // With the cart at (2, 0, 3) facing along z and seatOffset at 0.9, her place is (2, 0,
        // 3.9).
        targetPos->SetPosition(_targetPoint->Position() + Flat(_targetPoint->Forward()) * seatOffset);
    }
    SetDestinationToTarget(targetPos ? targetPos : _targetPoint, false, false, 0);
}

void NPCPyromaniac::WalkToTargetUpdate() {
    const Ref<SceneObject> place = targetPos ? targetPos : _targetPoint;
    if (!place || DistanceTo(*place) >= kReachDistance) return;
    // She may still be almost 1.25 metres short, so she is set exactly on her place before
    // ActionEnter turns her to the cart.
    SnapToPosition(place);
    StopMoving(false, true);
    _fsm.ChangeState(NPCState::Action);
}

void NPCPyromaniac::ActionEnter() {
    RotateToFaceDirection(_targetPoint);
    OnEventStarted.Raise();
    timer = kActionDuration;
    if (_anim) _anim->SetInteracting(true, false, kLightingAnim);
    if (lighterObject) lighterObject->SetActive(true);
}

void NPCPyromaniac::ActionUpdate() {
    if ((timer -= Time::Delta()) > 0) return;
    // Without a hot item on the cart nothing is lit and the flag stays as it was, but she leaves
    // all the same.
    if (_manager && _targetPoint && _targetGerobak && _targetGerobak->hotItem) {
        _targetGerobak->hotItem->Initialize();
        _manager->IsActionComplete = true;
    }
    _fsm.ChangeState(NPCState::WalkToDespawn);
}

void NPCPyromaniac::ActionExit() {
    // As the exit handler of Action, this puts the lighter away whether she finishes or is knocked
    // down halfway.
    if (_anim) _anim->SetInteracting(false, false, kLightingAnim);
    if (lighterObject) lighterObject->SetActive(false);
}

void NPCPyromaniac::WalkToDespawnEnter() {
    SetDestinationToTarget(_spawnPoint, true, true, 0);
}

void NPCPyromaniac::WalkToDespawnUpdate() {
    if (!_spawnPoint || FlatDistanceTo(*_spawnPoint) >= DIST_TO_TARGET) return;
    SnapToPosition(_spawnPoint);
    StopMoving(false, true);
    // A missing manager counts as no fire, so the ending told is then Gone.
    const bool lit = _manager && _manager->IsActionComplete;
    TellEventEnded(PermanentNotifID::PyromaniacLady, lit ? EventEnding::DidHarm : EventEnding::Gone);
    OnEventFinished.Raise();
    Despawn();
}

void NPCPyromaniac::KnockedDown() {
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstaclePyromaniac));
    Ledger::AddStat(BusinessStatTypeEnum::PyromaniacLady);
    _fsm.ChangeState(NPCState::Dead);
}

void NPCPyromaniac::OnPunchedStaff(Ref<SceneObject> punchPosition) {
    if (_hasBeenPunched || !_isPunchable) return;
    _hitPos = punchPosition;
    _hasBeenPunched = true;
    _fsm.ChangeState(NPCState::Dead);
}

void NPCPyromaniac::DeadEnter() {
    TellEventEnded(PermanentNotifID::PyromaniacLady, EventEnding::SeenOff);
    FallDown(playerTransform, true, true);
    _timer = 0;
}

void NPCPyromaniac::DeadUpdate() {
    // DeadEnter set _timer to zero, so she is removed four seconds after the fall. The effect is
    // placed by the ragdoll's hips, where the body has come to lie, and 1 metre above them.
    if ((_timer += Time::Delta()) < kRemovalDelay) return;
    if (deathEffectTemplate && ragdollHips) LeaveDeathEffect(ragdollHips->Position() + Vec3(0, 1, 0));
    Despawn();
    OnEventFinished.Raise();
}

void NPCPyromaniac::RemoveNPC() {
    // Takes her away quietly: neither this nor Despawn tells an ending or raises OnEventFinished.
    _isPunchable = false;
    Despawn();
}

void NPCPyromaniac::Despawn() {
    _fsm.States.clear();
    SetActive(false);
    Destroy(Object());
}

}  // namespace pundo
