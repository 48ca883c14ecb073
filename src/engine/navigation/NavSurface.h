#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/TileBaker.h"

namespace pundo {

// A point on the walkable surface.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

// The baked tiles, and which of their polygons can be reached from which. Each connected part is an island.
class NavSurface {
public:
    static constexpr int kLongestPath = 512;  // polygons

    NavSurface();

    void Replace(int x, int z, TileData tile);
    // Changes whenever a tile does.
    int Version() const { return version; }
    bool Contains(dtPolyRef polygon) const { return mesh.isValidPolyRef(polygon); }

    // The nearest spot of each polygon within `reach`, nearest first.
    std::vector<NavSpot> SpotsNear(Vec3 point, float reach) const;
    bool AreConnected(dtPolyRef first, dtPolyRef second);
    // False for scraps such as a table top or a gap walled in by chairs.
    bool IsRoomy(dtPolyRef polygon);

    std::vector<dtPolyRef> FindPolygons(const NavSpot& from, const NavSpot& to) const;
    std::vector<Vec3> FindCorners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;

    dtNavMeshQuery* Query() { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    int IslandOf(dtPolyRef polygon);
    int& IslandSlot(dtPolyRef polygon);
    void FloodIsland(dtPolyRef start);

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    int version = 0;
    std::vector<std::vector<int>> islands;  // by tile and polygon, filled on demand
    std::vector<float> islandAreas;         // square metres
};

}  // namespace pundo
