// Finding the ground, and following it over steps, slopes and platforms.
#include "engine/physics/Collider.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/movement/PlayerMovement.h"

namespace pundo {
namespace {

constexpr float kCastLift = 0.2f;  // metres above the feet from which the ground is sought
constexpr float kSkin = 0.02f;     // the ground cast is this much thinner than the body, to pass the walls it touches
constexpr float kWallAngle = 89;   // degrees
// A stool, a chair or a pot that walkers may not use is no more than this across; the body slides off one at this
// speed, in metres a second, so that it never rests on its top or on its edge against a wall beside it.
constexpr float kPropSize = 1.2f;
constexpr float kSlideOffSpeed = 1.5f;
constexpr float kPropBeneath = 0.05f;  // how far below the middle of the body's round foot a prop bears it up

// Metres a second: what keeps the feet on the ground, and sends them down a steep slope.
float DownwardPull() {
    return -Physics::Gravity().y * Time::kPhysicsStep * 30;
}

}  // namespace

void PlayerMovement::DescribeGround(Type<PlayerMovement>& type) {
    type.Field("groundMask", &PlayerMovement::groundMask);
    type.Field("groundedPhysMaterial", &PlayerMovement::groundedPhysMaterial);
    type.Field("stayPhysMaterial", &PlayerMovement::stayPhysMaterial);
    type.Field("flyPhysMaterial", &PlayerMovement::flyPhysMaterial);
    type.Field("slopeLimit", &PlayerMovement::slopeLimit);
    type.Field("slopeSpeed", &PlayerMovement::slopeSpeed);
    type.Field("maxStepHeight", &PlayerMovement::maxStepHeight);
    type.Field("stepHeightRadius", &PlayerMovement::stepHeightRadius);
}

void PlayerMovement::CheckGround(Vec3 dir) {
    slopeAngle = 0;
    grounded = false;
    offProp = belowWater ? Vec3(0) : WayOffProp();
    if (belowWater) return;

    const Ray down{playerBottomPos + kUp * (Radius() + kCastLift), kDown};
    const float reach = (jumping || falling ? 0.3f : 0.75f) + kSkin;
    const RayHit hit = Physics::SphereCast(down, Radius() - kSkin, reach, groundMask, Triggers::Ignore);
    if (!hit) return;

    grounded = true;
    groundHitInfo = hit;
    if (lastOnGroundPositionTime < Time::Now()) {
        lastOnGroundPosition = hit.point;
        lastOnGroundPositionTime = Time::Now() + 1;
    }
    CheckSlope(dir);
    SnapDown(hit.distance - kCastLift - kSkin / std::max(hit.normal.y, 0.5f));
}

// Never by more than the gap, which would drive the feet into the ground and bounce them back.
void PlayerMovement::SnapDown(float gap) {
    if (gap <= 0.01f || velocity.y > 0.01f || jumping || swimming || IsClimbing()) return;
    rigidbody->AddForce(kDown * std::min(DownwardPull(), gap / Time::kPhysicsStep), Push::VelocityChange);
}

void PlayerMovement::CheckSlope(Vec3 dir) {
    futureDirection = steepFace = Vec3(0);
    if (GameUtils::IsZero(dir)) return;

    // A ball twice as wide as the body touches the edge of a step first, and its normal there tilts the way upwards.
    // It comes down from above the highest step, so that it also finds one that the body already stands against.
    const float radius = 2 * Radius();
    const Ray down{playerBottomPos + kUp * (radius + maxStepHeight), kDown};
    RayHit surface = Physics::SphereCast(down, radius, maxStepHeight + radius + 0.5f, groundMask, Triggers::Ignore);
    if (surface && IsSteepFace(surface)) steepFace = Normalized(Flat(std::exchange(surface, {}).normal));

    futureDirection = Normalized(GetMoveDir(dir, surface));
    slopeAngle = 90 - Angle(futureDirection, kUp);
}

// The edge of a step answers with a steep normal too, but has a tread just behind it.
bool PlayerMovement::IsSteepFace(const RayHit& hit) const {
    if (IsWalkable(hit.normal) || hit.point.y - playerBottomPos.y >= maxStepHeight) return false;
    const RayHit behind = CastDown(hit.point - Normalized(Flat(hit.normal)) * kSkin + kUp * 0.2f, 0.4f);
    return behind && !IsWalkable(behind.normal);
}

Vec3 PlayerMovement::GetMoveDir(Vec3 dir, const RayHit& surface) const {
    if (surface.body && !surface.body->IsKinematic()) return dir;
    const bool inReach = surface && surface.point.y - playerBottomPos.y < maxStepHeight;
    const Vec3 normal = inReach ? surface.normal : groundHitInfo.normal;
    if (Angle(normal, kUp) > kWallAngle) return dir + normal;
    return Normalized(Cross(normal, Normalized(Cross(dir, normal))));
}

// A slope that is too steep turns the walk aside as a wall does; the body would else run up it and slide back.
void PlayerMovement::FollowSurface() {
    moveDirection = sprint ? futureDirection : Project(moveDirection, futureDirection);
    moveDirection -= steepFace * std::min(Dot(moveDirection, steepFace), 0.f);
}

bool PlayerMovement::CanStep(Vec3 dir) const {
    if (swimming) return true;
    if (!grounded) return false;
    const float height = Radius() + maxStepHeight;
    const Ray ahead{playerBottomPos - dir * 0.1f + kUp * height, dir};
    const float reach = Radius() * (1 + stepHeightRadius);
    if (!GameUtils::IsZero(dir) && Physics::SphereCast(ahead, Radius(), reach, groundMask, Triggers::Ignore))
        return false;
    const RayHit tread = CastDown(ahead.At(reach), 2 * height);
    return !tread || IsWalkable(tread.normal);
}

bool PlayerMovement::CanMoveToSlope() const {
    if (swimming || (!GameUtils::IsZero(futureDirection) && futureDirection.y <= 0)) return true;
    const RayHit hit = CastDown(groundHitInfo.point + kUp * 0.1f, 0.2f);
    return !hit || hit.point.y < playerBottomPos.y || IsWalkable(hit.normal);
}

bool PlayerMovement::IsWalkable(Vec3 normal) const {
    return Angle(normal, kUp) < static_cast<float>(slopeLimit);
}

RayHit PlayerMovement::CastDown(Vec3 origin, float reach) const {
    return Physics::Raycast({origin, kDown}, reach, groundMask, Triggers::Ignore);
}

void PlayerMovement::ChooseMaterial() {
    if (!grounded || !GameUtils::IsZero(offProp))
        capsule->material = flyPhysMaterial;
    else
        capsule->material = Length(moveDirection) > 0.1f ? groundedPhysMaterial : stayPhysMaterial;
}

// Slides off what is too steep, and rides on what moves.
void PlayerMovement::FollowGround() {
    Vec3 added(0);
    const bool steep = Angle(groundHitInfo.normal, kUp) > static_cast<float>(slopeLimit);
    if (steep && velocity.y <= 0) added += kDown * DownwardPull();
    const Ref<RigidBody> ground = groundHitInfo.body;
    if (ground && ground->IsKinematic() && !swimming && !jumping)
        added += GameUtils::GetVelocityAtPoint(*ground, groundHitInfo.point);
    if (!GameUtils::IsZero(added)) rigidbody->AddForce(added, Push::VelocityChange);
}

// Level and away from the small things that walkers may not use and that bear the body up, on their tops or on their
// edges; the ground cast, thinner than the body, may not see an edge that the body leans on.
Vec3 PlayerMovement::WayOffProp() const {
    const Vec3 hip = playerBottomPos + kUp * Radius();
    Vec3 away(0);
    for (const Ref<Collider>& prop : Physics::OverlapSphere(hip, Radius() + kSkin, groundMask, Triggers::Ignore)) {
        if (prop->walkable) continue;
        const Bounds bounds = prop->WorldBounds();
        const Vec3 size = bounds.Size();
        if (std::max(size.x, size.z) > kPropSize || size.y > kPropSize) continue;
        const Vec3 touch = prop->ClosestPoint(hip);
        if (touch.y > hip.y - kPropBeneath) continue;  // beside the body, not under it
        Vec3 off = Flat(hip - touch);
        if (GameUtils::IsZero(off)) off = Flat(hip - bounds.Center());
        if (GameUtils::IsZero(off)) off = -Flat(Object()->Forward());
        away += Normalized(off);
    }
    return GameUtils::IsZero(away) ? away : Normalized(away);
}

// Faster than a walk would carry the body back on.
void PlayerMovement::SlideOffProp() {
    const float along = Dot(moveDirection, offProp);
    if (along < kSlideOffSpeed) rigidbody->AddForce(offProp * (kSlideOffSpeed - along), Push::VelocityChange);
}

void PlayerMovement::PushGround() {
    const Ref<RigidBody> ground = groundHitInfo.body;
    if (ground && !ground->IsKinematic())
        ground->AddForceAt(kDown * rigidbody->Mass(), groundHitInfo.point, Push::Acceleration);
}

}  // namespace pundo
