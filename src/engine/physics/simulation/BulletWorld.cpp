/*
 * Adapts Bullet's world to the engine: which pairs may collide, how contacts are solved, and which
 * boxes are updated. Pairs enter the cache through the layer filter and leave it once their boxes
 * have parted. The base class then finds the contacts, and ApplyContactRules works on them before
 * the solver runs. WakeAround rouses the neighbours of an object through the same broadphase.
 */
#include "engine/physics/simulation/BulletWorld.h"

#include "engine/physics/simulation/ContactRules.h"

namespace pundo {
namespace {

btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

struct PartedPairs : btOverlapCallback {
    bool processOverlap(btBroadphasePair& pair) override {
        // Returning true removes the pair from the cache.
        return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                          static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
    }
};

struct Waker : btBroadphaseAabbCallback {
    explicit Waker(int layers) : layers(layers) {}

    bool process(const btBroadphaseProxy* proxy) override {
        // activate() leaves static and kinematic objects as they are, so this wakes dynamic
        // bodies.
        if (proxy->m_collisionFilterGroup & layers) ObjectOf(proxy).activate();
        return true;
    }

    int layers;
};

}  // namespace

void RepeatableBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    constexpr int kManyProxies = 500;
    // The tree is rebuilt after growing by 500 leaves. Shrinking by as many only lowers the count,
    // so later growth is measured from there: after a rebuild at 500 and a fall to 0, the next
    // comes at 500 again.
    if (m_sets[0].m_leaves - balancedAt >= kManyProxies) m_sets[0].optimizeTopDown(4);
    if (std::abs(m_sets[0].m_leaves - balancedAt) >= kManyProxies) balancedAt = m_sets[0].m_leaves;
    PartedPairs parted;
    m_paircache->processAllOverlappingPairs(&parted, dispatcher);
}

bool BulletParts::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Only the first object's layers are held against the second's mask, which relies on layers
    // meeting each other mutually.
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
           !(ObjectOf(first).isStaticOrKinematicObject() && ObjectOf(second).isStaticOrKinematicObject());
}

BulletParts::BulletParts() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &roundBox);
    }
}

BulletWorld::BulletWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    btContactSolverInfo& solving = getSolverInfo();
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solving.m_restitutionVelocityThreshold = 1;
    // Bodies that overlap are moved apart, and never thrown apart.
    solving.m_splitImpulsePenetrationThreshold = 0;
    // Of an overlap beyond the slop set below, 40% is corrected in a step: 10.5 mm shrinks by
    // about 4 mm.
    solving.m_erp2 = 0.4f;
    // The parts of a compound body keep their contacts only while they overlap a little.
    solving.m_linearSlop = 0.0005f;
}

void BulletWorld::WakeAround(const btCollisionObject& object) {
    // The object must already be in the world, since adding it there creates the handle.
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    Waker waker(proxy.m_collisionFilterMask);
    broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

void BulletWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    ApplyContactRules({dispatcher.getInternalManifoldPointer(), static_cast<size_t>(dispatcher.getNumManifolds())});
}

void BulletWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        // A sleeping body stays where it is, so its old box still fits.
        if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
    }
}

}  // namespace pundo
