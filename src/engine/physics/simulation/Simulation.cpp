/*
 * Carries the physics through one step: pending collider changes are taken in, the dynamic bodies
 * made ready, Bullet stepped and the results handed back to the bodies. Touches then reads the
 * manifolds that the step left in Bullet's dispatcher. The bodies are held by plain pointers, so
 * each must be removed before it is destroyed.
 */
#include "engine/physics/simulation/Simulation.h"

#include <algorithm>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/DynamicBody.h"

namespace pundo {
namespace {

constexpr float kTouching = 0.01f;  // metres

// Null when the two are only near each other.
const btManifoldPoint* FirmestContact(const btPersistentManifold& manifold) {
    const btManifoldPoint* firmest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& contact = manifold.getContactPoint(i);
        // A contact found ahead of a fast body can be farther off than kTouching and still have
        // stopped it. One at 0.1 m thus counts if the solver pushed there, and is ignored if not.
        const bool touches = contact.getDistance() < kTouching || contact.getAppliedImpulse() > 0;
        if (touches && (!firmest || contact.getDistance() < firmest->getDistance())) firmest = &contact;
    }
    return firmest;
}

// The step has already changed a dynamic body's velocity, so the one it came in with is asked for.
// A collider with no body at all counts as resting.
Vec3 VelocityBeforeStep(const ColliderProxy& collider) {
    if (collider.partOf) return collider.partOf->VelocityBeforeStep();
    return collider.body ? collider.body->Velocity() : Vec3(0);
}

}  // namespace

Simulation::Simulation(ColliderIndex& colliders) : colliders(colliders), world(std::make_unique<BulletWorld>()) {}

Simulation::~Simulation() = default;

void Simulation::Add(DynamicBody& body) {
    // Bodies of equal depth stay in the order they were added. The search relies on the list being
    // sorted, so a listed body's depth must not change.
    bodies.insert(std::ranges::upper_bound(bodies, body.Depth(), {}, &DynamicBody::Depth), &body);
}

void Simulation::Remove(DynamicBody& body) {
    std::erase(bodies, &body);
}

void Simulation::Withdraw(ColliderProxy& collider) {
    collider.fixedActor.reset();
    if (collider.partOf) collider.partOf->Dismantle();
}

// Each pass ends for all bodies before the next begins, from the lowest depth up. The count rises
// first because TakeChange hands it to TrackKinematic.
void Simulation::Step() {
    ++stepCount;
    colliders.Refresh();
    colliders.changedForStep.Drain([this](ColliderProxy& collider) { TakeChange(collider); });
    for (DynamicBody* body : bodies) body->NoticeOutsideMove();
    for (DynamicBody* body : bodies) body->PrepareStep();
    for (DynamicBody* body : bodies) body->HoldJoint();
    // With zero substeps Bullet takes the given time as one single step and does not split it or
    // save up a remainder.
    world->stepSimulation(Time::kPhysicsStep, 0);
    for (DynamicBody* body : bodies) body->FinishStep(colliders);
    for (DynamicBody* body : bodies) body->Show(1);
}

void Simulation::Show(float blend) {
    for (DynamicBody* body : bodies) body->NoticeOutsideMove();
    for (DynamicBody* body : bodies) body->Show(blend);
}

std::vector<SolidTouch> Simulation::Touches() const {
    btDispatcher& dispatcher = *world->getDispatcher();
    std::vector<SolidTouch> touches;
    touches.reserve(dispatcher.getNumManifolds());
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* contact = FirmestContact(manifold);
        if (!contact) continue;
        const auto [first, second] = CollidersOf(manifold);
        // Bullet's normal points from the manifold's second body towards its first. The velocity
        // is the second's as seen from the first: one moving at 3 m/s along x into a resting one
        // gets -3.
        touches.push_back({{first.collider, second.collider},
                           FromBullet(contact->m_positionWorldOnB),
                           FromBullet(contact->m_normalWorldOnB),
                           VelocityBeforeStep(second) - VelocityBeforeStep(first)});
    }
    return touches;
}

void Simulation::TakeChange(ColliderProxy& collider) {
    DynamicBody* dynamic = collider.Dynamic();
    if (collider.body && !dynamic) collider.body->TrackKinematic(stepCount);

    // The flag is cleared as it is read, so one request leads to one rebuild. Without it the
    // collider's present shape is kept and only followed or checked.
    if (!std::exchange(collider.needsNewShape, false)) {
        if (collider.fixedActor) collider.fixedActor->FollowCollider();
        if (collider.partOf) collider.partOf->CheckPart(collider);
        return;
    }
    // The old shape goes before a new one is made, so that the collider is not in the world twice.
    Withdraw(collider);
    if (dynamic) {
        dynamic->Dismantle();
    } else if (collider.IsPresent() && World<PhysicsRules>().meets.at(collider.layer) != LayerMask{}) {
        // A collider whose layer meets no other layer gets no actor, as nothing could touch it.
        collider.fixedActor = std::make_unique<Actor>(*world, collider);
    }
}

}  // namespace pundo
