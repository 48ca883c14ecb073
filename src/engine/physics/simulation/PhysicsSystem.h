#pragma once

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/System.h"

namespace pundo {

// The physics' turn in the frame: it steps the simulation, then tells components of their triggers and collisions.
class PhysicsSystem : public System {
public:
    PhysicsSystem() : System({Phase::Physics, Phase::AfterPhysics}) {}

    void Run(Phase phase) override;
    void Remove(ColliderProxy& collider);
    // The pairs that touched in the last step, with a trigger on one side.
    size_t TriggerTouchCount() const { return triggerTouches.Current().size(); }

    ColliderIndex colliders;
    Simulation simulation{colliders};

private:
    using TriggerTouch = ColliderPair<Collider>;

    std::vector<TriggerTouch> FindTriggerTouches();

    TouchTracker<TriggerTouch> triggerTouches;
    TouchTracker<SolidTouch> solidTouches;
    std::vector<std::uint32_t> removedSinceTriggers;  // the ids of the colliders switched off since triggers were found
};

}  // namespace pundo
