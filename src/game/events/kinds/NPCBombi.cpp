/*
 * Sends a bomb carrier to a seat, has him plant a bomb in front of it and walks him back to his
 * spawn point. SpawnNPC subscribes to the seat's pickup event, so lifting the seat can turn him
 * back before he has planted. The HasPlantedBomb flag on the manager decides who reports the
 * ending: he does while it is false, and he stays silent once it is true. A punch, a finished
 * retreat and RemoveNPC all raise OnBombFinished and end in Despawn.
 */
#include "game/events/kinds/NPCBombi.h"

#include "engine/physics/RigidBody.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/kinds/BomBombi.h"
#include "game/events/kinds/EventBombi.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/progression/Ledger.h"
#include "game/save/records/BusinessStatTypeEnum.h"

namespace pundo {

namespace {
constexpr int kPlantingAnim = 1;  // handling things
}  // namespace

void NPCBombi::Describe(Type<NPCBombi>& type) {
    using Self = NPCBombi;
    type.Base<PunchableEventNPC>();
    type.Field("bombVisualOnModel", &Self::bombVisualOnModel);
    type.Field("bombTemplate", &Self::bombTemplate).Required();
    type.Field("bombOffset", &Self::bombOffset);
    type.Field("OnBombStarted", &Self::OnBombStarted);
    type.Field("OnBombFinished", &Self::OnBombFinished);
    type.Field("currentState", &Self::currentState);
    type.Operation("TablePickedUp", &Self::TablePickedUp);
    type.Operation("RemoveNPC", &Self::RemoveNPC);
}

void NPCBombi::InitFSM() {
    if (!_fsm.States.empty()) return;
    using enum BombiState;
    _fsm.Initialize(
        this, {{WalkToTarget, &NPCBombi::WalkToTargetEnter, &NPCBombi::WalkToTargetUpdate},
               {PlantingBomb, &NPCBombi::PlantingBombEnter, &NPCBombi::PlantingBombUpdate, &NPCBombi::PlantingBombExit},
               {WalkToDespawn, &NPCBombi::WalkToDespawnEnter, &NPCBombi::WalkToDespawnUpdate},
               {Dead, &NPCBombi::DeadEnter, &NPCBombi::DeadUpdate}});
}

void NPCBombi::SpawnNPC(Ref<SceneObject> spawnPoint, Ref<SceneObject> seat, Ref<EventBombi> manager) {
    _manager = manager;
    _spawnPoint = spawnPoint;
    _targetPoint = seat;
    _targetSeat = seat;
    _bombPos = seat;
    TeleportToPos(spawnPoint);
    // The seat must exist here, since it is dereferenced without a test. The subscription is held
    // under this NPC as owner, which is how StopWatchingSeat finds it again.
    if (const auto pickable = seat->Get<PickablesScript>()) {
        pickable->onItemPickedUp.Add(this, &NPCBombi::TablePickedUp);
    }
    PrepareToBeHit();
    Init();
    _fsm.ChangeState(BombiState::WalkToTarget);
}

void NPCBombi::OnFrame() {
    if (_fsm.States.empty()) return;
    _fsm.Update();
    currentState = EnumName(_fsm.currentstate);
}

void NPCBombi::StopWatchingSeat() {
    // Leaving, dying and being removed all come through here, so one carrier can pass twice, for
    // instance when he is punched while running off. The seat may be gone by then.
    if (!_targetSeat) return;
    if (const auto pickable = _targetSeat->Get<PickablesScript>()) pickable->onItemPickedUp.RemoveOwner(this);
}

void NPCBombi::WalkToTargetEnter() {
    SetDestinationToTarget(_targetSeat, false, false, 0);
}

void NPCBombi::WalkToTargetUpdate() {
    // Without a seat there is nothing to measure the distance to, so this test has to come first.
    if (!_targetSeat) return _fsm.ChangeState(BombiState::WalkToDespawn);
    if (DistanceTo(*_targetSeat) >= kReachDistance) return;
    StopMoving(false);
    _fsm.ChangeState(BombiState::PlantingBomb);
}

void NPCBombi::PlantingBombEnter() {
    if (_targetSeat) RotateToFaceDirection(_targetSeat);
    OnBombStarted.Raise();
    _plantCountdown = PUT_BOMB_DUR;
    if (_anim) _anim->SetInteracting(true, false, kPlantingAnim);
}

void NPCBombi::PlantingBombUpdate() {
    if ((_plantCountdown -= Time::Delta()) > 0) return;
    // At most one bomb comes from each carrier. If the template or the seat is missing, he leaves
    // without planting, HasPlantedBomb is not set here, and he reports the ending himself.
    if (!_spawnedBomb && bombTemplate && _targetSeat) {
        if (bombVisualOnModel) bombVisualOnModel->SetActive(false);
        // The bomb stands in front of the seat along its forward axis. A seat at (2, 0, 3) with
        // forward (0, 0, 1) and an offset of 0.6 puts it at (2, 0, 3.6).
        const Vec3 at = _targetSeat->Position() + _targetSeat->Forward() * bombOffset;
        const Ref<SceneObject> bomb = Instantiate(bombTemplate, at, _targetSeat->Rotation());
        _spawnedBomb = bomb->Get<BomBombi>();
        if (_spawnedBomb) {
            _spawnedBomb->SetIsPlaced(true);
            _spawnedBomb->StartBombCountdown(_manager, BOMB_COUNTDOWN_TIME);
        }
        // From here BombTicks is true, and neither his escape nor his fall calls TellEventEnded.
        if (_manager) _manager->HasPlantedBomb = true;
        // A kinematic body is not moved by gravity or collisions, so the bomb stays where it was
        // put.
        if (const auto body = bomb->Get<RigidBody>()) body->SetKinematic(true);
    }
    _fsm.ChangeState(BombiState::WalkToDespawn);
}

// Also runs when the planting is cut short by a punch or a lifted seat, so the animation does not
// outlast the state.
void NPCBombi::PlantingBombExit() {
    if (_anim) _anim->SetInteracting(false, false, kPlantingAnim);
}

void NPCBombi::WalkToDespawnEnter() {
    StopWatchingSeat();
    SetDestinationToTarget(_spawnPoint, true, true, 0);
}

void NPCBombi::WalkToDespawnUpdate() {
    if (!_spawnPoint || FlatDistanceTo(*_spawnPoint) >= DIST_TO_TARGET) return;
    SnapToPosition(_spawnPoint);
    StopMoving(false);
    // One who planted leaves the telling to his bomb.
    if (!BombTicks()) TellEventEnded(PermanentNotifID::BombiSpotted, EventEnding::Gone);
    OnBombFinished.Raise();
    Despawn();
}

// Only on his way or while planting: one who has planted is already leaving.
void NPCBombi::TablePickedUp() {
    // Called from within the seat's onItemPickedUp event. The state change leads on to
    // WalkToDespawnEnter, which unsubscribes from that same event.
    const BombiState state = _fsm.currentstate;
    if (state == BombiState::WalkToTarget || state == BombiState::PlantingBomb) {
        _fsm.ChangeState(BombiState::WalkToDespawn);
    }
}

// No rank is earned for him.
void NPCBombi::KnockedDown() {
    Ledger::AddStat(BusinessStatTypeEnum::Bombi);
    _fsm.ChangeState(BombiState::Dead);
}

void NPCBombi::DeadEnter() {
    StopWatchingSeat();
    FallDown(playerTransform, false, false);
    // Punched after 3 of the 4 planting seconds, he has left no bomb and SeenOff is told. Punched
    // while running from a planted one, he tells nothing.
    if (!BombTicks()) TellEventEnded(PermanentNotifID::BombiSpotted, EventEnding::SeenOff);
    OnBombFinished.Raise();
    // Outside the test above, so the warning about him comes down even while his bomb is still
    // counting.
    if (const auto warnings = PermanentNotifyManager::Existing())
        warnings->RemoveNotify(PermanentNotifID::BombiSpotted);
    _removalCountdown = DEAD_DESPAWN_DELAY;
}

void NPCBombi::DeadUpdate() {
    // Once the countdown has run out this returns early, so the effect and Despawn happen a single
    // time.
    if (_removalCountdown <= 0) return;
    if ((_removalCountdown -= Time::Delta()) > 0) return;
    LeaveDeathEffect((ragdollHips ? ragdollHips->Position() : Position()) + Vec3(0, 1, 0));
    Despawn();
}

// The flag lives on the manager and not on the carrier, so without a manager the answer is false
// and he reports his own ending.
bool NPCBombi::BombTicks() const {
    return _manager && _manager->HasPlantedBomb;
}

void NPCBombi::RemoveNPC() {
    // Works from whatever state he is in. No ending goes through TellEventEnded on this path, and
    // OnBombFinished is the signal listeners get, raised before the object is destroyed.
    _isPunchable = false;
    OnBombFinished.Raise();
    StopWatchingSeat();
    Despawn();
}

void NPCBombi::Despawn() {
    // OnFrame tests for an empty table, so clearing it stops further updates.
    _fsm.States.clear();
    SetActive(false);
    Destroy(Object());
}

}  // namespace pundo
