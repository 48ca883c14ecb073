#include "engine/physics/simulation/ContactRules.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/Actor.h"

namespace pundo {
namespace {

constexpr float kFlush = 0.01f;  // metres by which an edge may stand proud of a surface and still be part of it

// The one contact of a rolling or sliding round collider with something fixed.
struct Foothold {
    std::uint32_t rover;
    float distance;
    btVector3 point;   // on the fixed collider
    btVector3 normal;  // away from it
    btPersistentManifold* manifold;
};

Foothold FootholdOf(const ColliderProxy& rover, btPersistentManifold& manifold, bool roverIsFirst) {
    const btManifoldPoint& contact = manifold.getContactPoint(0);
    return {rover.id, contact.getDistance(), roverIsFirst ? contact.m_positionWorldOnB : contact.m_positionWorldOnA,
            roverIsFirst ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB, &manifold};
}

bool Hides(const Foothold& nearer, const Foothold& further) {
    return nearer.manifold->getNumContacts() > 0 && nearer.normal.dot(further.normal) < 0.99999f &&
           (further.point - nearer.point).dot(nearer.normal) < kFlush;
}

// Where two boxes form one floor or wall, the edge of the next box would be met at a slant. That edge lies in the
// surface that is already being touched, and so can be ignored.
void SmoothSeams(std::vector<Foothold>& footholds) {
    std::ranges::stable_sort(footholds, {}, [](const Foothold& hold) { return std::tuple(hold.rover, hold.distance); });
    for (auto nearer = footholds.begin(); nearer != footholds.end(); ++nearer) {
        for (auto further = nearer + 1; further != footholds.end() && further->rover == nearer->rover; ++further) {
            if (Hides(*nearer, *further)) further->manifold->clearManifold();
        }
    }
}

void ApplyMaterials(btPersistentManifold& manifold, const Collider& first, const Collider& second) {
    const float friction = PhysicsMaterial::FrictionBetween(first.material.Get(), second.material.Get());
    const float bounce = PhysicsMaterial::BounceBetween(first.material.Get(), second.material.Get());
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        manifold.getContactPoint(i).m_combinedFriction = friction;
        manifold.getContactPoint(i).m_combinedRestitution = bounce;
    }
}

}  // namespace

void ApplyContactRules(std::span<btPersistentManifold*> manifolds) {
    const PhysicsRules& rules = World<PhysicsRules>();
    std::vector<Foothold> footholds;
    for (btPersistentManifold* manifold : manifolds) {
        if (manifold->getNumContacts() == 0) continue;
        if (!manifold->getBody0()->isActive() && !manifold->getBody1()->isActive()) continue;
        const auto [first, second] = CollidersOf(*manifold);
        if (!rules.Meet(first.layer, second.layer)) {
            manifold->clearManifold();
            continue;
        }
        ApplyMaterials(*manifold, first.collider, second.collider);
        if (first.partOf && second.partOf) continue;

        const ColliderProxy& mover = first.partOf ? first : second;
        (first.partOf ? second : first).fixedActor->TakeKinematicVelocity();
        if (mover.volume.Whole().kind == Convex::Kind::Round && manifold->getNumContacts() == 1) {
            footholds.push_back(FootholdOf(mover, *manifold, &mover == &first));
        }
    }
    SmoothSeams(footholds);
}

}  // namespace pundo
