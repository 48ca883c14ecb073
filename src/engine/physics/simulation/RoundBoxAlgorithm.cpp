/*
 * Gives Bullet the contacts between one round shape, a sphere or capsule, and one box. The factory
 * builds an algorithm for a pair, and the constructor takes a manifold that is kept until the
 * destructor. Each processCollision call empties that manifold and fills it again from measured
 * gaps. Constructor and processCollision both put the round shape first, so the manifold's bodies
 * and the contacts keep the same order.
 */
#include "engine/physics/simulation/RoundBoxAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include <utility>

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Convex.h"

namespace pundo {
namespace {

constexpr float kContactReach = 0.005f;  // metres

bool IsBox(const btCollisionObjectWrapper* wrapper) {
    return wrapper->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// Whatever is not a sphere is read as a capsule along its local y axis, so no other shape may come
// here. The half height leaves out the round caps, which the radius adds.
Convex AsRound(const btCollisionObjectWrapper& wrapper) {
    const btTransform& pose = wrapper.getWorldTransform();
    const btCollisionShape* shape = wrapper.getCollisionShape();
    if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return Convex::Sphere(FromBullet(pose.getOrigin()), static_cast<const btSphereShape*>(shape)->getRadius());
    }
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    const btVector3 end(0, capsule->getHalfHeight(), 0);
    return Convex::Capsule(FromBullet(pose * -end), FromBullet(pose * end), capsule->getRadius());
}

Convex AsBox(const btCollisionObjectWrapper& wrapper) {
    const btTransform& pose = wrapper.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(wrapper.getCollisionShape())->getHalfExtentsWithMargin();
    return Convex::Box(FromBullet(pose.getOrigin()), FromBullet(half * 2), FromBullet(pose.getRotation()));
}

}  // namespace

btCollisionAlgorithm* RoundBoxAlgorithm::Factory::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                           const btCollisionObjectWrapper* first,
                                                                           const btCollisionObjectWrapper* second) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundBoxAlgorithm));
    return new (memory) RoundBoxAlgorithm(info, first, second);
}

RoundBoxAlgorithm::RoundBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                     const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second)
    : btActivatingCollisionAlgorithm(info, first, second) {
    // The same swap as in processCollision; without it the manifold could name its bodies the
    // other way round than its contacts.
    if (IsBox(first)) std::swap(first, second);
    manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
}

RoundBoxAlgorithm::~RoundBoxAlgorithm() {
    m_dispatcher->releaseManifold(manifold);
}

void RoundBoxAlgorithm::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                         const btDispatcherInfo& step, btManifoldResult* result) {
    if (IsBox(first)) std::swap(first, second);
    const Convex round = AsRound(*first), box = AsBox(*second);
    // The round side must be a rigid body, as the upcast gives null for other objects.
    const btRigidBody& body = *btRigidBody::upcast(first->getCollisionObject());
    // A body that cannot turn about x or z cannot topple, though it may still spin about y.
    const bool upright = body.getAngularFactor().x() == 0 && body.getAngularFactor().z() == 0;
    // The reach grows by the way the body can go in one step, in whatever direction: at 6 m/s and
    // a step of 0.02 s it is 0.005 + 0.12 = 0.125 m.
    const float reach = kContactReach + (upright ? body.getLinearVelocity().length() * step.m_timeStep : 0);

    manifold->clearManifold();
    // Bullet drops added points that lie farther off than this threshold, so it has to match the
    // reach or the contacts ahead would be lost.
    manifold->setContactBreakingThreshold(reach);
    result->setPersistentManifold(manifold);
    const auto addContact = [&](const Convex& part) {
        const Gap gap = MeasureGap(part, box);
        if (gap.distance < reach) result->addContactPoint(ToBullet(gap.normal), ToBullet(gap.point), gap.distance);
    };
    // A capsule that can topple needs both its ends to lie still.
    if (!upright && round.half != Vec3(0)) {
        addContact(Convex::Sphere(round.center - round.half, round.radius));
        addContact(Convex::Sphere(round.center + round.half, round.radius));
    }
    // The whole shape is measured in either case, since a capsule can meet the box between its
    // ends.
    addContact(round);
}

}  // namespace pundo
