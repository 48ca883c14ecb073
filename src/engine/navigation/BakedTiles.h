#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/navigation/TileBaker.h"

namespace pundo {

// The file of the data folder in which the game keeps the tiles it baked.
inline constexpr std::string_view kBakedTilesFile = "navigation-tiles";

// Tiles baked before, by the fingerprint of what they were baked from, so that none is baked twice. They are kept in
// a file, if given one, for the next run of the game: most of a town is the same from one run to the next. A file
// that is damaged, cut short or of another make loses only the tiles it cannot vouch for, which are baked again.
class BakedTiles {
public:
    static constexpr std::size_t kMostTiles = 1024;  // tiles; past that, only the latest are kept

    // An empty path keeps the tiles in memory alone.
    explicit BakedTiles(std::filesystem::path file = {});

    // Reads the file, if that has not been done. Call it before looking tiles up from several threads at once.
    void Open();
    // A copy of the tile baked from that fingerprint. Safe to call from several threads while nothing is added.
    std::optional<TileData> Find(const TileFingerprint& fingerprint) const;
    // Keeps a copy of the tile in memory.
    void Add(const TileFingerprint& fingerprint, const TileData& tile);
    // Writes the tiles added since the last time to the file, when this copy of the game may write there.
    void Keep(bool mayWrite);
    std::size_t Count() const { return tiles.size(); }

private:
    struct Hash {
        std::size_t operator()(const TileFingerprint& fingerprint) const;
    };

    void Read(std::string_view content);
    void Append() const;
    void WriteWhole() const;

    std::filesystem::path file;
    bool opened = false;
    bool intact = true;  // whether the file holds just what was read from it, whole, so that tiles may be appended
    std::unordered_map<TileFingerprint, std::string, Hash> tiles;
    std::vector<TileFingerprint> added;  // since the last write
};

}  // namespace pundo
