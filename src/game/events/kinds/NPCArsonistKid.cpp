/*
 * Takes one kid from spawn to removal through a state machine that walks him to a diner, runs a
 * torch countdown and walks him back to where he spawned. SpawnNPC stores the points and the
 * customer before entering the first state, and OnFrame then drives the machine. Walking up and
 * torching both depend on the customer still eating, and he turns back as soon as that fails. A
 * punch moves him to Dead instead. Both ways out report an ending, raise OnEventFinished and
 * finish in Despawn, in that order.
 */
#include "game/events/kinds/NPCArsonistKid.h"

#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/kinds/EventArsonistKid.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

namespace {
constexpr int kTorchingAnim = 0;
}  // namespace

void NPCArsonistKid::Describe(Type<NPCArsonistKid>& type) {
    using Self = NPCArsonistKid;
    type.Base<PunchableEventNPC>();
    type.Field("torchObject", &Self::torchObject);
    type.Field("OnEventStarted", &Self::OnEventStarted);
    type.Field("OnEventFinished", &Self::OnEventFinished);
    type.Field("currentState", &Self::currentState);
}

void NPCArsonistKid::InitFSM() {
    if (!_fsm.States.empty()) return;
    using enum NPCState;
    _fsm.Initialize(this,
                    {{WalkToTarget, &NPCArsonistKid::WalkToTargetEnter, &NPCArsonistKid::WalkToTargetUpdate},
                     {Action, &NPCArsonistKid::ActionEnter, &NPCArsonistKid::ActionUpdate, &NPCArsonistKid::ActionExit},
                     {WalkToDespawn, &NPCArsonistKid::WalkToDespawnEnter, &NPCArsonistKid::WalkToDespawnUpdate},
                     {Dead, &NPCArsonistKid::DeadEnter, &NPCArsonistKid::DeadUpdate}});
}

void NPCArsonistKid::SpawnNPC(Ref<SceneObject> spawnPos, Ref<SceneObject> destination, Ref<EventArsonistKid> manager,
                              Ref<CustomerPundo> customer) {
    _manager = manager;
    _spawnPoint = spawnPos;
    _targetPoint = destination;
    _targetCustomer = customer;
    TeleportToPos(spawnPos);
    PrepareToBeHit();
    Init();
    // This comes last because WalkToTargetEnter reads _targetPoint and WalkToTargetUpdate reads
    // _targetCustomer.
    _fsm.ChangeState(NPCState::WalkToTarget);
}

void NPCArsonistKid::OnFrame() {
    // Despawn empties the state table, so an empty table means there is nothing left to drive.
    if (_fsm.States.empty()) return;
    _fsm.Update();
    currentState = EnumName(_fsm.currentstate);
}

bool NPCArsonistKid::IsTargetEating() const {
    // A customer who no longer exists counts as not eating, which lets the callers treat both
    // cases as a reason to leave.
    return _targetCustomer && _targetCustomer->IsCustomerEating();
}

void NPCArsonistKid::WalkToTargetEnter() {
    SetDestinationToTarget(_targetPoint, true, false, 0);
}

void NPCArsonistKid::WalkToTargetUpdate() {
    // Tested before the distance, so he turns back even if he arrives in the same frame as the
    // meal ends.
    if (!IsTargetEating()) return _fsm.ChangeState(NPCState::WalkToDespawn);
    if (DistanceTo(*_targetPoint) > kReachDistance) return;
    StopMoving(false);
    _fsm.ChangeState(NPCState::Action);
}

void NPCArsonistKid::ActionEnter() {
    // Leaving here, ahead of OnEventStarted, keeps listeners from hearing of a torching that never
    // begins.
    if (!IsTargetEating()) return _fsm.ChangeState(NPCState::WalkToDespawn);
    RotateToFaceDirection(_targetPoint);
    OnEventStarted.Raise();
    _torchCountdown = TORCHING_DUR;
    if (_anim) _anim->SetInteracting(true, false, kTorchingAnim);
    if (torchObject) torchObject->SetActive(true);
}

void NPCArsonistKid::ActionUpdate() {
    if (!IsTargetEating()) return _fsm.ChangeState(NPCState::WalkToDespawn);
    // Only a value above zero waits. With frames of 0.5 seconds, 4 reaches 0 on the eighth update
    // and the torching completes there.
    if ((_torchCountdown -= Time::Delta()) > 0) return;
    // The heat is rounded down to a whole step, so a heatValue of 2.7 is passed on as 2.
    if (_manager && _targetCustomer) _targetCustomer->TriggerArsonistKidEvent(std::floor(_manager->heatValue));
    // WalkToDespawnUpdate reads this to report DidHarm. A kid who turned back early keeps it false
    // and reports Gone.
    _burned = true;
    _fsm.ChangeState(NPCState::WalkToDespawn);
}

// Undoes what ActionEnter switched on, whether the countdown ran out, the diner stopped eating or
// a punch landed.
void NPCArsonistKid::ActionExit() {
    if (_anim) _anim->SetInteracting(false, false, kTorchingAnim);
    if (torchObject) torchObject->SetActive(false);
}

void NPCArsonistKid::WalkToDespawnEnter() {
    SetDestinationToTarget(_spawnPoint, true, true, 0);
}

void NPCArsonistKid::WalkToDespawnUpdate() {
    if (FlatDistanceTo(*_spawnPoint) >= DIST_TO_TARGET) return;
    SnapToPosition(_spawnPoint);
    StopMoving(false);
    TellEventEnded(PermanentNotifID::ArsonistKid, _burned ? EventEnding::DidHarm : EventEnding::Gone);
    OnEventFinished.Raise();
    Despawn();
}

void NPCArsonistKid::KnockedDown() {
    Ledger::AddRankXP(static_cast<float>(BusinessTierSystem::Instance()->xp_obstacleArsonist));
    Ledger::AddStat(BusinessStatTypeEnum::ArsonistKid);
    _fsm.ChangeState(NPCState::Dead);
}

void NPCArsonistKid::DeadEnter() {
    // The ending is told on the fall itself, while OnEventFinished waits for DeadUpdate to finish
    // its delay.
    TellEventEnded(PermanentNotifID::ArsonistKid, EventEnding::SeenOff);
    FallDown(_hitPos, false, false);
    _removalCountdown = 0;
}

void NPCArsonistKid::DeadUpdate() {
    if ((_removalCountdown += Time::Delta()) < kRemovalDelay) return;
    // The ragdoll can come to rest away from the object's own position, so the hips are preferred,
    // and the effect sits one unit above them.
    LeaveDeathEffect((ragdollHips ? ragdollHips->Position() : Position()) + Vec3(0, 1, 0));
    OnEventFinished.Raise();
    Despawn();
}

void NPCArsonistKid::Despawn() {
    _fsm.States.clear();
    SetActive(false);
    Destroy(Object());
}

}  // namespace pundo
