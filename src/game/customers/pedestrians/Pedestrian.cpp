/*
 * Runs a pooled walker through its rounds. Spawned revives it if needed and SetOff starts it
 * towards its target; touching that waypoint either stops it for a while or sends it on to the
 * next. With an agent, a routine keeps renewing the destination; without one, OnFrame moves it and
 * another routine keeps it on the ground. A punch ends the walk, turns it into a ragdoll and,
 * after a delay, leads through Vanish to DestroyPedestrian, which hands it back to its manager and
 * the pool.
 */
#include "game/customers/pedestrians/Pedestrian.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customers/FloatingMoney.h"
#include "game/customers/pedestrians/PedestrianSystemManager.h"
#include "game/customers/pedestrians/Waypoint.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/pools/ObjectPoolManager.h"
#include "game/player/PlayerScript.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

namespace {

// The values of the animator's "MoveState" and "WalkType".
enum MoveState { kStanding, kWalking, kRunning };
enum WalkType { kPlainWalk, kRainWalk, kUmbrellaWalk, kSunWalk };

constexpr int kLowestPriority = 99;
constexpr float kLyingSeconds = 3;
constexpr float kEffectSeconds = 3;
constexpr float kKnockBack = 100;  // newton seconds
constexpr float kGroundCheckSeconds = 0.5f;
constexpr float kGroundCheckRise = 0.5f;  // metres
constexpr float kGroundCheckReach = 10;

}  // namespace

void Pedestrian::Describe(Type<Pedestrian>& type) {
    using Self = Pedestrian;
    type.Field("movementType", &Self::movementType);
    type.Field("randomMovementType", &Self::_randomMovementType);
    type.Field("walkSpeedRange", &Self::walkSpeedRange);
    type.Field("runSpeed", &Self::runSpeed);
    type.Field("rotationSpeed", &Self::rotationSpeed);
    type.Field("onPedestrianSpawned", &Self::onPedestrianSpawned);
    type.Field("layerForGroundCheck", &Self::layerForGroundCheck);
    type.Field("feetPos", &Self::feetPos);
    type.Field("deathEffectPrefab", &Self::deathEffectPrefab).Required();
    type.Field("rainyWeatherObject", &Self::rainyWeatherObject);
    type.Field("punchForce", &Self::punchForce);
    type.Field("punchCollider", &Self::_punchCollider).Required();
    type.Field("ragdollController", &Self::ragdollController).Required();
    type.Field("floatingMoneyPrefab", &Self::floatingMoneyPrefab).Required();
    type.Field("dropMinimumMaximum", &Self::dropMinimumMaximum);
}

void Pedestrian::OnCreate() {
    _anim = Get<Animator>();
    _nmAgent = Get<NavAgent>();
    if (_nmAgent) DisableNavAgentAvoidance();
    idleType = Random::Int(0, 2);
    walkSpeed = Random::Real(walkSpeedRange);
    if (_randomMovementType) movementType = Random::Int(0, 2) == 0 ? MovementType::WALK : MovementType::RUN;
    // The limbs' local poses are taken once, before any ragdoll has moved them, so that Revive can
    // put them back on each reuse.
    for (const Ref<RigidBody>& body : ragdollController->BodyRigid()->Object()->GetAllInChildren<RigidBody>()) {
        const Ref<SceneObject> limb = body->Object();
        restPose.push_back({limb, limb->LocalPosition(), limb->LocalRotation()});
    }
}

void Pedestrian::Spawned(Ref<PedestrianSystemManager> owner) {
    manager = owner;
    if (isDead) Revive();
    _anim->SetInt("IdleType", idleType);
    SetWeatherAnim();
    SetOff(movementType == MovementType::RUN);
    onPedestrianSpawned.Raise();
}

void Pedestrian::Revive() {
    isDead = false;
    // The ragdoll goes off before the limbs are put back, so that physics no longer moves them,
    // and the animator takes over last.
    ragdollController->SetRagdoll(false);
    for (const LimbPose& pose : restPose) pose.limb->SetLocalPose(pose.position, pose.rotation);
    _anim->SetEnabled(true);
    _punchCollider->SetEnabled(true);
}

void Pedestrian::SetOff(bool isRunning) {
    // Ends any steering routine from the previous leg, so two never run at once. Without a target
    // the pedestrian is left standing.
    StopMoving();
    if (!target) return;
    isMoving = true;
    speed = isRunning ? runSpeed : walkSpeed;
    _anim->SetInt("MoveState", isRunning ? kRunning : kWalking);
    if (_nmAgent) {
        _nmAgent->SetEnabled(true);
        _nmAgent->speed = speed;
        steering = StartRoutine(RefreshDestination());
    } else if (feetPos) {
        steering = StartRoutine(FollowGround());
    }
}

bool Pedestrian::SetNavPath(Ref<Waypoint> destination, const NavPath& path, bool isRunning) {
    // Must come before the target changes, since it frees the stop place held at the old one.
    GiveUpWalk();
    target = destination;
    SetOff(isRunning);
    // SetOff has just started RefreshDestination, which would replace the given path with a route
    // of its own.
    steering.Stop();
    if (_nmAgent && _nmAgent->SetPath(path)) return true;
    StopMoving();
    return false;
}

void Pedestrian::DisableNavAgentAvoidance() {
    _nmAgent->avoidance = false;
    _nmAgent->avoidancePriority = kLowestPriority;
}

void Pedestrian::StopMoving() {
    isMoving = false;
    steering.Stop();
    if (_nmAgent) _nmAgent->SetEnabled(false);
    _anim->SetInt("MoveState", kStanding);
}

Routine Pedestrian::RefreshDestination() {
    while (target) {
        // Asked again every second, so the route keeps up with a target that moves.
        _nmAgent->SetDestination(target->Position());
        co_await Seconds(CONTINOUS_SET_DEST_DELAY);
    }
}

Routine Pedestrian::FollowGround() {
    while (true) {
        // The ray starts half a metre above the position and reaches 10, so it finds ground from
        // 0.5 above to 9.5 below. The object is then raised by the feet's local height: with feet
        // at -0.9 it ends 0.9 above the ground. Where nothing is hit, the height stays as it is.
        const Ray down{Position() + kUp * kGroundCheckRise, kDown};
        if (const RayHit ground = Physics::Raycast(down, kGroundCheckReach, layerForGroundCheck, Triggers::Ignore)) {
            Object()->SetPosition(ground.point + kUp * std::abs(feetPos->LocalPosition().y));
        }
        co_await Seconds(kGroundCheckSeconds);
    }
}

void Pedestrian::OnFrame() {
    if (!_nmAgent && isMoving && target) WalkStraightOn();
}

void Pedestrian::WalkStraightOn() {
    // It steps along its present forward direction while turning only part of the way to the
    // target, so it walks in a curve. With a rotationSpeed of 1 and a frame of 0.02 seconds, it
    // makes 2 percent of the remaining turn.
    const Quat heading = FromEuler(0, Yaw(target->Position() - Position()), 0);
    Object()->SetPose(Position() + Object()->Forward() * (speed * Time::Delta()),
                      Lerp(Object()->Rotation(), heading, rotationSpeed * Time::Delta()));
}

void Pedestrian::OnTriggerStay(Collider& other) {
    // This is called again and again while the two touch. StopAtTarget clears isMoving, which
    // keeps the wait from being started anew each time.
    if (!isMoving || !target || other.Object() != target->Object()) return;
    if (target->canPedestrianStopHere) {
        StopAtTarget();
    } else {
        GoOnToNextWaypoint();
    }
}

void Pedestrian::StopAtTarget() {
    // Besides the steering, this turns the agent off, so that it does not compete with the tweens
    // for the position.
    StopMoving();
    Tween::Move(Object(), target->Position(), TWEEN_TO_IDLE_POS).With(Ease::InOutSine);
    Tween::Rotate(Object(), target->Object()->Euler(), TWEEN_TO_IDLE_POS).With(Ease::InOutSine);
    Delay(target->PedestrianStopDur(), &Pedestrian::GoOnToNextWaypoint);
}

// One with an agent runs no further than its first waypoint.
void Pedestrian::GoOnToNextWaypoint() {
    // The stop place is freed while target still points to it. If no next waypoint is given,
    // SetOff leaves the pedestrian standing.
    target->RemoveStoppedPed();
    target = target->GetNextWaypoint(this);
    SetOff(!_nmAgent && movementType == MovementType::RUN);
}

// It leaves no stop place taken, and no timer that would set it walking again.
void Pedestrian::GiveUpWalk() {
    StopMoving();
    Tween::CancelAll(Object());
    if (target && target->currStoppedPedestrian == this) target->RemoveStoppedPed();
}

void Pedestrian::TeleportToPos(const SceneObject& position) {
    // Only an enabled agent is warped; without one, or when the warp fails, the position is set
    // directly.
    const bool warped = _nmAgent && _nmAgent->IsEnabled() && _nmAgent->Warp(position.Position());
    if (!warped) Object()->SetPosition(position.Position());
    Object()->SetRotation(position.Rotation());
}

void Pedestrian::SetWeatherAnim() {
    const WeatherType weather = WeatherSystem::Now();
    int walk = weather == WeatherType::Sunny ? kSunWalk : kPlainWalk;
    // The upper bound is exclusive, so rain gives either the rain walk or the umbrella walk. The
    // umbrella object is shown for the latter alone.
    if (weather == WeatherType::Raining) walk = Random::Int(kRainWalk, kUmbrellaWalk + 1);
    _anim->SetInt("WalkType", walk);
    if (rainyWeatherObject) rainyWeatherObject->SetActive(walk == kUmbrellaWalk);
}

bool Pedestrian::Punched(bool) {
    // The argument is ignored: one punch always fells it, and further ones return false until it
    // is revived.
    if (isDead || !_punchCollider->IsEnabled()) return false;
    isDead = true;
    PlaySFX("Hit Enemy");
    _punchCollider->SetEnabled(false);
    // Cancels the pending timers and tweens, so it has to come before the Delay for Vanish below.
    GiveUpWalk();
    // An animator left on would go on posing the limbs against the ragdoll.
    _anim->SetEnabled(false);

    const Ref<SceneObject> player = PlayerScript::Existing()->Body();
    ragdollController->SetRagdoll(true, player, punchForce);
    const Vec3 away = Normalized(Flat(Position() - player->Position()));
    ragdollController->BodyRigid()->AddForce(away * kKnockBack, Push::Impulse);

    // The draw is cut to a whole number: 2.7 from a range of 1 to 3 drops two.
    for (int left = TruncateToInt(Random::Real(dropMinimumMaximum)); left > 0; --left) {
        FloatingMoney::Drop(floatingMoneyPrefab, Position());
    }
    Delay(kLyingSeconds, &Pedestrian::Vanish);
    return true;
}

void Pedestrian::Vanish() {
    // Taken from the ragdoll's body, which may have slid away from the object's own position.
    const Vec3 place = ragdollController->BodyRigid()->Position() + kUp;
    Destroy(Instantiate(deathEffectPrefab, place, kNoRotation), kEffectSeconds);
    AudioManager::Instance()->PlaySFXAtPoint("Poof", place);
    DestroyPedestrian();
}

void Pedestrian::DestroyPedestrian() {
    if (!manager) return;
    // The manager is cleared before the call, so a second DestroyPedestrian, even one made from
    // within it, returns at once.
    std::exchange(manager, nullptr)->DespawnPedestrian(this);
    GiveUpWalk();
    if (const auto pools = ObjectPoolManager::Existing()) pools->BackToPool(Object(), true);
}

}  // namespace pundo
