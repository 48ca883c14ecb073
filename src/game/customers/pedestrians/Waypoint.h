#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Pedestrian;
class PedestrianSystemManager;

// A point on a walk through the town. Pedestrians may start from it, stop at it, or jump from it to the next.
class Waypoint : public Component {
public:
    static void Describe(Type<Waypoint>& type);

    float PedestrianStopDur() const;
    // This one, or the first after it that is either no stop place or one that the pedestrian takes.
    Ref<Waypoint> GetNextWaypointOrStop(Ref<Pedestrian> pedestrian);
    // Where one who stands here goes on to; empty at the end of a chain.
    Ref<Waypoint> GetNextWaypoint(Ref<Pedestrian> pedestrian) const;
    void RemoveStoppedPed() { currStoppedPedestrian = nullptr; }
    void Instatiate_Pedestrian();

    Ref<PedestrianSystemManager> manager;
    Ref<Waypoint> nextWaypoint;
    bool isSpawnPoint = false;
    bool isInitialSpawnPoint = false;
    bool canPedestrianStopHere = false;  // then nobody starts here
    Ref<Pedestrian> currStoppedPedestrian;

private:
    bool IsTeleport = false;
    float pedestrianStopChance = 0;  // percent
    Vec2 pedestrianStopRandomDur;    // seconds
};

}  // namespace pundo
