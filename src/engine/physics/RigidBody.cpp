/*
 * Holds a body's settings, its velocities and the pushes that wait for a step, and owns the
 * DynamicBody that exists while the body is on and not kinematic. Join handles being switched on
 * or off and changes of kind, and has the colliders below brought up to date. Changes of mass,
 * drag, gravity or freeze go through Retune instead. The velocities of a kinematic body are
 * derived in TrackKinematic from how its object moved.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/DynamicBody.h"
#include "engine/physics/simulation/PhysicsSystem.h"

namespace pundo {
namespace {

// Keeps the division by mass in AddForce away from zero.
constexpr float kLeastMass = 0.001f;
// A kinematic body that goes further than this in a step was teleported, and carries nothing along.
constexpr float kLongestStride = 1;

// A force or acceleration acts for the length of one step; the other two kinds count in full.
float Duration(Push kind) {
    return kind == Push::Force || kind == Push::Acceleration ? Time::kPhysicsStep : 1;
}
bool DependsOnMass(Push kind) {
    return kind == Push::Force || kind == Push::Impulse;
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass);
    type.Field("drag", &RigidBody::drag);
    type.Field("angularDrag", &RigidBody::angularDrag);
    type.Field("gravity", &RigidBody::gravity);
    type.Field("kinematic", &RigidBody::kinematic);
    type.Field("detectCollisions", &RigidBody::detectCollisions);
    type.Field("freeze", &RigidBody::freeze);
    type.Operation("SetKinematic", &RigidBody::SetKinematic);
    type.Operation("SetGravity", &RigidBody::SetGravity);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool on) {
    if (kinematic == on) return;
    kinematic = on;
    // Cleared here because Join clears motion and pushes only when switching off.
    velocity = angularVelocity = Vec3(0);
    pending = {};
    if (IsActiveAndEnabled()) Join(true);
}

void RigidBody::SetDetectCollisions(bool on) {
    if (detectCollisions == on) return;
    detectCollisions = on;
    // An existing dynamic record is kept; the call serves to have the colliders take up the
    // change.
    if (IsActiveAndEnabled()) Join(true);
}

void RigidBody::SetMass(float kilograms) {
    mass = std::max(kilograms, kLeastMass);
    Retune();
}

void RigidBody::SetGravity(bool on) {
    if (std::exchange(gravity, on) != on) Retune();
}

void RigidBody::SetDrag(float linear, float angular) {
    drag = linear;
    angularDrag = angular;
    Retune();
}

void RigidBody::SetFreeze(Freeze axes) {
    if (std::exchange(freeze, axes) != axes) Retune();
}

Vec3 RigidBody::Velocity() const {
    return IsParked() ? Vec3(0) : velocity;
}

void RigidBody::SetVelocity(Vec3 metresPerSecond) {
    // Setting the same velocity again does not wake a sleeping body.
    if (kinematic || velocity == metresPerSecond) return;
    velocity = metresPerSecond;
    WakeUp();
}

Vec3 RigidBody::AngularVelocity() const {
    return IsParked() ? Vec3(0) : angularVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (kinematic || angularVelocity == radiansPerSecond) return;
    angularVelocity = radiansPerSecond;
    WakeUp();
}

Vec3 RigidBody::VelocityAt(Vec3 point) const {
    // The spin adds speed with distance from the centre of mass: 2 radians a second about y adds 6
    // metres a second at a point 3 metres out along x.
    return Velocity() + Cross(AngularVelocity(), point - CenterOfMass());
}

Vec3 RigidBody::CenterOfMass() const {
    if (!dynamic) return Position();
    // Colliders may have changed since the last step, so they are brought up to date before the
    // centre is read.
    World<PhysicsSystem>().colliders.Refresh();
    return dynamic->CenterOfMass();
}

void RigidBody::AddForce(Vec3 amount, Push kind) {
    if (kinematic || amount == Vec3(0)) return;
    // With a mass of 2, an Impulse of 10 adds 5 metres a second, while a VelocityChange of 10 adds
    // 10.
    pending.velocityChange += amount * Duration(kind) / (DependsOnMass(kind) ? mass : 1);
    WakeUp();
}

void RigidBody::AddForceAt(Vec3 amount, Vec3 point, Push kind) {
    AddForce(amount, kind);
    // Brings every kind to newton seconds, so the torque is always an Impulse: a VelocityChange of
    // 3 on a mass of 2 counts as 6.
    const Vec3 impulse = amount * Duration(kind) * (DependsOnMass(kind) ? 1 : mass);
    AddTorque(Cross(point - CenterOfMass(), impulse), Push::Impulse);
}

void RigidBody::AddTorque(Vec3 amount, Push kind) {
    if (kinematic || amount == Vec3(0)) return;
    (DependsOnMass(kind) ? pending.angularImpulse : pending.spinChange) += amount * Duration(kind);
    WakeUp();
}

void RigidBody::MovePosition(Vec3 position) {
    // Without a dynamic record no step would pick up the position, so the object moves at once.
    if (!dynamic) return Object()->SetPosition(position);
    pending.position = position;
}

void RigidBody::Sleep() {
    velocity = angularVelocity = Vec3(0);
    // Drops the waiting pushes and any wake, but keeps a waiting MovePosition.
    pending = {.position = pending.position, .sleep = true};
}

void RigidBody::WakeUp() {
    pending.wake = true;
    // Sleep and WakeUp each cancel the other, so the later call holds.
    pending.sleep = false;
}

bool RigidBody::IsSleeping() const {
    // Waiting requests are answered before the record's own state, which changes only later. A
    // body without a record counts as asleep.
    return !dynamic || pending.sleep || (!pending.wake && !dynamic->IsAwake());
}

void RigidBody::TrackKinematic(long step) {
    // A second call in the same step would find no movement and wipe out the velocity.
    if (sighting.step == step) return;
    const Sighting last = std::exchange(sighting, {Position(), Object()->Rotation(), step});
    velocity = angularVelocity = Vec3(0);
    if (last.step < 0 || Distance(last.position, sighting.position) > kLongestStride) return;
    const Quat turn = sighting.rotation * Inverse(last.rotation);
    velocity = (sighting.position - last.position) / Time::kPhysicsStep;
    // For a small turn the vector part is about half the angle along the axis: 0.1 radians gives
    // 0.05, doubled again here. The sign of w picks the shorter way round, since a quaternion and
    // its negative are the same rotation.
    angularVelocity = Vec3(turn.x, turn.y, turn.z) * (2 * Sign(turn.w) / Time::kPhysicsStep);
}

void RigidBody::Join(bool on) {
    // The mass can also arrive as a described field, without passing through SetMass.
    mass = std::max(mass, kLeastMass);
    // The next sighting then has nothing before it and yields no velocity.
    sighting = {};
    if (!on) {
        velocity = angularVelocity = Vec3(0);
        pending = {};
    }
    if (!on || kinematic) {
        dynamic.reset();
    } else if (!dynamic) {
        dynamic = std::make_unique<DynamicBody>(*this, World<PhysicsSystem>().simulation);
    }
    // Comes last, so that the colliders find the dynamic record already made or gone. Those that
    // are off ignore the call.
    for (const Ref<Collider>& collider : Object()->GetAllInChildren<Collider>()) collider->OnFieldsChanged();
}

void RigidBody::Retune() {
    // Without a record the fields alone hold the change until Join makes one.
    if (dynamic) dynamic->Dismantle();
}

bool RigidBody::IsParked() const {
    // A kinematic body not sighted in the current step has not moved in it, so its stored
    // velocities are out of date and read as zero.
    return kinematic && sighting.step != World<PhysicsSystem>().simulation.StepCount();
}

}  // namespace pundo
