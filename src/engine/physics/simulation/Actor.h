#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/simulation/BulletWorld.h"
#include "engine/physics/simulation/ColliderProxy.h"

namespace pundo {

// A body in Bullet's world, made of the shapes that some colliders had when it was built.
class Actor {
public:
    // One collider that the simulation does not move.
    Actor(BulletWorld& world, const ColliderProxy& collider);
    // A dynamic body, with its origin at the centre of mass of its colliders. It may have none.
    Actor(BulletWorld& world, std::vector<const ColliderProxy*> colliders, float mass, Vec3 center, Quat rotation);
    ~Actor();

    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }
    const ColliderProxy& Part(int childIndex) const { return *parts.at(parts.size() == 1 ? 0 : childIndex); }

    // These two are for an actor that the simulation does not move.
    void FollowCollider();
    void TakeKinematicVelocity();

    btRigidBody body{0, nullptr, nullptr};

private:
    btCollisionShape* MakeShape(const Volume& volume, bool mayBeSurface);
    btCollisionShape* MakeCompound(const btTransform& pose);
    template <class Shape, class... Arguments>
    Shape* Keep(Arguments&&... arguments);
    std::pair<int, int> LayerBits() const;

    BulletWorld& world;
    std::vector<const ColliderProxy*> parts;
    std::unique_ptr<btTriangleMesh> triangles;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
};

// The point about which a volume is balanced.
Vec3 MiddleOf(const Volume& volume);
// The two colliders that a manifold with at least one contact lies between.
std::pair<const ColliderProxy&, const ColliderProxy&> CollidersOf(const btPersistentManifold& manifold);

}  // namespace pundo
