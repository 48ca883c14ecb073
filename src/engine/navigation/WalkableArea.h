#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/navigation/BakedTiles.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavRegion.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Layers.h"

namespace pundo {

class Collider;
class ColliderIndex;
struct ColliderProxy;

// Keeps the walkable surface true to the scenery and the obstacles, and finds places on it.
class WalkableArea : public Entity {
public:
    struct Obstacle {
        NavObstacle* component;
        Convex shape;                  // where it is
        std::optional<Convex> carved;  // where the surface lacks it
        std::optional<float> stillSince;
        unsigned pose = 0;  // the version of its object's pose when it was last looked at
    };

    WalkableArea();

    void Add(NavRegion& region);
    void Remove(NavRegion& region);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    const std::vector<Obstacle>& Obstacles() const { return obstacles; }

    bool IsInUse() const { return !tiles.empty(); }
    // Bakes what has no surface yet, and up to `tileBudget` of the tiles that are out of date.
    void Update(int tileBudget);
    // As Update, but only as far as a question needs: nothing has to wait for tiles that are merely out of date.
    void Prepare();
    // While carving is held, obstacles that come stay uncarved, and walkers go round them as round any obstacle that
    // is not carved. When the last hold is let go they are carved together, and the next update bakes every tile that
    // is out of date in one batch, so that a tile is baked once for all that came rather than once for each.
    void HoldCarving() { ++carvingHeld; }
    void ReleaseCarving();

    // Where someone put near the point would stand.
    std::optional<NavSpot> StandingSpot(Vec3 point, float reach);
    // The nearest spot to the point that can be reached from the start.
    NavSpot ReachableSpot(const NavSpot& start, Vec3 point);
    // A spot's height is only roughly that of the ground. This is the point on the collider under it.
    Vec3 OnGround(Vec3 point) const;

    NavSurface surface;
    // How many tiles were baked, and how many were found baked already.
    int TilesBaked() const { return tilesBaked; }
    int TilesFound() const { return tilesFound; }
    const BakedTiles& Baked() const { return baked; }

private:
    using TileKey = std::pair<int, int>;
    struct Tile {
        bool hasSurface = false;
        bool outOfDate = false;
    };
    struct Mover {
        Ref<Collider> collider;
        float stillSince;
    };

    void OnSceneryChanged(const ColliderProxy& collider);
    bool IsScenery(const ColliderProxy& collider) const;
    void SettleMovers();
    void FollowObstacle(Obstacle& obstacle);
    void Uncarve(Obstacle& obstacle);
    void LayOutTiles();
    void Invalidate(const Bounds& bounds);
    void Invalidate(TileKey key, Tile& tile);
    // In the order given.
    void Bake(const std::vector<TileKey>& keys);
    template <class Accept>
    std::optional<NavSpot> Nearest(Vec3 point, float reach, Accept accept);
    bool IsInSight(Vec3 point, const NavSpot& spot) const;

    ColliderIndex& colliders;
    LayerMask layers;
    std::unordered_map<std::uint32_t, Bounds> scenery;  // by collider id
    std::map<std::uint32_t, Mover> movers;              // scenery that is left out until it stands still
    std::vector<Obstacle> obstacles;
    std::vector<NavRegion*> regions;
    bool regionsChanged = true;
    std::map<TileKey, Tile> tiles;
    std::vector<TileKey> missing;   // out of date, and without a surface
    std::deque<TileKey> outOfDate;  // the others, oldest first
    BakedTiles baked;
    int carvingHeld = 0;   // holds
    bool bakeAll = false;  // every tile out of date at the next update, after a hold
    int tilesBaked = 0;    // tiles
    int tilesFound = 0;    // tiles
};

}  // namespace pundo
