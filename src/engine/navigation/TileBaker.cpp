/*
 * Bakes the volumes around one tile of the grid into navigation data for Detour, and fingerprints
 * the same input so that a finished tile can be recognised. BakeTile sends the scenery through
 * Recast's stages: solid spans, walkable cells, regions, contours, polygons and a height detail,
 * which Pack turns into bytes. FingerprintTile must cover whatever those stages read. A stage that
 * fails throws through Check, while a tile with nothing to walk on comes back empty.
 */
#include "engine/navigation/TileBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace pundo {
namespace {

using namespace navgrid;

constexpr float kCellHeight = 0.05f;
// Adding a half rounds to the nearest cell. A height of 1.8 would give 36 cells even if the
// division came out just below 36, where a plain cast would give 35.
constexpr int kHeightCells = static_cast<int>(kWalkerHeight / kCellHeight + 0.5f);
constexpr int kStepCells = static_cast<int>(kStepHeight / kCellHeight + 0.5f);
constexpr int kRadiusCells = static_cast<int>(kWalkerRadius / kCellSize + 0.5f);
constexpr float kFlatEnough = 0.7f;  // the least y of a walkable normal: about 45 degrees
constexpr int kSmallestRegion = 16;  // cells
constexpr float kEdgeError = 1.1f;   // cells
// Raised whenever the bake changes in a way that the values below do not show, so that no tile baked before is taken.
constexpr std::string_view kBakeEdition = "tile bake 1";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool built) {
    if (!built) throw std::runtime_error("A navigation tile could not be baked");
}

Bounds TileBounds(int x, int z, const TileScenery& scenery) {
    // Only floors set the range. Without any it would stay infinite, but BakeTile returns before
    // that.
    float low = kInfinity, high = -low;
    for (const Volume* floor : scenery.floors) {
        low = std::min(low, floor->WorldBounds().min.y);
        high = std::max(high, floor->WorldBounds().max.y);
    }
    // Neighbouring tiles round heights alike, and a floor at a round height stays clear of the rounding.
    low = (std::floor(low / kCellHeight) - 0.9f) * kCellHeight;
    // For a lowest floor at 0 the field starts at -0.045. The walker's height on top keeps in
    // whatever hangs just over the highest floor, as Recast drops what lies outside the bounds.
    return TileReach(x, z, low, high + kWalkerHeight);
}

void Rasterise(rcContext& context, const Volume& volume, bool walkable, rcHeightfield& field) {
    std::vector<Vec3> corners;
    volume.AppendTriangles(corners);
    for (size_t i = 0; i + 3 <= corners.size(); i += 3) {
        const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
        // The faces of a solid count only when they point up; a surface may be wound either way.
        const float rise = volume.IsSurface() ? std::abs(normal.y) : normal.y;
        // Comparing with the length saves normalising: a slope of 30 degrees has 0.87 of it and is
        // flat, one of 50 degrees has 0.64 and is not. A triangle without area gives 0 > 0 and is
        // not walkable either.
        const bool flat = rise > kFlatEnough * glm::length(normal);
        // Triangles that cannot be walked on are still rasterised, since they take away headroom
        // and block the way.
        Check(rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                                  walkable && flat ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1));
    }
}

bool IsUprightBox(const Convex& convex) {
    // The box may turn freely about the vertical but tilt only by about 2.5 degrees.
    return convex.kind == Convex::Kind::Box && (convex.rotation * kUp).y > 0.999f;
}

// Forbids the floor under a volume, from `low` to `high`.
void Forbid(rcContext& context, const Convex& convex, float low, float high, rcCompactHeightfield& field) {
    const Bounds bounds = convex.WorldBounds();
    if (convex.kind == Convex::Kind::Round) {
        const Vec3 foot(convex.center.x, low, convex.center.z);
        // At least one cell wide, so that a thin post still covers the middle of some cell.
        const float radius = std::max({bounds.Size().x / 2, bounds.Size().z / 2, kCellSize});
        rcMarkCylinderArea(&context, &foot.x, radius, high - low, RC_NULL_AREA, field);
        return;
    }
    // Any shape other than an upright box is forbidden by its whole world box, which can take more
    // floor than the shape itself covers.
    const Convex box = IsUprightBox(convex) ? convex : Convex::Box(bounds.Center(), bounds.Size(), kNoRotation);
    // Only cells whose middle is covered are marked, so something thinner than a cell could be missed.
    const Vec3 half = glm::max(box.half, Vec3(kCellSize * 0.75f));
    std::vector<Vec3> outline;
    // The corners go round the box in order; out of order the outline would cross itself and miss
    // part of the inside.
    for (const Vec3 corner : {Vec3(-1, 0, -1), {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}) {
        outline.push_back(box.center + box.rotation * (corner * half));
    }
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, low, high, RC_NULL_AREA, field);
}

// Rasterised boxes are hollow, which would leave a floor inside every solid building.
void ForbidInsides(rcContext& context, const std::vector<const Volume*>& volumes, rcCompactHeightfield& field) {
    for (const Volume* volume : volumes) {
        const Bounds& bounds = volume->WorldBounds();
        // The top stays walkable because marking stops a walker's height below it. Floor between
        // there and the top has already been dropped for want of headroom, and so has the floor
        // inside lower boxes.
        if (IsUprightBox(volume->Whole()) && bounds.Size().y > kWalkerHeight) {
            Forbid(context, volume->Whole(), bounds.min.y, bounds.max.y - kWalkerHeight, field);
        }
    }
}

Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const Bounds& bounds, const TileScenery& scenery) {
    // The field reaches past the tile by the border on either side, as TileReach does, so
    // neighbouring tiles see the same scenery along their shared edge. The two have to agree in
    // size.
    constexpr int width = kTileCells + 2 * kBorderCells;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, width, width, &bounds.min.x, &bounds.max.x, kCellSize, kCellHeight));
    for (const Volume* floor : scenery.floors) Rasterise(context, *floor, true, *solid);
    for (const Volume* wall : scenery.walls) Rasterise(context, *wall, false, *solid);
    // This filter can make a low step walkable again, so it runs before the headroom filter; the
    // other way round it could bring back spans too low to stand in.
    rcFilterLowHangingWalkableObstacles(&context, kStepCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Check(rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, *solid, *cells));
    ForbidInsides(context, scenery.floors, *cells);
    for (const Volume* wall : scenery.walls) {
        const Bounds& extent = wall->WorldBounds();
        // Clears the tops of walls too, including low ones that the step filter let through. The
        // extra cell allows for heights being rounded up to whole cells. Surfaces are skipped,
        // since their box need not be filled.
        if (!wall->IsSurface()) Forbid(context, wall->Whole(), extent.min.y, extent.max.y + kCellHeight, *cells);
    }
    for (const Convex& obstacle : scenery.obstacles) {
        const Bounds extent = obstacle.WorldBounds();
        // Obstacles are never rasterised, only marked. Starting half a walker's height lower also
        // closes the floor under one that hangs a little above it.
        Forbid(context, obstacle, extent.min.y - kWalkerHeight / 2, extent.max.y + kCellHeight, *cells);
    }
    // Comes after all marking, so that the walker's radius is kept clear of walls and obstacles as
    // well as of ledges.
    Check(rcErodeWalkableArea(&context, kRadiusCells, *cells));
    return cells;
}

TileData Pack(int x, int z, rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    // A default dtQueryFilter, such as NavSurface's, passes only polygons with some flag set, so
    // with flags of 0 no query would find them.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    // What is not set below stays zero, so the tile has no off-mesh connections and no bounding
    // volume tree.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    tile.walkableHeight = kWalkerHeight;
    tile.walkableRadius = kWalkerRadius;
    tile.walkableClimb = kStepHeight;
    tile.tileX = x;
    // Detour calls the second grid axis y; here it runs along z.
    tile.tileY = z;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = kCellSize;
    tile.ch = kCellHeight;

    TileData data;
    unsigned char* bytes = nullptr;
    Check(dtCreateNavMeshData(&tile, &bytes, &data.size));
    data.bytes.reset(bytes);
    return data;
}

// Feeds everything of the scenery that the bake reads, in the order in which it reads it.
class Fingerprinter {
public:
    Fingerprinter() { crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES); }

    template <class Value>
    void Add(const Value& value) {
        // A type with padding needs an overload of its own, since equal values could differ in
        // their padding bytes.
        static_assert(std::is_trivially_copyable_v<Value>);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&value), sizeof(Value));
    }
    void Add(std::string_view text) {
        // The length goes first so that neighbouring values cannot run together: "ab" then "c"
        // differs from "a" then "bc". The lists below put their counts first for the same reason.
        Add(text.size());
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    void Add(Vec3 vector) {
        for (int i = 0; i < 3; ++i) Add(vector[i]);
    }
    void Add(Quat rotation) {
        for (int i = 0; i < 4; ++i) Add(rotation[i]);
    }
    void Add(const Bounds& bounds) {
        Add(bounds.min);
        Add(bounds.max);
    }
    void Add(const Convex& convex) {
        Add(convex.kind);
        Add(convex.center);
        Add(convex.rotation);
        Add(convex.half);
        Add(convex.radius);
        Add(convex.points.size());
        for (const Vec3 point : convex.points) Add(point);
        Add(convex.WorldBounds());
    }
    void Add(const std::vector<const Volume*>& volumes) {
        Add(volumes.size());
        for (const Volume* volume : volumes) {
            // Included because it changes the bake: it decides which faces are flat and whether
            // the volume's inside is forbidden.
            Add(volume->IsSurface());
            Add(volume->WorldBounds());
            Add(volume->Whole());
            // The buffer is shared by all volumes and AppendTriangles adds to it, so it is emptied
            // for each one.
            corners.clear();
            volume->AppendTriangles(corners);
            Add(corners.size());
            crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(corners.data()),
                                      corners.size() * sizeof(Vec3));
        }
    }

    TileFingerprint Finish() {
        TileFingerprint fingerprint;
        crypto_generichash_final(&state, fingerprint.data(), fingerprint.size());
        return fingerprint;
    }

private:
    crypto_generichash_state state;
    std::vector<Vec3> corners;
};

}  // namespace

// Detour allocates with dtAlloc and, once a tile is handed to the mesh, frees it with dtFree.
// Bytes put into a TileData must therefore come from dtAlloc, whoever makes them.
void TileData::Free::operator()(unsigned char* bytes) const {
    dtFree(bytes);
}

Bounds TileReach(int x, int z, float low, float high) {
    // Tile 0 runs from one border below 0 to one border past the tile size, so adjacent tiles
    // overlap by two borders.
    return {{x * kTileSize - kTileBorder, low, z * kTileSize - kTileBorder},
            {(x + 1) * kTileSize + kTileBorder, high, (z + 1) * kTileSize + kTileBorder}};
}

TileData BakeTile(int x, int z, const TileScenery& scenery) {
    // The empty result makes NavSurface::Replace clear the place. Walls and obstacles alone offer
    // nothing to stand on.
    if (scenery.floors.empty()) return {};
    rcContext context(false);
    const auto cells = FindWalkableCells(context, TileBounds(x, z, scenery), scenery);
    // Regions are formed without the border cells. Those under 16 cells that touch no other are
    // dropped, and the merge limit of a whole tile lets small ones join freely.
    Check(rcBuildRegionsMonotone(&context, *cells, kBorderCells, kSmallestRegion, kTileCells * kTileCells));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, *cells, kEdgeError, 0, *contours));
    if (contours->nconts == 0) return {};
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys == 0) return {};
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Samples the height every six cells and lets the detail stray from the floor by up to half a
    // step.
    Check(rcBuildPolyMeshDetail(&context, *polygons, *cells, 6 * kCellSize, kStepHeight / 2, *detail));
    return Pack(x, z, *polygons, *detail);
}

TileFingerprint FingerprintTile(int x, int z, const TileScenery& scenery) {
    Fingerprinter print;
    // A setting that alters the bake must be added here or the edition raised; otherwise tiles
    // baked under the old value would still match.
    print.Add(kBakeEdition);
    for (const float setting :
         {kWalkerRadius, kWalkerHeight, kStepHeight, kCellSize, kTileBorder, kCellHeight, kFlatEnough, kEdgeError}) {
        print.Add(setting);
    }
    for (const int setting : {kTileCells, kBorderCells, kSmallestRegion, DT_NAVMESH_VERSION, DT_VERTS_PER_POLYGON})
        print.Add(setting);
    // The position is part of the packed tile, so the same scenery elsewhere needs another print.
    // The order of volumes counts too: the same ones listed differently give a different print.
    print.Add(x);
    print.Add(z);
    print.Add(scenery.floors);
    print.Add(scenery.walls);
    print.Add(scenery.obstacles.size());
    for (const Convex& obstacle : scenery.obstacles) print.Add(obstacle);
    return print.Finish();
}

}  // namespace pundo
