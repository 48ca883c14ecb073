/*
 * Takes a child through one visit: walk to the ride, sit on it, pay, walk away and despawn, with a
 * knock-out possible on either walk. ReserveDestination ties the child to the machine and has to
 * succeed before Spawn, which starts the walk. From then on the states drive the visit, except
 * during the ride, when the machine's timer decides and calls GetOffTheMachine.
 */
#include "game/customers/ride/CustomerMechanicalRide.h"

#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/customers/CustomerCanvasScript.h"
#include "game/customers/FloatingMoney.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customers/ride/MechanicalRideMachine.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/base/GenericTargets.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

constexpr float kLongestWalk = 60;  // seconds
constexpr float kClimbDelay = 0.75f;
constexpr float kPoofDuration = 1;
constexpr float kRidingPose = 5;  // a variant of sitting

}  // namespace

void CustomerMechanicalRide::Describe(Type<CustomerMechanicalRide>& type) {
    using Self = CustomerMechanicalRide;
    type.Base<CustomerBaseClass>();
    type.Field("canvas", &Self::canvas).Required();
    type.Field("deadDespawnParticle", &Self::deadDespawnParticle).Required();
    type.Field("body", &Self::body).Required();
    type.Field("floatingMoneyPrefab", &Self::floatingMoneyPrefab).Required();
}

void CustomerMechanicalRide::InitFSM() {
    using Self = CustomerMechanicalRide;
    // Ridding has no update of its own, as the machine ends it. Its exit action takes the payment,
    // so whatever leaves this state also pays.
    _fsm.Initialize(this, {
                              {Idle},
                              {WalkToMachine, &Self::WalkToMachineEnter, &Self::WalkToMachineUpdate},
                              {Ridding, nullptr, nullptr, &Self::RiddingExit},
                              {WalkToDespawn, &Self::WalkToDespawnEnter, &Self::WalkToDespawnUpdate},
                              {Dead, &Self::FallDead, &Self::DeadUpdate},
                          });
}

void CustomerMechanicalRide::OnFrame() {
    if (_fsm.StateInitialized) _fsm.Update();
}

bool CustomerMechanicalRide::ReserveDestination() {
    const Ref<MechanicalRideMachine> ride = MechanicalRideMachine::Existing();
    if (!ride || ride->HasUsedToday() || ride->CustomerUsingMachine()) return false;
    // This also sets the customer's `machine`, which the later steps use without a null test.
    ride->ReserveMachine(this);
    return true;
}

void CustomerMechanicalRide::Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos) {
    CustomerBaseClass::Spawn(spawnpos, despawnpos);
    // The states have to be in place before the change to WalkToMachine below.
    InitFSM();
    if (const auto target = hitCollider->Get<GenericTargetInteractablePickable>()) {
        target->OnInteractedAtPos.Add(this, &CustomerMechanicalRide::OnPunched);
    }
    canvas->HideAllPanel();
    _fsm.ChangeState(WalkToMachine);
}

void CustomerMechanicalRide::Despawn() {
    CustomerBaseClass::Despawn();
    // A child who was sent away or knocked out still holds the ride until here. Letting go without
    // marking it used leaves it open to another customer that day. After a ride it has already
    // been released.
    if (machine->CustomerUsingMachine() == this) machine->RemoveCustomer();
    CustomerSpawner::Instance()->DespawnCustomer(this);
}

void CustomerMechanicalRide::CancelIncomingCustomer() {
    // A child already riding is left to finish and pay, and one knocked out stays down.
    if (CurrentState() == WalkToMachine) _fsm.ChangeState(WalkToDespawn);
}

void CustomerMechanicalRide::WalkToMachineEnter() {
    SetDestinationToTarget(machine->customerStandPos);
}

void CustomerMechanicalRide::WalkToMachineUpdate() {
    if (ArriveAt(*machine->customerStandPos)) GetIntoTheMachine();
}

void CustomerMechanicalRide::WalkToDespawnEnter() {
    SetDestinationToTarget(despawnPosition);
}

void CustomerMechanicalRide::WalkToDespawnUpdate() {
    if (ArriveAt(*despawnPosition)) Despawn();
}

bool CustomerMechanicalRide::ArriveAt(const SceneObject& target) {
    // Without this limit, a child who cannot get through would hold the reservation for good.
    // After 60 seconds in the state it is moved to the target, and the usual arrival test follows.
    if (_fsm.StateElapseTime >= kLongestWalk) TeleportToPos(target);
    if (!HasArrived()) return false;
    StopMoving(false, true);
    return true;
}

void CustomerMechanicalRide::GetIntoTheMachine() {
    SnapToPosition(*machine->customerStandPos);
    // Changed before the delay, so that the child can no longer be hit while climbing on. The
    // machine starts 0.75 seconds later, and only then does the ride's own time begin.
    _fsm.ChangeState(Ridding);
    Delay(kClimbDelay, &CustomerMechanicalRide::StartRidingAnim);
}

// In the seat's own space, since that is already rocking.
void CustomerMechanicalRide::StartRidingAnim() {
    Object()->SetParent(machine->customerSitPos);
    Tween::MoveLocal(Object(), sitPosOffset, TWEEN_TO_IDLE_POS_DUR);
    Tween::RotateLocal(Object(), Vec3(0), TWEEN_TO_IDLE_POS_DUR);
    _anim->PlayIdleSitting(false, kRidingPose);
    machine->StartRide();
}

void CustomerMechanicalRide::GetOffTheMachine() {
    _anim->PlayIdleStanding();
    CustomerExiting();
}

void CustomerMechanicalRide::CustomerExiting() {
    // Only a finished ride counts for the day. RemoveCustomer clears the machine's link to the
    // child, but the child's own link stays, and the exit action and Despawn still need it.
    machine->MarkUsedToday();
    machine->RemoveCustomer();
    _fsm.ChangeState(WalkToDespawn);
}

void CustomerMechanicalRide::RiddingExit() {
    GameManager::Instance()->AddCurrency(MoneyType::Crystal, machine->Payment());
    canvas->ShowPayDialogue(CustomerCanvasDialogueIdEnum::WahanaMangkukPay,
                            {.pay = machine->Payment(), .currency = MoneyType::Crystal, .includeCurrencyName = false});
    // The ride may be out of sight, and the gem that arrives says where it came from.
    Notify("customer-ride-paid",
           {.substituteText = {{"{value}", TextFormat::CurrencyMoney(machine->Payment(), MoneyType::Crystal)}}});
    // Taken off the seat first, or the child would go on rocking with it; the walk away then
    // starts from the standing place.
    Object()->SetParent(CustomerSpawner::Instance()->customerSpawnParent);
    TeleportToPos(*machine->customerStandPos);
}

bool CustomerMechanicalRide::Punched(bool) {
    if (!CanBeHit()) return false;
    OnPunched(PlayerScript::Existing()->Body());
    return true;
}

void CustomerMechanicalRide::OnPunched(Ref<SceneObject> punchPosition) {
    // Checked here too, because the hit target calls this method directly, without going through
    // Punched.
    if (!CanBeHit()) return;
    _hitPos = punchPosition;
    KillCustomer();
    FloatingMoney::DropByChance(floatingMoneyPrefab, Position());
}

void CustomerMechanicalRide::KillCustomer() {
    // IsMoving reads the current state, so this has to come before the change to Dead.
    if (IsMoving()) StopMoving(false, true);
    canvas->HideAllPanel();
    Get<Collider>()->SetEnabled(false);
    hitCollider->SetActive(false);
    _fsm.ChangeState(Dead);
}

void CustomerMechanicalRide::DeadUpdate() {
    // Acts only in the frame in which the timer runs out: 0.01 seconds left less a frame of 0.02
    // gives -0.01, and later frames return at the first test.
    if (_timer <= 0 || (_timer -= Time::Delta()) > 0) return;
    deadDespawnParticle->Play();
    // Only the model is hidden; the object itself stays for another second while the effect plays,
    // and then despawns.
    body->SetEnabled(false);
    PlayAtCustomer("Poof");
    Delay(kPoofDuration, [this] { Despawn(); });
}

}  // namespace pundo
