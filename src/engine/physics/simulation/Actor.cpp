/*
 * Puts colliders into Bullet's world as bodies. One constructor makes a body that is placed from
 * outside, the other a dynamic body from a list of colliders. Both set the shape and pose before
 * adding the body, because Bullet computes its broadphase box from them at that moment. The actor
 * owns its shapes and mesh, but only refers to the world and the colliders, which must outlive its
 * use of them. The body's user pointer leads from a contact back to the actor.
 */
#include "engine/physics/simulation/Actor.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/geometry/BulletMath.h"

namespace pundo {
namespace {

// Bullet rounds corners by this much; its own 4 cm would make grooves between boxes.
constexpr float kMargin = 0.004f;

Vec3 LocalMiddle(const Convex& hull) {
    return Convex::Hull({}, kNoRotation, hull.points).WorldBounds().Center();
}

// Shapes are built around their own middle, so the pose puts that middle in place. Bullet's
// capsule lies along y, so the shortest turn from y to the segment's axis gives its rotation; a
// sphere has no axis and stays unrotated.
btTransform PoseOf(const Volume& volume) {
    const Convex& convex = volume.Whole();
    if (convex.kind != Convex::Kind::Round) return ToBullet(MiddleOf(volume), convex.rotation);
    const Vec3 axis = Normalized(convex.half);
    if (axis == Vec3(0)) return ToBullet(convex.center, kNoRotation);
    return btTransform(shortestArcQuat({0, 1, 0}, ToBullet(axis)), ToBullet(convex.center));
}

}  // namespace

Vec3 MiddleOf(const Volume& volume) {
    const Convex& convex = volume.Whole();
    return convex.kind == Convex::Kind::Hull ? convex.center + convex.rotation * LocalMiddle(convex) : convex.center;
}

std::pair<const ColliderProxy&, const ColliderProxy&> CollidersOf(const btPersistentManifold& manifold) {
    const btManifoldPoint& contact = manifold.getContactPoint(0);
    return {Actor::Of(*manifold.getBody0()).Part(contact.m_index0),
            Actor::Of(*manifold.getBody1()).Part(contact.m_index1)};
}

template <class Shape, class... Arguments>
Shape* Actor::Keep(Arguments&&... arguments) {
    // Bullet does not own shapes, so they are kept here. Each has its own allocation, and the
    // returned pointer stays valid when the vector grows.
    shapes.push_back(std::make_unique<Shape>(std::forward<Arguments>(arguments)...));
    return static_cast<Shape*>(shapes.back().get());
}

Actor::Actor(BulletWorld& world, const ColliderProxy& collider) : world(world), parts{&collider} {
    body.setUserPointer(this);
    body.setCollisionShape(MakeShape(collider.volume, true));
    body.setWorldTransform(PoseOf(collider.volume));
    if (collider.body) body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(ISLAND_SLEEPING);
    const auto [layers, meets] = LayerBits();
    // Added as a plain collision object, the body is not in the list that BulletWorld::updateAabbs
    // walks; FollowCollider refreshes its box instead.
    world.addCollisionObject(&body, layers, meets);
    world.WakeAround(body);
}

Actor::Actor(BulletWorld& world, std::vector<const ColliderProxy*> colliders, float mass, Vec3 center, Quat rotation)
    : world(world), parts(std::move(colliders)) {
    btTransform pose = ToBullet(center, rotation);
    btCollisionShape* shape = nullptr;
    if (parts.size() > 1) {
        shape = MakeCompound(pose);
    } else if (parts.empty()) {
        shape = Keep<btSphereShape>(0.1f);  // on no layer: it only gives the body its inertia
    } else {
        shape = MakeShape(parts[0]->volume, false);
        // A lone shape is centred on its own middle, so the body takes that pose, and `center` and
        // `rotation` go unused.
        pose = PoseOf(parts[0]->volume);
    }
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    body.setUserPointer(this);
    body.setCollisionShape(shape);
    body.setMassProps(mass, inertia);
    body.setCenterOfMassTransform(pose);
    const auto [layers, meets] = LayerBits();
    world.addRigidBody(&body, layers, meets);
}

Actor::~Actor() {
    // Must come before the removal, which destroys the broadphase box that WakeAround searches
    // with.
    world.WakeAround(body);
    world.removeRigidBody(&body);
}

void Actor::FollowCollider() {
    // The stored box is still that of the old place, so this wakes what rested there. The box is
    // renewed last.
    world.WakeAround(body);
    body.setWorldTransform(PoseOf(parts[0]->volume));
    world.updateSingleAabb(&body);
}

void Actor::TakeKinematicVelocity() {
    const Ref<RigidBody>& carrier = parts[0]->body;
    if (!carrier) return;
    // The velocity is read at the body's present position, so after the collider moves,
    // FollowCollider has to come first.
    body.setLinearVelocity(ToBullet(carrier->VelocityAt(FromBullet(body.getCenterOfMassPosition()))));
    body.setAngularVelocity(ToBullet(carrier->AngularVelocity()));
}

btCollisionShape* Actor::MakeShape(const Volume& volume, bool mayBeSurface) {
    const Convex& convex = volume.Whole();
    if (convex.kind == Convex::Kind::Round) {
        const float radius = std::max(convex.radius, kMargin), length = 2 * Length(convex.half);
        if (length == 0) return Keep<btSphereShape>(radius);
        return Keep<btCapsuleShape>(radius, length);
    }
    if (convex.kind == Convex::Kind::Box) {
        // Bullet takes the margin out of a box's half sizes. Keeping these at 8 mm or more leaves
        // a core of at least 4 mm: a sheet 10 mm thick becomes 16 mm.
        auto* box = Keep<btBoxShape>(ToBullet(glm::max(convex.half, Vec3(2 * kMargin))));
        box->setMargin(kMargin);
        return box;
    }

    const Vec3 middle = LocalMiddle(convex);
    const auto point = [&](size_t index) { return ToBullet(convex.points[index] - middle); };
    // Bullet's BVH triangle mesh is meant for bodies that the simulation does not move, so a
    // dynamic body gets the hull of its surface.
    if (volume.IsSurface() && mayBeSurface) {
        triangles = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i < convex.points.size(); i += 3)
            triangles->addTriangle(point(i), point(i + 1), point(i + 2));
        return Keep<btBvhTriangleMeshShape>(triangles.get(), true);
    }
    auto* hull = Keep<btConvexHullShape>();
    hull->setMargin(kMargin);
    for (size_t i = 0; i < convex.points.size(); ++i) hull->addPoint(point(i), false);
    hull->recalcLocalAabb();
    return hull;
}

btCollisionShape* Actor::MakeCompound(const btTransform& pose) {
    auto* compound = Keep<btCompoundShape>();
    for (const ColliderProxy* part : parts) {
        // Children are added in the order of `parts`, because Part finds a collider by its child
        // index.
        compound->addChildShape(pose.inverseTimes(PoseOf(part->volume)), MakeShape(part->volume, false));
    }
    return compound;
}

std::pair<int, int> Actor::LayerBits() const {
    LayerMask layers, meets;
    for (const ColliderProxy* part : parts) {
        layers = layers | LayerMask::Only(part->layer);
        meets = meets | World<PhysicsRules>().meets.at(part->layer);
    }
    return {static_cast<int>(layers.bits), static_cast<int>(meets.bits)};
}

}  // namespace pundo
