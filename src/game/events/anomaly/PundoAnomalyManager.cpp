/*
 * Links the creature to the clock: nightfall rolls the chance and may spawn it, the change of day
 * destroys it. The flag hasSpawned and the reference currSpawnedNpc are kept apart on purpose of
 * that cycle, since the flag can outlast the creature. Without a clock nothing subscribes, and
 * only a direct call to SpawnNpc brings one.
 */
#include "game/events/anomaly/PundoAnomalyManager.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/events/anomaly/PundoAnomalyNpc.h"
#include "game/events/core/EventDice.h"
#include "game/quests/Quests.h"

namespace pundo {

void PundoAnomalyManager::Describe(Type<PundoAnomalyManager>& type) {
    using Self = PundoAnomalyManager;
    type.Field("spawnChance", &Self::spawnChance);
    type.Field("npcTemplate", &Self::npcTemplate).Required();
    type.Field("waypoints", &Self::waypoints).Required();
    type.Operation("NightListener", &Self::NightListener);
    type.Operation("DayListener", &Self::DayListener);
    type.Operation("SpawnNpc", &Self::SpawnNpc);
}

void PundoAnomalyManager::OnFirstFrame() {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    clock->OnNightStartEvent.Add(this, &PundoAnomalyManager::NightListener);
    clock->OnChangeDay.Add(this, &PundoAnomalyManager::DayListener);
}

void PundoAnomalyManager::OnDestroy() {
    if (const auto clock = DayNightManager::Existing()) {
        clock->OnNightStartEvent.RemoveOwner(this);
        clock->OnChangeDay.RemoveOwner(this);
    }
}

// A chance from 0 to 99 succeeds once more in a hundred than its whole number says: even 0 does now and then.
void PundoAnomalyManager::NightListener() {
    if (Quests::InTutorial()) return;
    // With the default chance of 10, the rolls 0 to 10 pass, eleven out of a hundred.
    if (spawnChance >= static_cast<float>(EventDice::Int(0, 100))) SpawnNpc();
}

void PundoAnomalyManager::SpawnNpc() {
    if (hasSpawned || waypoints.empty()) return;
    hasSpawned = true;
    currSpawnedNpc = Instantiate(npcTemplate.Get(), Object())->Get<PundoAnomalyNpc>();
    // The index drawn picks the waypoint where the creature appears; the empty list was ruled out
    // above, so there is one to draw.
    currSpawnedNpc->Initialize(this, EventDice::Int(0, static_cast<int>(waypoints.size())));
}

// One knocked down and gone leaves the manager spent.
void PundoAnomalyManager::DayListener() {
    // After the creature has destroyed itself the reference is empty, so this returns with
    // hasSpawned still set and SpawnNpc goes on refusing.
    if (!hasSpawned || !currSpawnedNpc) return;
    Destroy(std::exchange(currSpawnedNpc, nullptr)->Object());
    hasSpawned = false;
}

}  // namespace pundo
