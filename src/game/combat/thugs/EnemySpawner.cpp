/*
 * Keeps a thug at a guarded spot by day: one is placed shortly after the scene loads or a day
 * starts, told when the player is sighted, and destroyed on despawn. The spot's state steers this.
 * A despawn sets 0, which bars further spawns until nightfall puts it back to -1, so that the next
 * morning's call goes through.
 */
#include "game/combat/thugs/EnemySpawner.h"

#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/combat/thugs/EnemyPreman.h"
#include "game/quests/Quests.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
    using Self = EnemySpawner;
    type.Field("spawnerID", &Self::spawnerID);
    type.Field("enemyToSpawn", &Self::enemyToSpawn);
    type.Field("spawnPos", &Self::spawnPos).Required();
    type.Field("despawnPos", &Self::despawnPos).Required();
    type.Field("guardingArea", &Self::guardingArea).Required();
    type.Operation("SpawnEnemy", &Self::SpawnEnemy);
    type.Operation("OnPlayerSighted", &Self::OnPlayerSighted);
    type.Operation("DespawnEnemy", &Self::DespawnEnemy);
}

void EnemySpawner::SetSpawnerState(int state) {
    _spawnState = state;
    if (const auto offline = OfflineDataManager::Existing()) offline->MarkSaveIsRequired();
}

void SpawnerPreman::Describe(Type<SpawnerPreman>& type) {
    type.Base<EnemySpawner>();
    type.Operation("ResetSpawnState", &SpawnerPreman::ResetSpawnState);
}

void SpawnerPreman::OnFirstFrame() {
    SetSpawnerState(-1);
    SpawnEnemy();
    if (const auto clock = DayNightManager::Existing()) {
        clock->OnDayStartEvent.Add(this, [this] { SpawnEnemy(); });
        clock->OnNightStartEvent.Add(this, [this] { ResetSpawnState(); });
    }
}

void SpawnerPreman::SpawnEnemy() {
    StartRoutine(SpawnAfterThreeFrames());
}

// Place tests the tutorial, the state and the clock after the wait, so what counts is how they
// stand three frames later, not at the call.
Routine SpawnerPreman::SpawnAfterThreeFrames() {
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
    Place();
}

void SpawnerPreman::Place() {
    const auto clock = DayNightManager::Existing();
    if (Quests::InTutorial()) return;
    // Nightfall resets the state even while a thug is still out, so the unit is tested as well;
    // otherwise morning would put a second one here.
    if (_spawnState == 0 || _spawnedUnit || enemyToSpawn.empty()) return;
    if (clock && clock->currTimeDay == TimeDay::Night) return;
    const int kinds = static_cast<int>(enemyToSpawn.size());
    // The upper bound is left out of the draw: three kinds give an index from 0 to 2.
    const Ref<SceneObject>& kind = enemyToSpawn[kinds > 1 ? Random::Int(0, kinds) : 0];
    const Ref<SceneObject> unit = Instantiate(kind, spawnPos);
    spawnedEnemy = unit->Get<EnemyPreman>();
    _spawnedUnit = unit;
    if (spawnedEnemy) spawnedEnemy->Spawn(spawnPos, this);
    guardingArea->SetEnabled(true);
    SetSpawnerState(1);
}

void SpawnerPreman::OnPlayerSighted() {
    if (spawnedEnemy) spawnedEnemy->onPlayerSighted();
}

void SpawnerPreman::DespawnEnemy() {
    if (_spawnedUnit) Destroy(_spawnedUnit);
    spawnedEnemy = nullptr;
    _spawnedUnit = nullptr;
    SetSpawnerState(0);
}

}  // namespace pundo
