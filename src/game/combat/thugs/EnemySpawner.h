#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class EnemyPreman;

// A spot where an enemy stands guard. Its state: -1 ready to spawn, 1 one is out, 0 done for the day.
class EnemySpawner : public Component {
public:
    static void Describe(Type<EnemySpawner>& type);

    virtual void SpawnEnemy() {}
    virtual void OnPlayerSighted() {}
    virtual void DespawnEnemy() {}

    // Not saved: a scene that loads makes every spot ready again.
    void SetSpawnerState(int state);
    int SpawnState() const { return _spawnState; }
    Ref<SceneObject> SpawnedUnit() const { return _spawnedUnit; }
    Ref<SceneObject> SpawnPos() const { return spawnPos; }
    Ref<SceneObject> DespawnPos() const { return despawnPos; }
    Ref<Collider> GuardingArea() const { return guardingArea; }

protected:
    std::string spawnerID;  // for the designer
    std::vector<Ref<SceneObject>> enemyToSpawn;
    Ref<SceneObject> spawnPos;
    Ref<SceneObject> despawnPos;
    Ref<Collider> guardingArea;
    Ref<SceneObject> _spawnedUnit;
    int _spawnState = -1;  // -1 ready, 1 a thug is out, 0 done for the day
};

// A street thug's spot: one thug a day, by day.
class SpawnerPreman : public EnemySpawner {
public:
    static void Describe(Type<SpawnerPreman>& type);

    void SpawnEnemy() override;
    void OnPlayerSighted() override;
    void DespawnEnemy() override;
    void ResetSpawnState() { SetSpawnerState(-1); }
    Ref<EnemyPreman> SpawnedEnemy() const { return spawnedEnemy; }

private:
    void OnFirstFrame() override;
    Routine SpawnAfterThreeFrames();
    void Place();

    Ref<EnemyPreman> spawnedEnemy;
};

}  // namespace pundo
