/*
 * Keeps a list of the waypoints inside its trigger volume and has them create pedestrians.
 * Entering waypoints are added and may spawn at once; a pedestrian that leaves is sent back, and a
 * delayed call may then spawn another at a listed waypoint.
 */
#include "game/customers/pedestrians/PedestrianSpawner.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/customers/pedestrians/Pedestrian.h"
#include "game/customers/pedestrians/Waypoint.h"

namespace pundo {

namespace {

constexpr float kReplacementDelay = 1;  // seconds

}  // namespace

void PedestrianSpawner::Describe(Type<PedestrianSpawner>& type) {
    type.Field("instantiatePediOnEnter", &PedestrianSpawner::instantiatePediOnEnter);
    type.Field("destroyPediOnExit", &PedestrianSpawner::destroyPediOnExit);
    type.Field("afterKillSpawnPedi", &PedestrianSpawner::afterKillSpawnPedi);
}

void PedestrianSpawner::OnTriggerEnter(Collider& other) {
    const Ref<Waypoint> point = other.Get<Waypoint>();
    if (!point) return;
    if (instantiatePediOnEnter) point->Instatiate_Pedestrian();
    inTriggerWaypoints.push_back(point);
}

void PedestrianSpawner::OnTriggerExit(Collider& other) {
    if (const Ref<Waypoint> point = other.Get<Waypoint>()) RemoveFirst(inTriggerWaypoints, point);
    const Ref<Pedestrian> pedestrian = other.Get<Pedestrian>();
    if (!pedestrian || !destroyPediOnExit) return;
    pedestrian->DestroyPedestrian();
    if (afterKillSpawnPedi) Delay(kReplacementDelay, &PedestrianSpawner::InstantiatePediOnRandomInTriggerWaypoint);
}

// The newest waypoint, which has only just had its own pedestrian, is used only when it is the only one.
void PedestrianSpawner::InstantiatePediOnRandomInTriggerWaypoint() {
    // The replacement comes a second after the exit, and by then every waypoint may have left.
    if (inTriggerWaypoints.empty()) return;
    // The upper bound is exclusive: three waypoints give index 0 or 1, and a single one gives 0.
    inTriggerWaypoints.at(Random::Int(0, Count(inTriggerWaypoints) - 1))->Instatiate_Pedestrian();
}

}  // namespace pundo
