/*
 * Keeps a tiled walk surface in step with the scenery and carved obstacles around it, and finds
 * places to stand on it. Changes to colliders, obstacles and regions bake nothing themselves: they
 * are recorded in the scenery, mover and obstacle lists, and the tiles they touch are queued
 * through Invalidate. Update first gathers such changes, then hands the due tiles to Bake, which
 * works on several threads and puts the results into the surface on the calling thread. Tiles
 * without a surface are baked at the next update, while those that are merely out of date wait for
 * a share of the budget.
 */
#include "engine/navigation/WalkableArea.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <set>
#include <thread>

#include "engine/data/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/physics/simulation/PhysicsSystem.h"
#include "engine/scene/Application.h"
#include "engine/services/Services.h"

namespace pundo {
namespace {

using namespace navgrid;

constexpr float kDefaultRegionSize = 160;  // metres
constexpr float kFar = 10000;
constexpr float kSettlingTime = 0.5f;   // seconds that something must stand still before it is baked again
constexpr size_t kSceneChange = 48;     // with so many tiles out of date, the old surface is of no use
constexpr size_t kTilesForAHelper = 4;  // a thread costs about as much to start as a few empty tiles to bake
constexpr size_t kMostHelpers = 5;

// Without a data folder the path stays empty; joining the file name to it would give a path
// relative to the working directory.
std::filesystem::path BakedTilesFile() {
    const std::filesystem::path& folder = Application::Options().dataFolder;
    return folder.empty() ? folder : folder / kBakedTilesFile;
}

std::filesystem::path ShippedTilesFile() {
    const std::filesystem::path& folder = Application::Options().builtFolder;
    return folder.empty() ? folder : folder / kShippedTilesFile;
}

// Only the first running copy of the game writes to its data folder.
bool MayWriteBakedTiles() {
    return FindInWorld<Services>() && !Services::IsSecondCopy();
}

size_t BakingHelpers() {
    // One hardware thread is left for the caller, which bakes too. The count may be reported as 0,
    // and raising it to 1 first keeps the unsigned subtraction from wrapping round. 4 threads give
    // 3 helpers, 16 give 5.
    static const size_t helpers = std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u) - 1, kMostHelpers);
    return helpers;
}

int TileAt(float coordinate) {
    // Tiles are 48 * 0.15 = 7.2 m wide, and rounding down keeps them equally wide on both sides of
    // zero: 10 m lies in tile 1, -1 m in tile -1.
    return FloorToInt(coordinate / kTileSize);
}

Convex ShapeOf(const NavObstacle& obstacle) {
    const SceneObject& object = *obstacle.Object();
    const Vec3 center = object.PointToWorld(obstacle.center), scale = glm::abs(object.WorldScale());
    if (obstacle.radius <= 0) return Convex::Box(center, obstacle.size * scale, object.Rotation());
    const float radius = obstacle.radius * std::max(scale.x, scale.z);
    // Half the length of the capsule's core, without its round ends: 2 m tall with a radius of 0.3
    // gives 0.7. An obstacle lower than its own width gets 0 and becomes a sphere. The core stays
    // upright however the object is turned.
    const Vec3 half = kUp * std::max(obstacle.size.y * scale.y / 2 - radius, 0.0f);
    return Convex::Capsule(center - half, center + half, radius);
}

bool NearlyEqual(const Bounds& first, const Bounds& second, float tolerance) {
    return Distance(first.min, second.min) < tolerance && Distance(first.max, second.max) < tolerance;
}

bool NearlyEqual(const Convex& first, const Convex& second, float tolerance) {
    // The three differences share one tolerance. Rotating the half extents first lets a turn count
    // as well as a change of size.
    return Distance(first.center, second.center) +
               Distance(first.rotation * first.half, second.rotation * second.half) +
               std::abs(first.radius - second.radius) <
           tolerance;
}

}  // namespace

WalkableArea::WalkableArea()
    : colliders(World<PhysicsSystem>().colliders), baked(BakedTilesFile(), ShippedTilesFile()) {
    const auto settings = Resources::Load<NavigationSettings>("Settings/Navigation");
    layers = settings ? settings->layers : NavigationSettings().layers;
    colliders.onSceneryChanged.Add(this, &WalkableArea::OnSceneryChanged);
    // What already stands in the world goes through the same handler as later changes. There are
    // no tiles yet, so it is recorded as scenery at once instead of waiting as a mover.
    colliders.ForEachIn({Vec3(-kFar), Vec3(kFar)},
                        [this](const ColliderProxy& collider) { OnSceneryChanged(collider); });
}

void WalkableArea::Add(NavRegion& region) {
    regions.push_back(&region);
    regionsChanged = true;
}

void WalkableArea::Remove(NavRegion& region) {
    std::erase(regions, &region);
    regionsChanged = true;
}

void WalkableArea::Add(NavObstacle& obstacle) {
    obstacles.push_back({&obstacle});
}

void WalkableArea::Remove(NavObstacle& obstacle) {
    const auto found = std::ranges::find(obstacles, &obstacle, &Obstacle::component);
    if (found == obstacles.end()) return;
    // This must come before the erase, since the carved shape is the only record of which tiles
    // have to be baked again without the obstacle.
    Uncarve(*found);
    obstacles.erase(found);
}

void WalkableArea::Update(int tileBudget) {
    colliders.Refresh();
    SettleMovers();
    for (Obstacle& obstacle : obstacles) FollowObstacle(obstacle);
    if (std::exchange(regionsChanged, false)) LayOutTiles();

    std::vector<TileKey> due = std::exchange(missing, {});
    // The exchange stands first so that the flag is cleared even when the count alone would
    // decide. The choice is made once, so a large batch is emptied completely and does not stop
    // when it falls below the limit.
    const bool all = std::exchange(bakeAll, false) || outOfDate.size() >= kSceneChange;
    for (int baked = 0; !outOfDate.empty() && (all || baked < tileBudget); ++baked) {
        due.push_back(outOfDate.front());
        outOfDate.pop_front();
    }
    Bake(due);
}

void WalkableArea::Prepare() {
    colliders.Refresh();
    if (regionsChanged || bakeAll || !missing.empty() || outOfDate.size() >= kSceneChange) Update(0);
}

void WalkableArea::ReleaseCarving() {
    if (carvingHeld == 0) return;
    if (--carvingHeld == 0) bakeAll = true;
}

std::optional<NavSpot> WalkableArea::StandingSpot(Vec3 point, float reach) {
    // A roomy polygon anywhere within reach is preferred to a nearer cramped one, which is taken
    // only when there is no other.
    if (const auto roomy = Nearest(point, reach, [this](dtPolyRef polygon) { return surface.IsRoomy(polygon); })) {
        return roomy;
    }
    return Nearest(point, reach, [](dtPolyRef) { return true; });
}

NavSpot WalkableArea::ReachableSpot(const NavSpot& start, Vec3 point) {
    constexpr float kWidestSearch = 250;
    const auto reachable = [&](dtPolyRef polygon) { return surface.AreConnected(start.polygon, polygon); };
    // A point 400 m away is replaced by one 250 m along the line to it. The search then reaches
    // one metre further than the start, and the start itself is the answer if nothing connected is
    // found.
    const Vec3 within = start.position + ClampLength(point - start.position, kWidestSearch);
    return Nearest(within, Distance(start.position, within) + 1, reachable).value_or(start);
}

Vec3 WalkableArea::OnGround(Vec3 point) const {
    // The ray begins one step height above the point and is three long, so it finds ground from
    // 0.4 m above to 0.8 m below. With no hit the point comes back unchanged.
    const auto hit = colliders.Cast(
        Convex::Sphere(point + kUp * kStepHeight, 0), kDown, 3 * kStepHeight,
        [this](const ColliderProxy& collider) { return scenery.contains(collider.id); }, ColliderIndex::Among::Solids);
    return hit ? hit->impact.point : point;
}

void WalkableArea::OnSceneryChanged(const ColliderProxy& collider) {
    const bool belongs = IsScenery(collider);
    const Bounds& bounds = collider.volume.WorldBounds();
    const auto known = scenery.find(collider.id);
    // Must be read before the entry is erased below. It tells scenery that has shifted, which has
    // to settle first, from scenery that is new and can be baked at once.
    const bool moved = known != scenery.end() || movers.contains(collider.id);
    if (known != scenery.end()) {
        // Compared with the bounds last recorded, not last seen, so a slow drift adds up until it
        // counts.
        if (belongs && NearlyEqual(known->second, bounds, 0.02f)) return;
        Invalidate(known->second);
        scenery.erase(known);
    }
    if (!belongs) {
        movers.erase(collider.id);
    } else if (moved && IsInUse()) {
        // Each further change starts the wait again. Meanwhile the collider is missing from the
        // scenery, so tiles are baked without it.
        movers[collider.id] = {collider.collider, Time::Now()};
    } else {
        scenery[collider.id] = bounds;
        Invalidate(bounds);
    }
}

bool WalkableArea::IsScenery(const ColliderProxy& collider) const {
    // Whatever belongs to a NavObstacle is left out here, because FollowObstacle carves it by its
    // own shape.
    return collider.IsPresent() && !collider.trigger && !collider.body && layers.Has(collider.layer) &&
           !collider.collider.GetInParents<NavAgent>() && !collider.collider.GetInParents<NavObstacle>();
}

void WalkableArea::SettleMovers() {
    for (auto mover = movers.begin(); mover != movers.end();) {
        if (Time::Now() - mover->second.stillSince < kSettlingTime) {
            ++mover;
            continue;
        }
        const Ref<Collider> collider = mover->second.collider;
        // Erased before the handler is called, which would otherwise take the collider for one
        // still moving and start its wait again. The reference is copied first because the entry
        // is gone after this.
        mover = movers.erase(mover);
        OnSceneryChanged(*collider->Proxy());
    }
}

void WalkableArea::FollowObstacle(Obstacle& obstacle) {
    const unsigned pose = obstacle.component->Object()->PoseVersion();
    // Only a carved obstacle in an unchanged pose can be skipped. One that is not carved must be
    // looked at each time, as its waiting time may have run out.
    if (obstacle.carved && obstacle.component->carve && std::exchange(obstacle.pose, pose) == pose) return;

    const Convex shape = ShapeOf(*obstacle.component);
    if (!obstacle.stillSince) {
        obstacle.stillSince = -kInfinity;  // what has just been put down is carved at once
    } else if (!NearlyEqual(shape, obstacle.shape, 0.001f)) {
        obstacle.stillSince = Time::Now();
    }
    obstacle.shape = shape;
    // A carved obstacle may shift a little without costing a bake: 5 cm leaves its hole alone, 20
    // cm closes it. The new place is carved once the obstacle has stood still for half a second
    // and no hold is on.
    if (!obstacle.component->carve || (obstacle.carved && !NearlyEqual(shape, *obstacle.carved, 0.1f))) {
        Uncarve(obstacle);
    } else if (!obstacle.carved && carvingHeld == 0 && Time::Now() - *obstacle.stillSince >= kSettlingTime) {
        obstacle.carved = shape;
        Invalidate(shape.WorldBounds());
    }
}

void WalkableArea::Uncarve(Obstacle& obstacle) {
    if (obstacle.carved) Invalidate(obstacle.carved->WorldBounds());
    obstacle.carved.reset();
}

void WalkableArea::LayOutTiles() {
    std::set<TileKey> wanted;
    const auto cover = [&](Vec3 center, Vec2 size) {
        // Both ends are included, so a tile that is only partly covered counts. The default 160 m
        // runs from tile -12 to 11, which is 24 tiles each way.
        for (int x = TileAt(center.x - size.x / 2); x <= TileAt(center.x + size.x / 2); ++x) {
            for (int z = TileAt(center.z - size.y / 2); z <= TileAt(center.z + size.y / 2); ++z) wanted.emplace(x, z);
        }
    };
    for (const NavRegion* region : regions) cover(region->Position(), region->size);
    if (regions.empty()) cover(Vec3(0), Vec2(kDefaultRegionSize));

    for (const auto& [key, tile] : tiles) {
        // An empty tile takes the old one off the surface. Keys still queued for dropped tiles do
        // no harm, as Bake skips those it cannot find.
        if (!wanted.contains(key)) surface.Replace(key.first, key.second, {});
    }
    std::erase_if(tiles, [&](const auto& entry) { return !wanted.contains(entry.first); });
    for (const TileKey& key : wanted) {
        if (!tiles.contains(key)) Invalidate(key, tiles[key]);
    }
}

void WalkableArea::Invalidate(const Bounds& bounds) {
    // Widened by the 0.75 m border, because a tile is also shaped by what lies just outside it.
    // Something that ends at x = 7.0 reaches 7.75 and so touches tile 1 as well as tile 0.
    const TileKey low{TileAt(bounds.min.x - kTileBorder), TileAt(bounds.min.z - kTileBorder)};
    const TileKey high{TileAt(bounds.max.x + kTileBorder), TileAt(bounds.max.z + kTileBorder)};
    // The map is sorted by x and then z, so the run from low to high also passes tiles of the
    // columns between that lie outside the z range; the test inside leaves them out.
    for (auto entry = tiles.lower_bound(low); entry != tiles.end() && entry->first <= high; ++entry) {
        const int z = entry->first.second;
        if (z >= low.second && z <= high.second) Invalidate(entry->first, entry->second);
    }
}

void WalkableArea::Invalidate(TileKey key, Tile& tile) {
    // The flag keeps a tile from being queued again while it waits. Bake clears it.
    if (std::exchange(tile.outOfDate, true)) return;
    if (tile.hasSurface) {
        outOfDate.push_back(key);
    } else {
        missing.push_back(key);
    }
}

void WalkableArea::Bake(const std::vector<TileKey>& keys) {
    if (keys.empty()) return;
    struct Job {
        TileKey key;
        Tile* tile;
        TileScenery contents;
        TileFingerprint fingerprint;
        TileData data;
        bool isBaked = false;
        std::exception_ptr failure;
    };
    std::vector<Job> jobs;
    for (const TileKey& key : keys) {
        const auto tile = tiles.find(key);
        if (tile == tiles.end()) continue;
        tile->second.outOfDate = false;
        // The pointer stays good because map nodes do not move and no tile is added or removed
        // during the bake.
        Job& job = jobs.emplace_back(Job{.key = key, .tile = &tile->second});
        const Bounds reach = TileReach(key.first, key.second, -kFar, kFar);
        colliders.ForEachIn(reach, [&](const ColliderProxy& collider) {
            // Movers are not in the scenery list, and this is what keeps them out of the tile.
            // Volumes are pointed to, not copied, so they must stay as they are until the threads
            // have finished.
            if (!scenery.contains(collider.id)) return;
            (collider.collider.walkable ? job.contents.floors : job.contents.walls).push_back(&collider.volume);
        });
        for (const Obstacle& obstacle : obstacles) {
            if (obstacle.carved && obstacle.carved->WorldBounds().Intersects(reach)) {
                job.contents.obstacles.push_back(*obstacle.carved);
            }
        }
    }

    // Each tile is baked from what it holds alone, so many are baked at once; they join the surface in order, which
    // keeps its polygons' numbers as they would be one by one. A tile baked before from the same is taken as it was.
    baked.Open();
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so no two threads share a job, and a thread that drew
        // quick tiles simply takes more.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            // Without floors the data stays empty, which clears the tile from the surface further
            // down.
            if (job.contents.floors.empty()) continue;
            try {
                job.fingerprint = FingerprintTile(job.key.first, job.key.second, job.contents);
                std::optional<TileData> known = baked.Find(job.fingerprint);
                job.isBaked = !known;
                job.data = known ? std::move(*known) : BakeTile(job.key.first, job.key.second, job.contents);
            } catch (...) {
                // An exception that left a thread's function would end the program, so it is kept
                // and thrown again on the calling thread.
                job.failure = std::current_exception();
            }
        }
    };
    {
        // 3 jobs start no helper, 9 start 2 beside the caller. The threads join at the end of this
        // block, so all jobs are done before their results are read.
        const size_t helpers = std::min<size_t>(jobs.size() / kTilesForAHelper, BakingHelpers());
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
        work();
    }
    for (Job& job : jobs) {
        if (job.failure) std::rethrow_exception(job.failure);
        if (!job.contents.floors.empty()) (job.isBaked ? tilesBaked : tilesFound) += 1;
        if (job.isBaked) baked.Add(job.fingerprint, job.data);
        // Read before the data is moved away on the next line. A tile with nothing to walk on
        // counts as having no surface, so its next change is baked without regard to the budget.
        job.tile->hasSurface = job.data.bytes != nullptr;
        surface.Replace(job.key.first, job.key.second, std::move(job.data));
    }
    baked.Keep(MayWriteBakedTiles());
}

// A point against a wall may be nearest to the floor on the wall's far side. A spot with a clear view of the point is
// worth a little more distance, but not so much that a walker would stop short of arriving.
template <class Accept>
std::optional<NavSpot> WalkableArea::Nearest(Vec3 point, float reach, Accept accept) {
    constexpr float kArrived = 0.95f, kDetour = 0.6f;
    std::vector<NavSpot> spots;
    // Starts small and triples, up to the reach: with a reach of 5 it tries 1.2, 3.6 and then 5 m
    // before giving up. Spots that are not accepted count as none and widen the search.
    for (float radius = 1.2f; spots.empty(); radius *= 3) {
        spots = surface.SpotsNear(point, std::min(radius, reach));
        std::erase_if(spots, [&](const NavSpot& spot) { return !accept(spot.polygon); });
        if (spots.empty() && !(radius < std::min(reach, kFar / 10))) return std::nullopt;
    }
    const float least = Distance(spots[0].position, point);
    for (const NavSpot& spot : spots) {
        // Relies on the spots coming nearest first. If the nearest is 0.3 m away, others are
        // considered up to 0.95 m; if it is 2 m away, up to 2.6 m.
        if (Distance(spot.position, point) > (least < kArrived ? kArrived : least + kDetour)) break;
        if (IsInSight(point, spot)) return spot;
    }
    // No candidate has a clear view, so the nearest has to do.
    return spots[0];
}

bool WalkableArea::IsInSight(Vec3 point, const NavSpot& spot) const {
    constexpr float kAboveFurniture = 1.4f;
    const Vec3 across = Flat(point - spot.position);
    // The ray runs level at 1.4 m above the spot, so lower things do not block the view, and the
    // height of the point plays no part.
    return !colliders.Cast(
        Convex::Sphere(spot.position + kUp * kAboveFurniture, 0), Normalized(across), Length(across),
        [this](const ColliderProxy& collider) { return scenery.contains(collider.id); }, ColliderIndex::Among::Solids);
}

}  // namespace pundo
