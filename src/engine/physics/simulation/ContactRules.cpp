#include "engine/physics/simulation/ContactRules.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/Actor.h"

namespace pundo {
namespace {

constexpr float kRollingResistance = 0.15f;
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

// Without this a dropped bottle would roll through the whole town.
float RollingResistance(const ColliderProxy& collider) {
    const bool rolls = collider.partOf && collider.body->Frozen() == Freeze::None;
    return rolls ? collider.volume.Whole().radius * kRollingResistance : 0;
}

void ApplyMaterials(btPersistentManifold& manifold, const ColliderProxy& first, const ColliderProxy& second) {
    const PhysicsMaterial *firstMaterial = first.collider.material.Get(),
                          *secondMaterial = second.collider.material.Get();
    const float friction = PhysicsMaterial::FrictionBetween(firstMaterial, secondMaterial);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& contact = manifold.getContactPoint(i);
        contact.m_combinedFriction = friction;
        contact.m_combinedRestitution = PhysicsMaterial::BounceBetween(firstMaterial, secondMaterial);
        contact.m_combinedRollingFriction = friction * std::max(RollingResistance(first), RollingResistance(second));
        contact.m_combinedSpinningFriction = contact.m_combinedRollingFriction;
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
        ApplyMaterials(*manifold, first, second);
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
