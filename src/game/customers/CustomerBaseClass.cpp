/*
 * Moves a customer about and settles it in place, for the derived kinds to build their states on.
 * A walk sets the target and starts one routine, which keeps sending the navigation agent there
 * and falls back to moving the object directly when the path ends short. The routine does not end
 * on arrival: the caller checks HasArrived and then calls StopMoving, after which the tweens can
 * place the body exactly.
 */
#include "game/customers/CustomerBaseClass.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customers/CustomerData.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

namespace {

constexpr float kStoreyGap = 2;           // metres; a target further above or below is on another floor
constexpr float kPathEndDistance = 0.2f;  // metres

// Variants of the walk.
constexpr int kRainWalk = 6;
constexpr int kUmbrellaWalk = 7;
constexpr int kSunWalk = 8;

}  // namespace

void CustomerBaseClass::Describe(Type<CustomerBaseClass>& type) {
    using Self = CustomerBaseClass;
    type.Field("stat", &Self::stat);
    type.Field("walkSpeed", &Self::walkSpeed);
    type.Field("runSpeed", &Self::runSpeed);
    type.Field("sitPosOffset", &Self::sitPosOffset);
    type.Field("hitForce", &Self::hitForce);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("hitCollider", &Self::hitCollider);
    type.Field("weatherObject", &Self::weatherObject);
    type.Field("onCustomerSpawned", &Self::onCustomerSpawned);
    type.Field("onCustomerWalkToStore", &Self::onCustomerWalkToStore);
    type.Field("onCustomerLeaveStore", &Self::onCustomerLeaveStore);
    type.Field("onCustomerKilled", &Self::onCustomerKilled);
    type.Field("onCustomerServed", &Self::onCustomerServed);
}

void CustomerBaseClass::OnCreate() {
    _nmAgent = Get<NavAgent>();
    _anim = Get<NPCAnimatorControllerScript>();
    _nmAgent->avoidancePriority = Random::Int(0, 99);
}

void CustomerBaseClass::Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos) {
    spawnPosition = spawnpos;
    despawnPosition = despawnpos;
    if (const auto business = BusinessManager::Existing()) {
        // The increase is a percentage: at 20, a walk of 1.75 becomes 2.1 and a run of 3 becomes
        // 3.6. It is added to the fields themselves, so a second Spawn on the same customer would
        // raise them again.
        walkSpeed += walkSpeed * business->custMoveSpeedIncrease / 100;
        runSpeed += runSpeed * business->custMoveSpeedIncrease / 100;
    }
}

void CustomerBaseClass::Despawn() {
    following.Stop();
}

int CustomerBaseClass::CustomerSpawnRank() const {
    return stat->SpawnRank();
}

bool CustomerBaseClass::IsMale() const {
    return stat->gender == Gender::Male;
}

void CustomerBaseClass::AddComplaint(CustomerComplaint complaint) {
    // A repeated complaint keeps its old place, so the recent one is the last new kind, not the
    // last one made.
    if (!Contains(_complaint, complaint)) _complaint.push_back(complaint);
}

CustomerComplaint CustomerBaseClass::GetRecentComplaint() const {
    return _complaint.empty() ? CustomerComplaint::None : _complaint.back();
}

void CustomerBaseClass::ActivateWeatherObject(bool isActive) {
    SetAllActive(weatherObject, isActive);
}

int CustomerBaseClass::SetWeatherAnimation(int normalAnim) {
    const WeatherType weather = WeatherSystem::Now();
    int walk = weather == WeatherType::Sunny ? kSunWalk : normalAnim;
    // Rain draws evenly between walks 6 and 7, and only 7 brings out the umbrella. Each call draws
    // afresh, so the same customer may have it on one walk and not on the next.
    if (weather == WeatherType::Raining) walk = Random::Int(kRainWalk, kUmbrellaWalk + 1);
    ActivateWeatherObject(walk == kUmbrellaWalk);
    return walk;
}

void CustomerBaseClass::SetDestinationToTarget(Ref<SceneObject> target, bool isRunning, bool isRandomAnim,
                                               int notRandomAnimType) {
    _targetPos = target;
    // StopMoving turns the agent off, and so does a squeeze that was stopped halfway, so each new
    // walk has to turn it on.
    _nmAgent->SetEnabled(true);
    _nmAgent->speed = isRunning ? runSpeed : walkSpeed;
    following.Stop();
    following = StartRoutine(FollowTarget());
    if (isRunning) {
        _anim->PlayRunning(isRandomAnim, notRandomAnimType);
    } else {
        _anim->PlayWalking(isRandomAnim, notRandomAnimType);
    }
}

// The destination is sent again every half second, so a target that moves is still followed. The
// wait also comes before the dead-end test, which gives the agent time to take up the new path.
Routine CustomerBaseClass::FollowTarget() {
    while (_targetPos) {
        _nmAgent->SetDestination(_targetPos->Position());
        co_await Seconds(CONTINOUS_SET_DESTINATION_DELAY);
        if (_targetPos && IsAtDeadEnd()) co_await SqueezeThrough();
    }
}

bool CustomerBaseClass::IsAtDeadEnd() const {
    return !HasArrived() && (!_nmAgent->IsOnMesh() || _nmAgent->RemainingDistance() < kPathEndDistance);
}

// The player can wall a seat in with furniture. Rather than wait for ever, the customer then leaves the walkable
// surface and heads straight on, until a path leads to the target again.
Routine CustomerBaseClass::SqueezeThrough() {
    // With the agent on, it would compete with the positions set below for control of the object.
    _nmAgent->SetEnabled(false);
    float untilCheck = CONTINOUS_SET_DESTINATION_DELAY;
    while (_targetPos) {
        const Vec3 goal = _targetPos->Position();
        // Straight above or below the goal there is no flat direction to turn to, so the rotation
        // is left as it is.
        if (const Vec3 ahead = Flat(goal - Position()); Length(ahead) > 0) {
            Object()->SetRotation(
                RotateTowards(Object()->Rotation(), LookRotation(ahead), _nmAgent->angularSpeed * Time::Delta()));
        }
        Object()->SetPosition(MoveTowards(Position(), goal, _nmAgent->speed * Time::Delta()));
        if ((untilCheck -= Time::Delta()) <= 0) {
            const NavPath path = Navigation::FindPath(Position(), goal);
            // A path can be found and still stop short, so its last corner must lie near the
            // target before the agent takes over again.
            if (path && IsNearTarget(path.corners.back())) break;
            untilCheck = CONTINOUS_SET_DESTINATION_DELAY;
        }
        co_await NextFrame();
    }
    _nmAgent->SetEnabled(true);
}

bool CustomerBaseClass::HasArrived() const {
    return _targetPos && IsNearTarget(Position());
}

// Needs a target; the callers test for one first. Height counts apart from flat distance: a point
// half a metre away but three metres up is on another floor, so it is not near.
bool CustomerBaseClass::IsNearTarget(Vec3 point) const {
    const Vec3 goal = _targetPos->Position();
    return FlatDistance(point, goal) < DIST_TO_TARGET && std::abs(point.y - goal.y) < kStoreyGap;
}

void CustomerBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    ActivateWeatherObject(false);
    // Switching off the agent is not enough: the routine would go on sending it destinations, or
    // switch it on again at the end of a squeeze.
    following.Stop();
    _nmAgent->SetEnabled(false);
    if (isSitting) {
        _anim->PlayIdleSitting(IsMale());
    } else {
        _anim->PlayIdleStanding(isRandomAnim, notRandomAnimType);
    }
}

void CustomerBaseClass::SnapToPosition(const SceneObject& place, Vec3 offset, float duration) {
    // An earlier tween still running would pull the customer towards its old place.
    Tween::CancelAll(Object());
    Tween::Move(Object(), place.Position() + place.DirectionToWorld(offset), duration);
    Tween::Rotate(Object(), place.Euler(), duration);
}

void CustomerBaseClass::RotateToFaceDirection(const SceneObject& positionToFace) {
    Tween::Rotate(Object(), {0, Yaw(positionToFace.Position() - Position()), 0}, TWEEN_TO_IDLE_POS_DUR);
}

void CustomerBaseClass::TeleportToPos(const SceneObject& position) {
    // An enabled agent is warped so that its own position moves along with the object. If it is
    // off or the warp fails, the object is placed directly.
    if (!_nmAgent->IsEnabled() || !_nmAgent->Warp(position.Position())) Object()->SetPosition(position.Position());
    Object()->SetRotation(position.Rotation());
}

void CustomerBaseClass::PlayAtCustomer(std::string_view soundID) const {
    AudioManager::Instance()->PlaySFXAtPoint(soundID, Position());
}

void CustomerBaseClass::FallDead() {
    if (ragdollController) {
        // The animator has to let go of the body before the ragdoll takes it. A customer without a
        // ragdoll skips this, but still gets the timer and the event.
        _anim->animController->Pose();
        _anim->animController->SetEnabled(false);
        ragdollController->SetRagdoll(true, _hitPos, hitForce);
    }
    _timer = DEAD_DESPAWN_DELAY;
    onCustomerKilled.Raise(this);
}

}  // namespace pundo
