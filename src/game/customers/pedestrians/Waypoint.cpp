/*
 * Links points into walks and decides where a pedestrian goes next, sometimes holding one at a
 * stop place. Spawning uses the same path as walking on: GetNextWaypoint leaves the current point,
 * then GetNextWaypointOrStop passes over stop places until one takes the pedestrian or an ordinary
 * point comes up.
 */
#include "game/customers/pedestrians/Waypoint.h"

#include "engine/core/Random.h"
#include "game/customers/pedestrians/Pedestrian.h"
#include "game/customers/pedestrians/PedestrianSystemManager.h"
#include "game/framework/pools/ObjectPoolManager.h"

namespace pundo {

void Waypoint::Describe(Type<Waypoint>& type) {
    type.Field("manager", &Waypoint::manager);
    type.Field("nextWaypoint", &Waypoint::nextWaypoint);
    type.Field("IsTeleport", &Waypoint::IsTeleport);
    type.Field("isSpawnPoint", &Waypoint::isSpawnPoint);
    type.Field("isInitialSpawnPoint", &Waypoint::isInitialSpawnPoint);
    type.Field("canPedestrianStopHere", &Waypoint::canPedestrianStopHere);
    type.Field("pedestrianStopChance", &Waypoint::pedestrianStopChance);
    type.Field("pedestrianStopRandomDur", &Waypoint::pedestrianStopRandomDur);
}

float Waypoint::PedestrianStopDur() const {
    return Random::Real(pedestrianStopRandomDur);
}

// Returning a stop place through the draw also reserves it: until RemoveStoppedPed clears
// currStoppedPedestrian, others are sent on to the next point. If the chain ends on the way, the
// result is null.
Ref<Waypoint> Waypoint::GetNextWaypointOrStop(Ref<Pedestrian> pedestrian) {
    if (!canPedestrianStopHere) return this;
    if (!currStoppedPedestrian && pedestrianStopChance >= static_cast<float>(Random::Int(0, 100))) {
        currStoppedPedestrian = pedestrian;
        return this;
    }
    return nextWaypoint ? nextWaypoint->GetNextWaypointOrStop(pedestrian) : nullptr;
}

Ref<Waypoint> Waypoint::GetNextWaypoint(Ref<Pedestrian> pedestrian) const {
    if (!nextWaypoint) return nullptr;
    // The jump happens as soon as the next point is asked for, before any stop is drawn.
    if (IsTeleport) pedestrian->TeleportToPos(*nextWaypoint->Object());
    return nextWaypoint->GetNextWaypointOrStop(pedestrian);
}

void Waypoint::Instatiate_Pedestrian() {
    // With a limit of 3, a fourth is refused before the pool is asked.
    if (!manager->CanSpawnPedi()) return;
    const Ref<SceneObject> object = ObjectPoolManager::Instance()->SpawnFromPool(
        manager->GetRandomPedestrianStringPath(), true, nullptr, Position(), Object()->Euler());
    if (!object) return;
    object->SetParent(manager->PedestrianParent);
    const Ref<Pedestrian> pedestrian = object->Get<Pedestrian>();
    pedestrian->target = GetNextWaypoint(pedestrian);
    pedestrian->Spawned(manager);
    manager->PedestrianSpawned(pedestrian);
}

}  // namespace pundo
