#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Waypoint;

// A volume that puts a pedestrian on each waypoint that comes into it, and replaces those who walk out of it.
class PedestrianSpawner : public Component {
public:
    static void Describe(Type<PedestrianSpawner>& type);

    void InstantiatePediOnRandomInTriggerWaypoint();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool instantiatePediOnEnter = true;
    bool destroyPediOnExit = true;
    bool afterKillSpawnPedi = true;

    std::vector<Ref<Waypoint>> inTriggerWaypoints;  // in the order in which they came
};

}  // namespace pundo
