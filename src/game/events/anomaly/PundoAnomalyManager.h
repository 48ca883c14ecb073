#pragma once

#include <vector>

#include "engine/data/TemplateOnDemand.h"
#include "engine/scene/Component.h"

namespace pundo {

class PundoAnomalyNpc;

// Now and then, as night falls, lets a strange creature loose on a loop of waypoints, and takes it away in the
// morning. It is no event: neither peaceful mode nor the protection keeps it away, only the tutorial. Once one has
// been knocked down, no other comes until the town is loaded again.
class PundoAnomalyManager : public Component {
public:
    static void Describe(Type<PundoAnomalyManager>& type);

    void NightListener();
    void DayListener();
    void SpawnNpc();

    Ref<PundoAnomalyNpc> CurrentNpc() const { return currSpawnedNpc; }
    bool HasSpawned() const { return hasSpawned; }
    const std::vector<Ref<SceneObject>>& Waypoints() const { return waypoints; }

    float spawnChance = 10;  // percent

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    TemplateOnDemand npcTemplate;  // made when it first comes
    std::vector<Ref<SceneObject>> waypoints;
    bool hasSpawned = false;
    Ref<PundoAnomalyNpc> currSpawnedNpc;
};

}  // namespace pundo
