#include "engine/physics/simulation/DynamicBody.h"

#include <algorithm>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/ColliderIndex.h"
#include "engine/physics/simulation/Simulation.h"

namespace pundo {
namespace {

constexpr float kRestingSpeed = 0.08f;  // metres a second
constexpr float kRestingSpin = 0.4f;    // radians a second
constexpr float kFastestSpin = 25;

btVector3 FreeMovement(Freeze freeze) {
    return freeze == Freeze::Position || freeze == Freeze::All ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
}

btVector3 FreeTurning(Freeze freeze) {
    if (freeze == Freeze::Tilt) return {0, 1, 0};
    return freeze == Freeze::Rotation || freeze == Freeze::All ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
}

}  // namespace

DynamicBody::DynamicBody(RigidBody& owner, Simulation& simulation) : owner(owner), simulation(simulation) {
    for (const SceneObject* above = owner.Object()->RawParent(); above; above = above->RawParent()) ++depth;
    current = previous = shown = ObjectPose();
    simulation.Add(*this);
}

DynamicBody::~DynamicBody() {
    Dismantle();
    simulation.Remove(*this);
}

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
    while (actor->body.getNumConstraintRefs() > 0) {
        static_cast<DynamicBody*>(actor->body.getConstraintRef(0)->getUserConstraintPtr())->ReleaseJoint();
    }
    for (const Part& part : parts) part.collider->partOf = nullptr;
    parts.clear();
    actor.reset();
}

void DynamicBody::CheckPart(const ColliderProxy& collider) {
    if (collider.collider.Object() == owner.Object()) return;
    const Pose was = std::ranges::find(parts, &collider, &Part::collider)->onBody, is = PoseOnBody(collider);
    if (Distance(was.position, is.position) > 0.002f || Angle(was.rotation, is.rotation) > 0.5f) Dismantle();
}

void DynamicBody::NoticeOutsideMove() {
    const Pose seen = ObjectPose();
    if (seen == shown) return;
    if (seen.position != shown.position) current.position = previous.position = seen.position;
    if (seen.rotation != shown.rotation) current.rotation = previous.rotation = seen.rotation;
    shown = seen;
    if (actor) PlaceActor();
}

void DynamicBody::PrepareStep() {
    if (!actor) Assemble();
    const RigidBody::Pending pending = std::exchange(owner.pending, {});
    btRigidBody& body = actor->body;
    if (pending.position) {
        current.position = *pending.position;
        needsShowing = true;
        PlaceActor();
    }
    if (pending.wake) body.activate();
    if (pending.sleep) body.setActivationState(ISLAND_SLEEPING);
    previous = current;
    velocityBeforeStep = owner.velocity + pending.velocityChange;
    if (!body.isActive() && !pending.sleep) return;

    const Vec3 spin = owner.angularVelocity + pending.spinChange +
                      FromBullet(body.getInvInertiaTensorWorld() * ToBullet(pending.angularImpulse));
    body.setLinearVelocity(ToBullet(velocityBeforeStep) * body.getLinearFactor());
    body.setAngularVelocity(ToBullet(ClampLength(spin, kFastestSpin)) * body.getAngularFactor());
}

void DynamicBody::HoldJoint() {
    if (!joint || constraint) return;
    const Ref<SceneObject> parent = owner.Object()->Parent();
    const Ref<RigidBody> trunk = parent ? parent->GetInParents<RigidBody>() : nullptr;
    if (!trunk || !trunk->Dynamic()) return;

    btRigidBody &limbBody = actor->body, &trunkBody = trunk->Dynamic()->actor->body;
    // Bullet twists about a frame's x axis.
    const btTransform pivot = ToBullet(current.position, current.rotation * FromToRotation(kRight, joint->axis));
    constraint =
        std::make_unique<btConeTwistConstraint>(trunkBody, limbBody, trunkBody.getWorldTransform().inverseTimes(pivot),
                                                limbBody.getWorldTransform().inverseTimes(pivot));
    constraint->setLimit(Radians(joint->swing), Radians(joint->swing), Radians(joint->twist));
    constraint->setUserConstraintPtr(this);
    simulation.Bullet().addConstraint(constraint.get(), true);
}

void DynamicBody::FinishStep(const ColliderIndex& colliders) {
    const btRigidBody& body = actor->body;
    if (!body.isActive()) {
        owner.velocity = owner.angularVelocity = Vec3(0);
        return;
    }
    StopAtScenery(colliders);
    owner.velocity = FromBullet(body.getLinearVelocity());
    owner.angularVelocity = FromBullet(body.getAngularVelocity());
    btTransform pose = body.getWorldTransform() * actorOffset.inverse();
    current.position = FromBullet(pose.getOrigin());
    if (!body.getAngularFactor().isZero()) current.rotation = glm::normalize(FromBullet(pose.getRotation()));
    needsShowing = true;
}

void DynamicBody::Show(float blend) {
    if (!needsShowing) return;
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
    actor = std::make_unique<Actor>(simulation.Bullet(), colliders, owner.mass, CenterOfMass(), shown.rotation);
    actorOffset = ToBullet(shown.position, shown.rotation).inverseTimes(actor->body.getWorldTransform());
    joint = owner.Get<Joint>();
    ApplySettings();
    PlaceActor();
}

void DynamicBody::ApplySettings() {
    btRigidBody& body = actor->body;
    body.setGravity(ToBullet(owner.gravity ? World<PhysicsRules>().gravity : Vec3(0)));
    body.setDamping(1 - std::exp(-owner.drag), 1 - std::exp(-owner.angularDrag));
    body.setLinearFactor(FreeMovement(owner.freeze));
    body.setAngularFactor(FreeTurning(owner.freeze));
    body.setSleepingThresholds(kRestingSpeed, kRestingSpin);
}

void DynamicBody::PlaceActor() {
    simulation.Bullet().WakeAround(actor->body);
    actor->body.setCenterOfMassTransform(ToBullet(current.position, current.rotation) * actorOffset);
    actor->body.activate();
}

void DynamicBody::ReleaseJoint() {
    simulation.Bullet().removeConstraint(constraint.get());
    constraint.reset();
}

// A fast body can cross a thin wall between two steps. It is put back where its middle met the wall, with its
// velocity, so that the next step finds an ordinary contact.
void DynamicBody::StopAtScenery(const ColliderIndex& colliders) {
    btTransform pose = actor->body.getWorldTransform();
    const Vec3 from = previous.position + previous.rotation * FromBullet(actorOffset.getOrigin());
    const Vec3 stride = FromBullet(pose.getOrigin()) - from;
    if (parts.empty() || Length(stride) < innerRadius / 2) return;

    const PhysicsRules& rules = World<PhysicsRules>();
    const auto blocks = [&](const ColliderProxy& other) {
        return other.fixedActor && std::ranges::any_of(parts, [&](const Part& part) {
                   return rules.Meet(part.collider->layer, other.layer);
               });
    };
    const Vec3 direction = Normalized(stride);
    // The smaller sphere catches what the larger one starts inside.
    for (const float share : {0.8f, 0.2f}) {
        const auto hit = colliders.Cast(Convex::Sphere(from, innerRadius * share), direction, Length(stride), blocks);
        if (!hit || hit->impact.distance == 0) continue;
        pose.setOrigin(ToBullet(from + direction * hit->impact.distance));
        actor->body.setCenterOfMassTransform(pose);
        return;
    }
}

}  // namespace pundo
