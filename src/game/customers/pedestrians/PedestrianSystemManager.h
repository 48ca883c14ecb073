#pragma once

#include "engine/core/Lists.h"
#include "engine/scene/Layers.h"
#include "game/framework/Singleton.h"

namespace pundo {

class Pedestrian;
class Waypoint;

// Keeps a few pedestrians on the town's walks, as long as the settings ask for them.
class PedestrianSystemManager : public SceneInstance<PedestrianSystemManager> {
public:
    // By spawner volumes, or by itself on a timer.
    enum class SpawnType { SPAWNER, AUTO };

    static void Describe(Type<PedestrianSystemManager>& type);

    bool CanSpawnPedi() const { return Count(currSpawnedPedestrians) < maxSpawnLimit; }
    const std::vector<Ref<Pedestrian>>& Pedestrians() const { return currSpawnedPedestrians; }
    void PedestrianSpawned(Ref<Pedestrian> pedestrian) { currSpawnedPedestrians.push_back(pedestrian); }
    void DespawnPedestrian(Ref<Pedestrian> pedestrian) { RemoveFirst(currSpawnedPedestrians, pedestrian); }
    std::string GetRandomPedestrianStringPath() const;

    void ApplyNPCComplexity(int npcComplexitySetting);
    void EnablePedestrians();
    void DespawnAllPeds();
    void PlayerEnterArea();
    void PlayerExitArea();
    // At a spawn point that the player cannot see; nowhere, when all are in view.
    void InstantiateAutoPedestrian();

    // For laying out a loop of its own children. Adding and removing keep it closed.
    void GetWaypoints();
    void AddWaypoint();
    void RemoveLastWaypoint();

    Ref<SceneObject> PedestrianParent;
    std::vector<Ref<Waypoint>> waypointObjects;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { DespawnAllPeds(); }
    void Initialize();
    void RegisterPools() const;
    void SpawnInitialPedestriant();
    void OnWeatherChange();
    bool IsHiddenFromPlayer(const Waypoint& point) const;

    SpawnType spawnType = SpawnType::SPAWNER;
    float timeDelayMin = 3;     // seconds
    float timeDelayMax = 5;     // seconds
    Ref<SceneObject> waypoint;  // the template that AddWaypoint uses
    std::vector<std::string> pedestrianPrefabPath;
    int maxSpawnLimit = 3;          // walkers at once
    LayerMask layerMaskForRaycast;  // what hides a spawn point

    std::vector<Ref<Pedestrian>> currSpawnedPedestrians;
    float time = 0;               // seconds until the next spawn
    bool hasInitialized = false;  // the first pedestrians have been placed
    bool canSpawn = false;
};

}  // namespace pundo
