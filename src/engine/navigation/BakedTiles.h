#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/navigation/TileBaker.h"

namespace pundo {

// The file of the data folder in which the game keeps the tiles it baked, and the file of the same make that the
// build bakes from the scenes as they are authored, which ships with the game.
inline constexpr std::string_view kBakedTilesFile = "navigation-tiles";
inline constexpr std::string_view kShippedTilesFile = "navigation-tiles";

// Tiles baked before, by the fingerprint of what they were baked from, so that none is baked twice. They are kept in
// a file, if given one, for the next run of the game: most of a town is the same from one run to the next. A tile
// not kept there is looked for in the shipped file, which holds the tiles of the scenes as they were built. A file
// that is damaged, cut short or of another make loses only the tiles it cannot vouch for, which are baked again.
class BakedTiles {
public:
    static constexpr std::size_t kMostTiles = 1024;  // tiles; past that, only the latest are kept

    // An empty path keeps the tiles in memory alone; an empty `shipped` has no shipped tiles.
    explicit BakedTiles(std::filesystem::path file = {}, std::filesystem::path shipped = {});

    // Reads the files, if that has not been done. Call it before looking tiles up from several threads at once.
    void Open();
    // A copy of the tile baked from that fingerprint. Safe to call from several threads while nothing is added.
    std::optional<TileData> Find(const TileFingerprint& fingerprint) const;
    // Keeps a copy of the tile in memory.
    void Add(const TileFingerprint& fingerprint, const TileData& tile);
    // Writes the tiles added since the last time to the file, when this copy of the game may write there.
    void Keep(bool mayWrite);
    std::size_t Count() const { return tiles.size(); }
    // How many tiles the shipped file vouches for.
    std::size_t ShippedCount() const { return shipped.size(); }

    // Writes every tile held in memory to a file to be shipped, in the order of their fingerprints, so that the same
    // tiles always give the same bytes.
    bool Ship(const std::filesystem::path& to) const;

    struct Hash {
        std::size_t operator()(const TileFingerprint& fingerprint) const;
    };
    using Records = std::unordered_map<TileFingerprint, std::string, Hash>;

private:
    void Append() const;
    void WriteWhole() const;

    std::filesystem::path file;
    std::filesystem::path shippedFile;
    bool opened = false;
    bool intact = true;  // whether the file holds just what was read from it, whole, so that tiles may be appended
    Records tiles;
    Records shipped;
    std::vector<TileFingerprint> added;  // since the last write
};

}  // namespace pundo
