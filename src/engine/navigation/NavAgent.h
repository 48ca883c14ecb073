#pragma once

#include <memory>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace pundo {

class Walker;

// Walks its object over the walkable surface. While enabled it keeps the object on that surface, also after an
// outside move; disabling it forgets the destination and leaves the object alone.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);
    NavAgent();
    ~NavAgent() override;

    // Heads for the nearest point that can be reached. Cheap to repeat every frame. False while disabled.
    bool SetDestination(Vec3 point);
    // Heads for the path's end.
    bool SetPath(const NavPath& path);
    void ResetPath();
    // Teleports onto the surface and forgets the destination. False when there is no surface near.
    bool Warp(Vec3 point);

    bool IsOnMesh() const;
    bool HasPath() const;
    // There is a destination, but no way to it has been worked out yet.
    bool IsPathPending() const;
    // Where the path ends; without one, where the agent is.
    Vec3 Destination() const;
    // Along the path: infinite while it is pending, and 0 without a destination.
    float RemainingDistance() const;
    Vec3 Velocity() const;

    float speed = 3.5f;          // metres a second
    float angularSpeed = 480;    // degrees a second; 0 leaves the rotation alone
    float acceleration = 12;     // metres a second squared
    float stoppingDistance = 0;  // metres
    float radius = 0.3f;         // the room it keeps from other agents
    float baseOffset = 0;        // how far above the ground its object is
    bool avoidance = true;       // whether it makes way for others
    int avoidancePriority = 50;  // 0..99: of two agents, the one with the higher number makes more way
    bool stopped = false;        // stands still but keeps its destination

private:
    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Walker> walker;
};

}  // namespace pundo
