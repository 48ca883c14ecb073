/*
 * Carries a dynamic body through each step and back to its scene object. PrepareStep builds the
 * actor if there is none and feeds it the owner's velocities and pending requests; FinishStep
 * reads the result back after correcting it against scenery, and Show blends the object between
 * the last two poses. Three poses are kept apart: current and previous belong to the simulation,
 * while shown is what the object was last seen to have, so that a move made by other code can be
 * told from the body's own.
 */
#include "engine/physics/simulation/DynamicBody.h"

#include <algorithm>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/FastMove.h"
#include "engine/physics/simulation/Simulation.h"

namespace pundo {
namespace {

constexpr float kRestingSpeed = 0.08f;  // metres a second
constexpr float kRestingSpin = 0.4f;    // radians a second
constexpr float kFastestSpin = 25;
constexpr int kMostStepsHeldBack = 6;

btVector3 FreeMovement(Freeze freeze) {
    return freeze == Freeze::Position || freeze == Freeze::All ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
}

// Turning factors for each world axis, where 0 blocks and 1 frees; Tilt leaves only the turn about
// y.
btVector3 FreeTurning(Freeze freeze) {
    if (freeze == Freeze::Tilt) return {0, 1, 0};
    return freeze == Freeze::Rotation || freeze == Freeze::All ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
}

}  // namespace

DynamicBody::DynamicBody(RigidBody& owner, Simulation& simulation) : owner(owner), simulation(simulation) {
    for (const SceneObject* above = owner.Object()->RawParent(); above; above = above->RawParent()) ++depth;
    // With all three poses equal, the first NoticeOutsideMove finds no move unless the object is
    // really moved before it.
    current = previous = shown = ObjectPose();
    simulation.Add(*this);
}

DynamicBody::~DynamicBody() {
    Dismantle();
    simulation.Remove(*this);
}

// Weighs each collider by the volume of its world bounds. Unit boxes with middles at x = 0 and x =
// 3, the second stretched to twice the volume, balance at x = 2.
Vec3 DynamicBody::CenterOfMass() const {
    Vec3 weighted(0);
    float total = 0;
    for (const ColliderProxy* collider : SolidColliders()) {
        const Vec3 size = collider->volume.WorldBounds().Size();
        weighted += MiddleOf(collider->volume) * (size.x * size.y * size.z);
        total += size.x * size.y * size.z;
    }
    return total > 0 ? weighted / total : owner.Position();
}

void DynamicBody::Dismantle() {
    if (!actor) return;
    // The list also holds joints of other bodies that hang on this one. Each constraint names the
    // body that owns it, and releasing it there takes it off this list, which ends the loop.
    while (actor->body.getNumConstraintRefs() > 0) {
        static_cast<DynamicBody*>(actor->body.getConstraintRef(0)->getUserConstraintPtr())->ReleaseJoint();
    }
    for (const Part& part : parts) part.collider->partOf = nullptr;
    parts.clear();
    actor.reset();
}

void DynamicBody::CheckPart(const ColliderProxy& collider) {
    if (collider.collider.Object() == owner.Object()) return;
    // The collider must be one of the parts, as the search result is used unchecked.
    const Pose was = std::ranges::find(parts, &collider, &Part::collider)->onBody, is = PoseOnBody(collider);
    if (Distance(was.position, is.position) > 0.002f || Angle(was.rotation, is.rotation) > 0.5f) Dismantle();
}

void DynamicBody::NoticeOutsideMove() {
    const Pose seen = ObjectPose();
    if (seen == shown) return;
    // Position and rotation are taken over separately, so that turning the object from outside
    // does not also snap its position to the blended one on show. Setting previous as well keeps
    // the jump from being blended or swept as motion.
    if (seen.position != shown.position) current.position = previous.position = seen.position;
    if (seen.rotation != shown.rotation) current.rotation = previous.rotation = seen.rotation;
    shown = seen;
    if (actor) PlaceActor();
}

void DynamicBody::PrepareStep() {
    if (!actor) Assemble();
    // Taking the requests also clears them, so each acts in one step only.
    const RigidBody::Pending pending = std::exchange(owner.pending, {});
    btRigidBody& body = actor->body;
    if (pending.position) {
        current.position = *pending.position;
        needsShowing = true;
        PlaceActor();
    }
    if (pending.wake) body.activate();
    // Coming after the wake, a request to sleep wins when both are pending.
    if (pending.sleep) body.setActivationState(ISLAND_SLEEPING);
    // This follows the pending position, so that a requested jump does not count as movement in
    // this step.
    previous = current;
    velocityBeforeStep = owner.velocity + pending.velocityChange;
    if (!body.isActive() && !pending.sleep) return;

    const Vec3 spin = owner.angularVelocity + pending.spinChange +
                      FromBullet(body.getInvInertiaTensorWorld() * ToBullet(pending.angularImpulse));
    body.setLinearVelocity(ToBullet(velocityBeforeStep) * body.getLinearFactor());
    body.setAngularVelocity(ToBullet(ClampLength(spin, kFastestSpin)) * body.getAngularFactor());
}

// Needs the trunk's actor as well as its own, and so must wait until PrepareStep has run for all
// bodies.
void DynamicBody::HoldJoint() {
    if (!joint || constraint) return;
    const Ref<SceneObject> parent = owner.Object()->Parent();
    const Ref<RigidBody> trunk = parent ? parent->GetInParents<RigidBody>() : nullptr;
    if (!trunk || !trunk->Dynamic()) return;

    btRigidBody &limbBody = actor->body, &trunkBody = trunk->Dynamic()->actor->body;
    // Bullet twists about a frame's x axis.
    const btTransform pivot = ToBullet(current.position, current.rotation * FromToRotation(kRight, joint->axis));
    // Both frames are taken from the same pivot in the world, so the joint starts unstrained in
    // the pose that the two bodies have now.
    constraint =
        std::make_unique<btConeTwistConstraint>(trunkBody, limbBody, trunkBody.getWorldTransform().inverseTimes(pivot),
                                                limbBody.getWorldTransform().inverseTimes(pivot));
    constraint->setLimit(Radians(joint->swing), Radians(joint->swing), Radians(joint->twist));
    constraint->setUserConstraintPtr(this);
    // The true stops the linked bodies from colliding, and also makes Bullet list the constraint
    // on both of them, which Dismantle relies on.
    simulation.Bullet().addConstraint(constraint.get(), true);
}

void DynamicBody::FinishStep(const ColliderIndex& colliders) {
    const btRigidBody& body = actor->body;
    if (!body.isActive()) {
        owner.velocity = owner.angularVelocity = Vec3(0);
        return;
    }
    // This may move the actor, so it has to come before the pose is read below.
    StopAtScenery(colliders);
    owner.velocity = FromBullet(body.getLinearVelocity());
    owner.angularVelocity = FromBullet(body.getAngularVelocity());
    btTransform pose = body.getWorldTransform() * actorOffset.inverse();
    current.position = FromBullet(pose.getOrigin());
    // A body that cannot turn keeps its exact rotation, free of rounding from the trip through
    // Bullet.
    if (!body.getAngularFactor().isZero()) current.rotation = glm::normalize(FromBullet(pose.getRotation()));
    needsShowing = true;
}

void DynamicBody::Show(float blend) {
    if (!needsShowing) return;
    // When a body comes to rest, previous catches up with current; the object is then posed once
    // more, exactly there, and left alone afterwards.
    needsShowing = current != previous;
    if (owner.freeze == Freeze::Rotation) {
        // Such a body is steered from the physics step, by code that must find it where it really is.
        owner.Object()->SetPosition(current.position);
    } else {
        owner.Object()->SetPose(Lerp(previous.position, current.position, blend),
                                Lerp(previous.rotation, current.rotation, blend));
    }
    shown = ObjectPose();
}

DynamicBody::Pose DynamicBody::ObjectPose() const {
    const SceneObject& object = *owner.Object();
    return {object.Position(), object.Rotation()};
}

DynamicBody::Pose DynamicBody::PoseOnBody(const ColliderProxy& collider) const {
    const Pose body = ObjectPose();
    const SceneObject& object = *collider.collider.Object();
    return {Inverse(body.rotation) * (object.Position() - body.position), Inverse(body.rotation) * object.Rotation()};
}

std::vector<ColliderProxy*> DynamicBody::SolidColliders() const {
    std::vector<ColliderProxy*> solids;
    for (const Ref<Collider>& collider : owner.Object()->GetAllInChildren<Collider>()) {
        ColliderProxy* proxy = collider->Proxy();
        // Colliders further down may belong to a body of their own, and those are left out.
        if (proxy && proxy->IsPresent() && !proxy->trigger && proxy->body == &owner) solids.push_back(proxy);
    }
    return solids;
}

void DynamicBody::Assemble() {
    std::vector<const ColliderProxy*> colliders;
    innerRadius = 0;
    for (ColliderProxy* collider : SolidColliders()) {
        collider->partOf = this;
        colliders.push_back(collider);
        parts.push_back({collider, PoseOnBody(*collider)});
        innerRadius = std::max(innerRadius, collider->volume.Whole().InnerRadius());
    }
    // Built around the shown pose, because that is where the colliders were measured; PlaceActor
    // then moves the whole to the current pose.
    actor = std::make_unique<Actor>(simulation.Bullet(), colliders, owner.mass, CenterOfMass(), shown.rotation);
    actorOffset = ToBullet(shown.position, shown.rotation).inverseTimes(actor->body.getWorldTransform());
    joint = owner.Get<Joint>();
    ApplySettings();
    PlaceActor();
}

void DynamicBody::ApplySettings() {
    btRigidBody& body = actor->body;
    body.setGravity(ToBullet(owner.gravity ? World<PhysicsRules>().gravity : Vec3(0)));
    // Bullet keeps (1 - damping)^t of the velocity after t seconds, so this gives exp(-drag * t):
    // a drag of 1 leaves about 37% after one second.
    body.setDamping(1 - std::exp(-owner.drag), 1 - std::exp(-owner.angularDrag));
    body.setLinearFactor(FreeMovement(owner.freeze));
    body.setAngularFactor(FreeTurning(owner.freeze));
    body.setSleepingThresholds(kRestingSpeed, kRestingSpin);
}

void DynamicBody::PlaceActor() {
    // Must precede the move, to wake what rested on the body at its old place.
    simulation.Bullet().WakeAround(actor->body);
    actor->body.setCenterOfMassTransform(ToBullet(current.position, current.rotation) * actorOffset);
    actor->body.activate();
}

void DynamicBody::ReleaseJoint() {
    simulation.Bullet().removeConstraint(constraint.get());
    constraint.reset();
}

void DynamicBody::StopAtScenery(const ColliderIndex& colliders) {
    btTransform pose = actor->body.getWorldTransform();
    const Vec3 from = previous.position + previous.rotation * FromBullet(actorOffset.getOrigin());
    const Vec3 to = FromBullet(pose.getOrigin());
    const int heldBefore = std::exchange(stepsHeldBack, 0);
    if (parts.empty()) return;

    // A slow body is left to its contacts, unless they are squeezing its very middle through a wall.
    const bool fast = Distance(from, to) > innerRadius / 2;
    // With an inner radius of 0.4 m, a step of over 0.2 m is fast and uses the full radius; a
    // slower one uses 0.1 m.
    const FastMove move(colliders, actor->body, fast ? innerRadius : innerRadius / 4, from);
    // What is held back again and again is meeting nothing, and must not hang in the air.
    const Vec3 shallow = fast && heldBefore < kMostStepsHeldBack ? move.KeepShallow(to) : to;
    if (shallow != to) stepsHeldBack = heldBefore + 1;
    const Vec3 reached = move.KeepMiddleOut(shallow);
    if (reached == to) return;
    pose.setOrigin(ToBullet(reached));
    actor->body.setCenterOfMassTransform(pose);
}

}  // namespace pundo
