#include "engine/navigation/BakedTiles.h"

#include <DetourAlloc.h>
#include <sodium.h>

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

std::string SizeBytes(std::size_t size) {
    std::string bytes(kSizeBytes, '\0');
    for (std::size_t i = 0; i < kSizeBytes; ++i) bytes[i] = static_cast<char>(size >> (8 * i) & 0xff);
    return bytes;
}

std::size_t ReadSize(std::string_view bytes) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < kSizeBytes; ++i) size |= std::size_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return size;
}

Check CheckOf(const TileFingerprint& fingerprint, std::string_view bytes) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, sizeof(Check));
    crypto_generichash_update(&state, fingerprint.data(), fingerprint.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    Check check;
    crypto_generichash_final(&state, check.data(), check.size());
    return check;
}

std::string Record(const TileFingerprint& fingerprint, const std::string& bytes) {
    const Check check = CheckOf(fingerprint, bytes);
    std::string record(reinterpret_cast<const char*>(fingerprint.data()), fingerprint.size());
    record += SizeBytes(bytes.size());
    record.append(reinterpret_cast<const char*>(check.data()), check.size());
    return record + bytes;
}

}  // namespace

std::size_t BakedTiles::Hash::operator()(const TileFingerprint& fingerprint) const {
    std::size_t hash;
    std::memcpy(&hash, fingerprint.data(), sizeof hash);
    return hash;
}

BakedTiles::BakedTiles(std::filesystem::path file) : file(std::move(file)) {}

void BakedTiles::Open() {
    if (std::exchange(opened, true)) return;
    if (sodium_init() < 0) throw std::runtime_error("The hashing library cannot start");
    if (file.empty() || !MayExist(file)) return;
    const std::optional<std::string> content = ReadWholeFile(file);
    intact = false;
    if (content && content->starts_with(kHeader)) Read(std::string_view(*content).substr(kHeader.size()));
}

void BakedTiles::Read(std::string_view rest) {
    bool whole = true;
    TileFingerprint fingerprint;
    Check check;
    constexpr std::size_t kHead = sizeof(TileFingerprint) + kSizeBytes + sizeof(Check);
    while (rest.size() >= kHead) {
        std::memcpy(fingerprint.data(), rest.data(), fingerprint.size());
        const std::size_t size = ReadSize(rest.substr(fingerprint.size()));
        std::memcpy(check.data(), rest.data() + fingerprint.size() + kSizeBytes, check.size());
        rest.remove_prefix(kHead);
        if (size > rest.size() || size > kMostTileBytes) break;
        const std::string_view bytes = rest.substr(0, size);
        rest.remove_prefix(size);
        if (CheckOf(fingerprint, bytes) == check) {
            tiles.emplace(fingerprint, std::string(bytes));
        } else {
            whole = false;
        }
    }
    // A record cut short by a crash, one that does not pass its check, or a file grown too big is written again from
    // what was read whole.
    intact = whole && rest.empty() && tiles.size() <= kMostTiles;
    if (tiles.size() > kMostTiles) tiles.clear();
}

std::optional<TileData> BakedTiles::Find(const TileFingerprint& fingerprint) const {
    const auto found = tiles.find(fingerprint);
    if (found == tiles.end()) return std::nullopt;
    TileData tile;
    if (found->second.empty()) return tile;
    tile.bytes.reset(static_cast<unsigned char*>(dtAlloc(found->second.size(), DT_ALLOC_PERM)));
    std::memcpy(tile.bytes.get(), found->second.data(), found->second.size());
    tile.size = static_cast<int>(found->second.size());
    return tile;
}

void BakedTiles::Add(const TileFingerprint& fingerprint, const TileData& tile) {
    Open();
    std::string bytes(reinterpret_cast<const char*>(tile.bytes.get()), tile.bytes ? tile.size : 0);
    if (tiles.emplace(fingerprint, std::move(bytes)).second) added.push_back(fingerprint);
}

void BakedTiles::Keep(bool mayWrite) {
    if (tiles.size() > kMostTiles) {
        // The oldest go, and the file is started afresh with the latest.
        std::erase_if(tiles, [this](const auto& tile) { return std::ranges::find(added, tile.first) == added.end(); });
        intact = false;
    }
    if (mayWrite && !file.empty() && !added.empty()) intact ? Append() : WriteWhole();
    if (mayWrite) intact = true;
    added.clear();
}

void BakedTiles::Append() const {
    const bool isNew = !MayExist(file);
    std::string records(isNew ? kHeader : std::string_view());
    for (const TileFingerprint& fingerprint : added) records += Record(fingerprint, tiles.at(fingerprint));
    std::ofstream end(file, std::ios::binary | std::ios::app);
    end << records;
    if (!end) Log::Warning("The navigation tiles cannot be kept in {}", file.string());
}

void BakedTiles::WriteWhole() const {
    std::string content(kHeader);
    for (const auto& [fingerprint, bytes] : tiles) content += Record(fingerprint, bytes);
    if (const ServiceResult written = DurableFile(file, DurableFile::Previous::Dropped).Write(content); !written) {
        Log::Warning("The navigation tiles cannot be kept in {}", file.string());
    }
}

}  // namespace pundo
