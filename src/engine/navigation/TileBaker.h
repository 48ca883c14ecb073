#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/physics/geometry/Volume.h"

namespace pundo {

// The one walker that the mesh is made for, and the grain it is made with; all in metres.
namespace navgrid {
constexpr float kWalkerRadius = 0.3f;
constexpr float kWalkerHeight = 1.7f;
constexpr float kStepHeight = 0.4f;
constexpr float kCellSize = 0.15f;
constexpr int kTileCells = 48;
constexpr int kBorderCells = 5;
constexpr float kTileSize = kTileCells * kCellSize;
// How far outside a tile something can lie and still change it.
constexpr float kTileBorder = kBorderCells * kCellSize;
}  // namespace navgrid

// What stands in and around one tile.
struct TileScenery {
    std::vector<const Volume*> floors;  // walked on where flat enough
    std::vector<const Volume*> walls;   // never walked on
    std::vector<Convex> obstacles;
};

// One tile in Detour's format; empty when nothing in it can be walked on.
struct TileData {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };

    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

// What a tile is baked from, and how, in a few bytes: two tiles with one fingerprint are baked byte for byte alike.
using TileFingerprint = std::array<unsigned char, 32>;

// The space in which something can change a tile, between two heights.
Bounds TileReach(int x, int z, float low, float high);
TileData BakeTile(int x, int z, const TileScenery& scenery);
TileFingerprint FingerprintTile(int x, int z, const TileScenery& scenery);

}  // namespace pundo
