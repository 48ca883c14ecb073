/*
 * Keeps baked navigation tiles by fingerprint, in memory and in a file, with a second, shipped
 * file to fall back on. Open reads both files once, and must come before Find, which does not call
 * it. Add takes new tiles into memory and lists them in `added`; Keep then appends these to the
 * file while `intact` holds, and otherwise writes the file anew. Ship writes the tiles in memory
 * out as a file that can be shipped.
 */
#include "engine/navigation/BakedTiles.h"

#include <DetourAlloc.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/storage/DurableFile.h"

namespace pundo {
namespace {

// The file starts with this line, and then holds one record a tile: its fingerprint, its size in 4 bytes with the
// lowest first, a check of both, and its bytes. A tile that bakes to nothing has size 0.
constexpr std::string_view kHeader = "pundo baked navigation tiles 2\n";
constexpr std::size_t kSizeBytes = 4;
using Check = std::array<unsigned char, 16>;
constexpr std::size_t kMostTileBytes = 1 << 24;  // bytes; a larger size can only be damage

// Shifting the bytes out keeps the file the same whatever the machine's byte order: 300 becomes 2c
// 01 00 00.
std::string SizeBytes(std::size_t size) {
    std::string bytes(kSizeBytes, '\0');
    for (std::size_t i = 0; i < kSizeBytes; ++i) bytes[i] = static_cast<char>(size >> (8 * i) & 0xff);
    return bytes;
}

std::size_t ReadSize(std::string_view bytes) {
    std::size_t size = 0;
    // Without the cast to unsigned, a byte above 127 could turn negative and fill the higher bits
    // with ones.
    for (std::size_t i = 0; i < kSizeBytes; ++i) size |= std::size_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return size;
}

// The fingerprint is hashed along with the bytes, so a sound tile under a damaged fingerprint
// fails as well.
Check CheckOf(const TileFingerprint& fingerprint, std::string_view bytes) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, sizeof(Check));
    crypto_generichash_update(&state, fingerprint.data(), fingerprint.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    Check check;
    crypto_generichash_final(&state, check.data(), check.size());
    return check;
}

// ReadRecords relies on this order of parts; change both together, and the header with them.
std::string Record(const TileFingerprint& fingerprint, const std::string& bytes) {
    const Check check = CheckOf(fingerprint, bytes);
    std::string record(reinterpret_cast<const char*>(fingerprint.data()), fingerprint.size());
    record += SizeBytes(bytes.size());
    record.append(reinterpret_cast<const char*>(check.data()), check.size());
    return record + bytes;
}

// Reads records until the content ends or a size can only be damage. False unless every record passed its check
// and nothing was left over.
bool ReadRecords(std::string_view rest, BakedTiles::Records& into) {
    bool whole = true;
    TileFingerprint fingerprint;
    Check check;
    constexpr std::size_t kHead = sizeof(TileFingerprint) + kSizeBytes + sizeof(Check);
    while (rest.size() >= kHead) {
        std::memcpy(fingerprint.data(), rest.data(), fingerprint.size());
        const std::size_t size = ReadSize(rest.substr(fingerprint.size()));
        std::memcpy(check.data(), rest.data() + fingerprint.size() + kSizeBytes, check.size());
        rest.remove_prefix(kHead);
        // With a wrong size there is no telling where the next record starts, so reading ends
        // here. Records taken before stay in `into`.
        if (size > rest.size() || size > kMostTileBytes) return false;
        const std::string_view bytes = rest.substr(0, size);
        rest.remove_prefix(size);
        // A record that fails is passed over alone, since its size still led to the next. Of two
        // with the same fingerprint, the first is kept.
        if (CheckOf(fingerprint, bytes) == check) {
            into.emplace(fingerprint, std::string(bytes));
        } else {
            whole = false;
        }
    }
    // What is left is shorter than a record's head, so unless it is empty the file was cut short.
    return whole && rest.empty();
}

}  // namespace

// The first bytes of the fingerprint serve as the hash, so it must be at least as long as a
// size_t.
std::size_t BakedTiles::Hash::operator()(const TileFingerprint& fingerprint) const {
    std::size_t hash;
    std::memcpy(&hash, fingerprint.data(), sizeof hash);
    return hash;
}

BakedTiles::BakedTiles(std::filesystem::path file, std::filesystem::path shipped)
    : file(std::move(file)), shippedFile(std::move(shipped)) {}

void BakedTiles::Open() {
    // Later calls return at once, which lets Add call this each time.
    if (std::exchange(opened, true)) return;
    // A result of 1 means the library was already started, so only a negative one is a failure.
    if (sodium_init() < 0) throw std::runtime_error("The hashing library cannot start");
    if (!shippedFile.empty() && MayExist(shippedFile)) {
        const std::optional<std::string> content = ReadWholeFile(shippedFile);
        const bool whole = content && content->starts_with(kHeader) &&
                           ReadRecords(std::string_view(*content).substr(kHeader.size()), shipped);
        if (!whole) {
            Log::Warning("The navigation tiles shipped in {} are damaged or of another make; {} of them are taken",
                         shippedFile.string(), shipped.size());
        }
    }
    if (file.empty() || !MayExist(file)) return;
    const std::optional<std::string> content = ReadWholeFile(file);
    // Stays false through the early return below, so that the next write replaces the file instead
    // of adding to it.
    intact = false;
    if (!content || !content->starts_with(kHeader)) return;
    // A record cut short by a crash, one that does not pass its check, or a file grown too big is written again from
    // what was read whole.
    intact = ReadRecords(std::string_view(*content).substr(kHeader.size()), tiles) && tiles.size() <= kMostTiles;
    if (tiles.size() > kMostTiles) tiles.clear();
}

// No value means the tile is unknown and has to be baked; a TileData without bytes means it is
// known to bake to nothing.
std::optional<TileData> BakedTiles::Find(const TileFingerprint& fingerprint) const {
    const auto in = [&](const Records& records) -> const std::string* {
        const auto found = records.find(fingerprint);
        return found == records.end() ? nullptr : &found->second;
    };
    const std::string* bytes = in(tiles);
    if (!bytes) bytes = in(shipped);
    if (!bytes) return std::nullopt;
    TileData tile;
    if (bytes->empty()) return tile;
    // The caller gets a copy from Detour's allocator, so the tile does not depend on the records
    // staying as they are.
    tile.bytes.reset(static_cast<unsigned char*>(dtAlloc(bytes->size(), DT_ALLOC_PERM)));
    std::memcpy(tile.bytes.get(), bytes->data(), bytes->size());
    tile.size = static_cast<int>(bytes->size());
    return tile;
}

void BakedTiles::Add(const TileFingerprint& fingerprint, const TileData& tile) {
    Open();
    std::string bytes(reinterpret_cast<const char*>(tile.bytes.get()), tile.bytes ? tile.size : 0);
    // A fingerprint already in `tiles` keeps its old bytes and is not listed, so it is not
    // appended a second time.
    if (tiles.emplace(fingerprint, std::move(bytes)).second) added.push_back(fingerprint);
}

void BakedTiles::Keep(bool mayWrite) {
    if (tiles.size() > kMostTiles) {
        // The oldest go, and the file is started afresh with the latest.
        std::erase_if(tiles, [this](const auto& tile) { return std::ranges::find(added, tile.first) == added.end(); });
        intact = false;
    }
    // Records added behind a torn one would be misread as part of it, so only a whole file is
    // appended to.
    if (mayWrite && !file.empty() && !added.empty()) intact ? Append() : WriteWhole();
    if (mayWrite) intact = true;
    added.clear();
}

// Sorting makes the same tiles give the same file, as the map's own order may differ from run to
// run.
bool BakedTiles::Ship(const std::filesystem::path& to) const {
    std::vector<const Records::value_type*> sorted;
    for (const auto& tile : tiles) sorted.push_back(&tile);
    std::ranges::sort(sorted, {}, [](const Records::value_type* tile) { return tile->first; });
    std::string content(kHeader);
    for (const auto* tile : sorted) content += Record(tile->first, tile->second);
    // Written beside and moved into place, so that a build stopped halfway leaves no file cut short.
    std::filesystem::path written = to;
    written += ".part";
    {
        // The inner block closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(written, to, error);
    return !error;
}

void BakedTiles::Append() const {
    const bool isNew = !MayExist(file);
    std::string records(isNew ? kHeader : std::string_view());
    // `at` finds every fingerprint, because Keep removes only tiles that are not in `added`.
    for (const TileFingerprint& fingerprint : added) records += Record(fingerprint, tiles.at(fingerprint));
    std::ofstream end(file, std::ios::binary | std::ios::app);
    end << records;
    if (!end) Log::Warning("The navigation tiles cannot be kept in {}", file.string());
}

// A failed write is only logged; the tiles stay in memory and can still be found.
void BakedTiles::WriteWhole() const {
    std::string content(kHeader);
    for (const auto& [fingerprint, bytes] : tiles) content += Record(fingerprint, bytes);
    if (const ServiceResult written = DurableFile(file, DurableFile::Previous::Dropped).Write(content); !written) {
        Log::Warning("The navigation tiles cannot be kept in {}", file.string());
    }
}

}  // namespace pundo
