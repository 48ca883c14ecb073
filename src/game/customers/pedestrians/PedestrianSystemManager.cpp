/*
 * Decides when and where an area gets pedestrians. After the game is initialized, the complexity
 * setting either enables spawning, with a first batch at the marked waypoints, or clears the area;
 * entering the area applies the setting again and leaving it clears everything. While spawning is
 * on, a countdown in OnFrame adds further pedestrians at waypoints the player cannot see. The last
 * methods edit the waypoints, which are kept linked as a closed loop.
 */
#include "game/customers/pedestrians/PedestrianSystemManager.h"

#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customers/pedestrians/Pedestrian.h"
#include "game/customers/pedestrians/Waypoint.h"
#include "game/framework/GameManager.h"
#include "game/framework/pools/ObjectPoolManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/settings/SettingsScript.h"

namespace pundo {

namespace {

constexpr int kPoolSize = 5;
constexpr float kWaypointSpacing = 5;  // metres

int NPCComplexity() {
    return OfflineDataManager::Instance()->npcComplexity;
}

}  // namespace

void PedestrianSystemManager::Describe(Type<PedestrianSystemManager>& type) {
    using Self = PedestrianSystemManager;
    type.Field("spawnType", &Self::spawnType);
    type.Field("timeDelayMin", &Self::timeDelayMin);
    type.Field("timeDelayMax", &Self::timeDelayMax);
    type.Field("waypoint", &Self::waypoint);
    type.Field("pedestrianPrefabPath", &Self::pedestrianPrefabPath);
    type.Field("maxSpawnLimit", &Self::maxSpawnLimit);
    type.Field("waypointObjects", &Self::waypointObjects);
    type.Field("PedestrianParent", &Self::PedestrianParent);
    type.Field("layerMaskForRaycast", &Self::layerMaskForRaycast);
    type.Operation("PlayerEnterArea", &Self::PlayerEnterArea);
    type.Operation("PlayerExitArea", &Self::PlayerExitArea);
}

void PedestrianSystemManager::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &PedestrianSystemManager::Initialize});
}

void PedestrianSystemManager::Initialize() {
    using Self = PedestrianSystemManager;
    if (const auto settings = SettingsScript::Existing())
        settings->OnNPCComplexityChanged.Add(this, &Self::ApplyNPCComplexity);
    if (const auto weather = WeatherSystem::Existing()) weather->onWeatherChange.Add(this, &Self::OnWeatherChange);
    // The event reports later changes only, so the present setting is applied by hand once the
    // handlers are in place.
    ApplyNPCComplexity(NPCComplexity());
}

void PedestrianSystemManager::ApplyNPCComplexity(int npcComplexitySetting) {
    // A setting of 0 means no pedestrians, and a manager that is not active is cleared in the same
    // way.
    if (npcComplexitySetting != 0 && IsActiveAndEnabled()) {
        EnablePedestrians();
    } else {
        PlayerExitArea();
    }
}

void PedestrianSystemManager::EnablePedestrians() {
    RegisterPools();
    time = Random::Real(timeDelayMin, timeDelayMax);
    canSpawn = true;
    SpawnInitialPedestriant();
}

void PedestrianSystemManager::RegisterPools() const {
    for (const std::string& path : pedestrianPrefabPath) {
        if (const auto prefab = Resources::Load<SceneObject>(path)) {
            ObjectPoolManager::Instance()->RegisterPool(path, prefab, kPoolSize);
        }
    }
}

void PedestrianSystemManager::PlayerEnterArea() {
    // The player may enter before the game is initialized, so the setting is read only when the
    // wait is over.
    GameManager::WaitUntilInitialize({this, [this] { ApplyNPCComplexity(NPCComplexity()); }});
}

void PedestrianSystemManager::PlayerExitArea() {
    canSpawn = false;
    DespawnAllPeds();
}

void PedestrianSystemManager::SpawnInitialPedestriant() {
    // Entering again, or a change from one nonzero setting to another, must not add a second
    // batch. DespawnAllPeds resets the flag, so a cleared area starts afresh.
    if (std::exchange(hasInitialized, true)) return;
    for (const Ref<Waypoint>& point : waypointObjects) {
        if (point->isInitialSpawnPoint && !point->canPedestrianStopHere) point->Instatiate_Pedestrian();
    }
}

void PedestrianSystemManager::DespawnAllPeds() {
    hasInitialized = false;
    // Each pedestrian calls DespawnPedestrian on this manager while it is being destroyed. The
    // loop therefore runs over a list already taken out of the member, which those calls cannot
    // change.
    for (const Ref<Pedestrian>& pedestrian : std::exchange(currSpawnedPedestrians, {})) {
        if (pedestrian) pedestrian->DestroyPedestrian();
    }
}

std::string PedestrianSystemManager::GetRandomPedestrianStringPath() const {
    return Random::Pick(pedestrianPrefabPath);
}

void PedestrianSystemManager::OnFrame() {
    // The order matters: the countdown stands still unless the type is AUTO and spawning is on.
    if (spawnType != SpawnType::AUTO || !canSpawn || (time -= Time::Delta()) > 0) return;
    // Drawn anew even if nothing is spawned, so a full area or a lack of hidden waypoints means
    // waiting out another whole delay.
    time = Random::Real(timeDelayMin, timeDelayMax);
    if (CanSpawnPedi()) InstantiateAutoPedestrian();
}

void PedestrianSystemManager::InstantiateAutoPedestrian() {
    std::vector<Ref<Waypoint>> hidden;
    for (const Ref<Waypoint>& point : waypointObjects) {
        if (point->isSpawnPoint && !point->canPedestrianStopHere && IsHiddenFromPlayer(*point)) hidden.push_back(point);
    }
    if (!hidden.empty()) Random::Pick(hidden)->Instatiate_Pedestrian();
}

bool PedestrianSystemManager::IsHiddenFromPlayer(const Waypoint& point) const {
    // Both places are levelled before they are compared, so their heights play no part: a player 3
    // metres along one axis and 4 along the other is 5 away. The ray ends at that distance, so
    // only something between the two counts as cover, and triggers do not.
    const Vec3 toPlayer = Flat(PlayerScript::Existing()->Body()->Position() - point.Position());
    const Ray sight{Flat(point.Position()) + kUp, Normalized(toPlayer)};
    return static_cast<bool>(Physics::Raycast(sight, Length(toPlayer), layerMaskForRaycast, Triggers::Ignore));
}

void PedestrianSystemManager::OnWeatherChange() {
    // In rain this draws again for each pedestrian, so one may gain or lose its umbrella.
    for (const Ref<Pedestrian>& pedestrian : currSpawnedPedestrians) pedestrian->SetWeatherAnim();
}

void PedestrianSystemManager::GetWaypoints() {
    waypointObjects = Object()->GetAllInChildren<Waypoint>();
}

void PedestrianSystemManager::AddWaypoint() {
    // There must be a waypoint already, as the new one takes its place and rotation from the last.
    const Ref<Waypoint> last = waypointObjects.at(waypointObjects.size() - 1);
    const Vec3 place = last->Position() + kForward * kWaypointSpacing;
    const Ref<Waypoint> added = Instantiate(waypoint, place, last->Object()->Rotation(), Object())->Get<Waypoint>();
    waypointObjects.push_back(added);
    added->Object()->SetName(std::to_string(waypointObjects.size()));
    added->manager = this;
    // The new waypoint closes the loop and the old last one leads to it: 1, 2, 3 and back to 1
    // becomes 1, 2, 3, 4 and back to 1. Its name is the new count, here 4.
    added->nextWaypoint = waypointObjects.front();
    last->nextWaypoint = added;
}

void PedestrianSystemManager::RemoveLastWaypoint() {
    if (Count(waypointObjects) <= 2) return Log::Error("Not allowed to destroy first two waypoints.");
    Destroy(waypointObjects.back()->Object());
    waypointObjects.pop_back();
    // The removed waypoint was the one leading back to the first, so the new last one has to close
    // the loop.
    waypointObjects.back()->nextWaypoint = waypointObjects.front();
}

}  // namespace pundo
