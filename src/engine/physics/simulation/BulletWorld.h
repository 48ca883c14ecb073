#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/RoundBoxAlgorithm.h"

namespace pundo {

// Bullet's broad phase without its gradual upkeep, which goes by address and so differs from run to run.
class RepeatableBroadphase : public btDbvtBroadphase {
public:
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    int balancedAt = 0;  // the size of the tree when it was last balanced
};

// What a BulletWorld is made of, and must outlive it.
struct BulletParts {
    // Lets a pair through when one of the two is dynamic and their layers may meet.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    BulletParts();

    PairFilter filter;
    RoundBoxAlgorithm::Factory roundBox;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    RepeatableBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

// Bullet's world, spending no time on what stands still, and with each contact adjusted to its two colliders.
class BulletWorld : private BulletParts, public btDiscreteDynamicsWorld {
public:
    BulletWorld();

    // Wakes the dynamic bodies that are near an object, or resting on it.
    void WakeAround(const btCollisionObject& object);
    void performDiscreteCollisionDetection() override;
    void updateAabbs() override;

private:
    // Kinematic bodies are given their velocity when something touches them.
    void saveKinematicState(btScalar) override {}
};

}  // namespace pundo
