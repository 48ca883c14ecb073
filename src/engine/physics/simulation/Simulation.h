#pragma once

#include <memory>
#include <vector>

#include "engine/physics/simulation/ColliderIndex.h"
#include "engine/physics/simulation/Touches.h"

namespace pundo {

class BulletWorld;

// Two solid colliders that touch, as the first sees it.
struct SolidTouch : ColliderPair<Collider> {
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

// Moves the dynamic bodies among the solid colliders.
class Simulation {
public:
    explicit Simulation(ColliderIndex& colliders);
    ~Simulation();

    BulletWorld& Bullet() { return *world; }
    long StepCount() const { return stepCount; }

    void Add(DynamicBody& body);
    void Remove(DynamicBody& body);
    // Takes a collider's shape out of the simulation.
    void Withdraw(ColliderProxy& collider);

    void Step();
    // Poses the moving objects that far, in 0..1, through the last step.
    void Show(float blend);
    std::vector<SolidTouch> Touches() const;

private:
    void TakeChange(ColliderProxy& collider);

    ColliderIndex& colliders;
    std::unique_ptr<BulletWorld> world;
    std::vector<DynamicBody*> bodies;  // by depth
    long stepCount = 0;
};

}  // namespace pundo
