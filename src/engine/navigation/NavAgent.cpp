/*
 * Passes an agent's calls on to its Walker, which exists only from OnEnable to OnDisable; without
 * one the getters give neutral answers such as a zero velocity. The agent owns the Walker, while
 * NavigationSystem keeps a bare pointer to it for its work in each frame. HasPath and
 * RemainingDistance call MendPath before they read the path.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavigationSystem.h"

namespace pundo {

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("speed", &NavAgent::speed);
    type.Field("angularSpeed", &NavAgent::angularSpeed);
    type.Field("acceleration", &NavAgent::acceleration);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance);
    type.Field("radius", &NavAgent::radius);
    type.Field("baseOffset", &NavAgent::baseOffset);
    type.Field("avoidance", &NavAgent::avoidance);
    type.Field("avoidancePriority", &NavAgent::avoidancePriority);
}

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 point) {
    if (walker) walker->HeadFor(point);
    return walker != nullptr;
}

bool NavAgent::SetPath(const NavPath& path) {
    // Only the last corner is used, so the walker plans its own way there. An empty path tests
    // false, which keeps back() off an empty vector.
    return path && SetDestination(path.corners.back());
}

void NavAgent::ResetPath() {
    if (walker) walker->Halt();
}

bool NavAgent::Warp(Vec3 point) {
    if (walker) return walker->Warp(point);
    // Without a walker the object goes to the point just as given, and the answer is false
    // although it moved.
    Object()->SetPosition(point);
    return false;
}

bool NavAgent::IsOnMesh() const {
    if (!walker) return false;
    World<NavigationSystem>().area.Prepare();
    return walker->Locate();
}

bool NavAgent::HasPath() const {
    if (walker) walker->MendPath();
    return walker && walker->HasPath();
}

bool NavAgent::IsPathPending() const {
    return walker && walker->HasGoal() && !HasPath();
}

Vec3 NavAgent::Destination() const {
    return walker ? walker->Destination() : Position();
}

float NavAgent::RemainingDistance() const {
    if (!walker) return 0;
    walker->MendPath();
    return walker->RemainingDistance();
}

Vec3 NavAgent::Velocity() const {
    return walker ? walker->Velocity() : Vec3(0);
}

void NavAgent::OnEnable() {
    NavigationSystem& system = World<NavigationSystem>();
    walker = std::make_unique<Walker>(*this, system.area);
    system.walkers.push_back(walker.get());
}

void NavAgent::OnDisable() {
    // The bare pointer has to leave the list before the reset; afterwards get() would be null and
    // the list would keep a freed walker.
    std::erase(World<NavigationSystem>().walkers, walker.get());
    walker.reset();
}

}  // namespace pundo
