/*
 * Moves the creature round the manager's waypoints through a small state machine that OnFrame
 * drives. Initialize has to come first, as it supplies the manager, the health and the player and
 * sets the first destination. Walking and running share one sight timer, one waypoint index and
 * one direction, and each new destination comes from StepAlong. Hit takes health off and, at zero,
 * leads to Death, the item drop and, after a delay, Despawn.
 */
#include "game/events/anomaly/PundoAnomalyNpc.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/EnemyHealthDisplay.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

namespace {
constexpr float kSightInterval = 1;  // seconds
constexpr float kDropLift = 10;      // metres a second, straight up
constexpr float kParticleLife = 1;   // seconds
}  // namespace

void PundoAnomalyNpc::Describe(Type<PundoAnomalyNpc>& type) {
    using Self = PundoAnomalyNpc;
    type.Base<NPCEventBaseClass>();
    type.Field("playerDetectRange", &Self::playerDetectRange);
    type.Field("playerDetectAngle", &Self::playerDetectAngle);
    type.Field("maxHealth", &Self::maxHealth);
    type.Field("healthDisplay", &Self::healthDisplay);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("ragDollForce", &Self::ragDollForce);
    type.Field("despawnDelay", &Self::despawnDelay);
    type.Field("deathParticle", &Self::deathParticle);
    type.Field("particlePosition", &Self::particlePosition);
    type.Field("itemToSpawn", &Self::itemToSpawn);
    type.Field("itemSpawnPos", &Self::itemSpawnPos);
    type.Field("objOnDead", &Self::objOnDead);
    type.Field("state", &Self::state);
    // The baton's target passes the blow; only the player swings one.
    type.Operation("Hit", [](Self& self, int damage) {
        const auto hero = PlayerScript::Existing();
        self.Hit(hero ? hero->Body() : self.Object(), damage);
    });
}

void PundoAnomalyNpc::InitFSM() {
    // A second call keeps the states already registered.
    if (!_fsm.States.empty()) return;
    using enum PundoAnomalyState;
    // Dead has no update, so a creature knocked down neither picks waypoints nor looks for the
    // player.
    _fsm.Initialize(this, {{Walk, nullptr, &PundoAnomalyNpc::WalkUpdate},
                           {Run, nullptr, &PundoAnomalyNpc::RunUpdate},
                           {Dead, nullptr, nullptr}});
}

void PundoAnomalyNpc::Initialize(Ref<PundoAnomalyManager> owner, int initPosIdx) {
    manager = owner;
    currTargetIdx = initPosIdx;
    const std::vector<Ref<SceneObject>>& points = manager->Waypoints();
    // An index outside the list leaves the creature where it was instantiated.
    if (initPosIdx >= 0 && initPosIdx < static_cast<int>(points.size())) TeleportToPos(points[initPosIdx]);
    currentHealth = maxHealth;
    if (!healthDisplay) healthDisplay = GetInChildren<EnemyHealthDisplay>(Search::WithInactive);
    if (healthDisplay) {
        healthDisplay->SetHP(maxHealth);
        healthDisplay->HideHealth(true);
    }
    if (const auto hero = PlayerScript::Existing()) player = hero->Body();
    Init();
    _fsm.ChangeState(PundoAnomalyState::Walk);
    // The index is stepped before use: placed at waypoint 2, it sets off for 3 and not for the
    // spot it stands on.
    SetDestinationToTarget(GetNextWaypoint(), false, true);
}

void PundoAnomalyNpc::OnFrame() {
    if (_fsm.States.empty()) return;
    _fsm.Update();
    state = EnumName(_fsm.currentstate);
}

Ref<SceneObject> PundoAnomalyNpc::StepAlong() {
    // Both arms of the conditional yield a temporary vector, a copy when there is a manager, and
    // the const reference keeps it alive to the end of the function.
    const std::vector<Ref<SceneObject>>& points = manager ? manager->Waypoints() : std::vector<Ref<SceneObject>>{};
    if (points.empty()) return nullptr;
    const int count = static_cast<int>(points.size());
    // The index wraps at both ends: with 4 waypoints, 3 is followed by 0 going forward, and 0 by 3
    // in reverse.
    currTargetIdx = isReverse ? (currTargetIdx - 1 < 0 ? count - 1 : currTargetIdx - 1)
                              : (currTargetIdx + 1 >= count ? 0 : currTargetIdx + 1);
    return points[currTargetIdx];
}

Ref<SceneObject> PundoAnomalyNpc::GetNextWaypoint() {
    return StepAlong();
}

Ref<SceneObject> PundoAnomalyNpc::GetCurrWaypoint() {
    return StepAlong();
}

bool PundoAnomalyNpc::IsPlayerInSight(bool detectAngle) const {
    if (!player) return false;
    const Vec3 toPlayer = player->Position() - Position();
    const float distance = Length(toPlayer);
    // Settles two cases at once: out of range is false whatever the angle, and in range is true
    // when the angle does not matter. The range itself is excluded, so at the default of 5 a
    // player exactly 5 metres away is not noticed.
    if (distance >= playerDetectRange || !detectAngle) return distance < playerDetectRange;
    const Vec3 ahead = Object()->Forward();
    // No angle can be taken from a vector of zero length; it counts as 0 degrees, straight ahead.
    if (Length(ahead) == 0 || distance == 0) return 0 <= playerDetectAngle;
    // Rounding can push the product slightly past 1, where acos gives NaN and the comparison below
    // would fail for a player dead ahead.
    const float cosine = std::clamp(Dot(Normalized(ahead), Normalized(toPlayer)), -1.f, 1.f);
    // The angle is measured to either side of straight ahead, so 80 covers a cone of 160 degrees.
    return std::acos(cosine) * 180 / kPi <= playerDetectAngle;
}

bool PundoAnomalyNpc::NearTarget() const {
    return _target && DistanceTo(*_target) < DIST_TO_TARGET;
}

// The timer is shared by both states and restarts on success, so after the sighting that sets it
// running at least a second passes before it can turn back.
bool PundoAnomalyNpc::Sighted(bool detectAngle) {
    timer += Time::Delta();
    if (timer < kSightInterval || !IsPlayerInSight(detectAngle)) return false;
    timer = 0;
    return true;
}

void PundoAnomalyNpc::WalkUpdate() {
    if (NearTarget()) SetDestinationToTarget(GetNextWaypoint(), false, true);
    if (!Sighted(false)) return;
    _fsm.ChangeState(PundoAnomalyState::Run);
    // This steps the index again: a creature heading for waypoint 2 when it notices the player
    // runs for 3.
    SetDestinationToTarget(GetCurrWaypoint(), true, true);
}

// It never goes back to walking.
void PundoAnomalyNpc::RunUpdate() {
    if (NearTarget()) SetDestinationToTarget(GetNextWaypoint(), true, true);
    if (!Sighted(true)) return;
    // The direction must flip before the next step is taken: running forward to waypoint 3, it
    // then makes for 2, the one it came from.
    isReverse = !isReverse;
    SetDestinationToTarget(GetCurrWaypoint(), true, true);
}

// Hits on a dead creature are ignored, so the death and the drop happen once. Health of exactly 0
// is fatal: at the default 30, the third blow of 10 knocks it down.
void PundoAnomalyNpc::Hit(Ref<SceneObject> attacker, int damage) {
    if (_fsm.currentstate == PundoAnomalyState::Dead || !attacker) return;
    currentHealth -= static_cast<float>(damage);
    if (healthDisplay) {
        AudioManager::Instance()->PlaySFXAtPoint("Hit Enemy", Position());
        healthDisplay->DisplayHealth();
        healthDisplay->UpdateHealthUI(currentHealth);
    }
    if (currentHealth > 0) return;
    Death(attacker);
    if (!itemToSpawn) return;
    // Without a marked spot the item appears one metre above the creature's position.
    const Vec3 at = itemSpawnPos ? itemSpawnPos->Position() : Position() + Vec3(0, 1, 0);
    const Ref<SceneObject> drop = PlacedObjectStorage::Spawn(*itemToSpawn, at);
    if (!drop) return;
    if (const Ref<RigidBody> body = drop->Get<RigidBody>()) body->AddForce({0, kDropLift, 0}, Push::VelocityChange);
    if (const Ref<SceneObject> store = PlacedObjectStorage::ObjectParent()) drop->SetParent(store);
}

// No rank and no statistic come of it.
void PundoAnomalyNpc::Death(Ref<SceneObject> attacker) {
    // The state changes first, so that no later update gives the body a new destination after the
    // target and path are cleared below.
    _fsm.ChangeState(PundoAnomalyState::Dead);
    if (healthDisplay) healthDisplay->HideHealth(true);
    _target = nullptr;
    StopMoving(false);
    if (_nmAgent) _nmAgent->ResetPath();
    if (_anim && _anim->animController) {
        _anim->animController->Pose();
        // The animation controller is disabled before the ragdoll takes over the body.
        _anim->animController->SetEnabled(false);
    }
    if (ragdollController) ragdollController->SetRagdoll(true, attacker, ragDollForce);
    objOnDead.ActivateDeactivateObjects(true);
    Delay(despawnDelay, &PundoAnomalyNpc::Despawn);
}

void PundoAnomalyNpc::Despawn() {
    // The position is read before the object is destroyed. The particle is an object of its own
    // and outlives the creature by its own second.
    const Vec3 at = particlePosition ? particlePosition->Position() : Position();
    Destroy(Object());
    if (deathParticle) Destroy(Instantiate(deathParticle, at, kNoRotation), kParticleLife);
}

}  // namespace pundo
