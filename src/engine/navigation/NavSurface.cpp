/*
 * Holds the baked tiles in a Detour mesh and answers where one can stand, what is connected and
 * which way leads there. A path takes two steps: FindPolygons gives the chain of polygons, and
 * FindCorners pulls it straight into points. Islands are flooded only when asked for and are
 * forgotten whenever Replace changes a tile.
 */
#include "engine/navigation/NavSurface.h"

#include <DetourCommon.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pundo {
namespace {

constexpr int kUnknownIsland = -1;
constexpr float kRoomyArea = 3;  // square metres

struct PolygonCollector : dtPolyQuery {
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* batch, int count) override {
        polygons.insert(polygons.end(), batch, batch + count);
    }

    std::vector<dtPolyRef> polygons;
};

float Area(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto corner = [&](int index) { return &tile.verts[polygon.verts[index] * 3]; };
    float doubled = 0;
    // A fan of triangles from corner 0. dtTriArea2D gives twice the signed area seen from above,
    // so a square of 1 by 1 adds up to 2 in size and comes out as 1. Slopes count by their area in
    // plan.
    for (int i = 2; i < polygon.vertCount; ++i) doubled += dtTriArea2D(corner(0), corner(i - 1), corner(i));
    return std::abs(doubled) / 2;
}

}  // namespace

NavSurface::NavSurface() {
    // With Detour's 32-bit references, 4096 tiles take 12 bits and 1024 polygons 10, which leaves
    // 10 for the salt, the fewest that init accepts. Raising either limit makes init fail there.
    const dtNavMeshParams layout{.orig = {0, 0, 0},
                                 .tileWidth = navgrid::kTileSize,
                                 .tileHeight = navgrid::kTileSize,
                                 .maxTiles = 4096,
                                 .maxPolys = 1024};
    if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, 8192))) {
        throw std::runtime_error("The navigation mesh could not be created");
    }
}

void NavSurface::Replace(int x, int z, TileData tile) {
    ++version;
    // One tile can join or split islands far beyond itself, so all of them are dropped, not just
    // those of this tile.
    islands.clear();
    islandAreas.clear();
    if (const dtTileRef old = mesh.getTileRefAt(x, z, 0)) mesh.removeTile(old, nullptr, nullptr);
    // A tile without bytes only clears its place in the grid.
    if (!tile.bytes) return;
    if (dtStatusFailed(mesh.addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        throw std::runtime_error("The navigation mesh has no room for another tile");
    }
    // After a successful addTile the mesh frees the bytes, so they are released here lest they be
    // freed twice. When it fails, the throw comes first and `tile` still frees them.
    tile.bytes.release();
}

std::vector<NavSpot> NavSurface::SpotsNear(Vec3 point, float reach) const {
    PolygonCollector collector;
    const Vec3 extent(reach);
    query.queryPolygons(&point.x, &extent.x, &filter, &collector);
    std::vector<NavSpot> spots;
    for (const dtPolyRef polygon : collector.polygons) {
        NavSpot spot{polygon};
        query.closestPointOnPoly(polygon, &point.x, &spot.position.x, nullptr);
        // The query searches a box, whose corners lie beyond `reach`: with a reach of 1, a spot
        // 0.9 off along both x and z is in the box but 1.27 away.
        if (glm::distance(spot.position, point) <= reach) spots.push_back(spot);
    }
    std::ranges::stable_sort(spots, {}, [&](const NavSpot& spot) { return glm::distance(spot.position, point); });
    return spots;
}

bool NavSurface::AreConnected(dtPolyRef first, dtPolyRef second) {
    return IslandOf(first) == IslandOf(second);
}

bool NavSurface::IsRoomy(dtPolyRef polygon) {
    const int island = IslandOf(polygon);
    return islandAreas[island] >= kRoomyArea;
}

std::vector<dtPolyRef> NavSurface::FindPolygons(const NavSpot& from, const NavSpot& to) const {
    std::array<dtPolyRef, kLongestPath> polygons;
    int count = 0;
    // Takes at most 511 polygons. When the goal cannot be reached, Detour's chain leads to the
    // polygon nearest to it; a failed query leaves the count at 0 and the result empty.
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons.data(), &count,
                   kLongestPath - 1);
    return {polygons.begin(), polygons.begin() + count};
}

std::vector<Vec3> NavSurface::FindCorners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    constexpr int kMostCorners = 256;
    std::array<Vec3, kMostCorners> corners;
    int count = 0;
    // An empty chain of polygons fails here and leaves no corners, which is how a NavPath comes to
    // test false. A longer way is cut off at 256 corners.
    query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x, nullptr,
                           nullptr, &count, kMostCorners);
    return {corners.begin(), corners.begin() + count};
}

int NavSurface::IslandOf(dtPolyRef polygon) {
    if (IslandSlot(polygon) == kUnknownIsland) FloodIsland(polygon);
    return IslandSlot(polygon);
}

int& NavSurface::IslandSlot(dtPolyRef polygon) {
    const size_t tile = mesh.decodePolyIdTile(polygon), index = mesh.decodePolyIdPoly(polygon);
    // Slots grow on demand, so a polygon never asked about reads as unknown. The returned
    // reference must not be kept across another call, which may grow the same tile's slots.
    if (islands.size() <= tile) islands.resize(tile + 1);
    if (islands[tile].size() <= index) islands[tile].resize(index + 1, kUnknownIsland);
    return islands[tile][index];
}

void NavSurface::FloodIsland(dtPolyRef start) {
    const int island = static_cast<int>(islandAreas.size());
    // Nothing in the loop adds to islandAreas, so this reference holds throughout the flood.
    float& area = islandAreas.emplace_back();
    IslandSlot(start) = island;
    for (std::vector<dtPolyRef> open{start}; !open.empty();) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
        open.pop_back();
        area += Area(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            if (IslandSlot(neighbour) != kUnknownIsland) continue;
            // Marked when pushed rather than when popped, so that a polygon reached from two sides
            // is queued, and its area counted, only once.
            IslandSlot(neighbour) = island;
            open.push_back(neighbour);
        }
    }
}

}  // namespace pundo
