#pragma once

#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/gl/GlObjects.h"
#include "engine/render/model/ShelterMap.h"

namespace pundo {

class Room;

// Watches which models stand still, and merges those by neighbourhood into a few large pieces.
class StaticScenery {
public:
    // The still models of one layer in one square of the map.
    struct Chunk {
        // Merges the members again if they have changed.
        const GradedGeometry& Geometry();

        int layer = 0;
        uint64_t outsideRooms = 0;  // the rooms, by their place in the list, that every member lies wholly outside of
        Bounds bounds;
        std::vector<Model*> members;
        uint64_t signature = 0;  // of the members and their state
        uint64_t builtSignature = 0;
        GradedGeometry built;
    };
    using Key =
        std::tuple<int, int, int, bool, uint64_t>;  // square, layer, whether its models sprawl, rooms outside of

    // Sorts the models anew. What lies wholly inside a room stays out of the chunks, so that it can be left out by
    // itself. What it hands out is good until the game next runs.
    void Update(std::span<Model* const> models, std::span<Room* const> rooms);

    std::map<Key, Chunk>& Chunks() { return chunks; }
    // Models that are in no chunk.
    const std::vector<Model*>& Moving() const { return moving; }
    // How many of the moving models have that mesh.
    size_t MovingCopies(const Mesh* mesh) const;
    const std::vector<Model*>& Distant() const { return distant; }
    // Models in a chunk that have parts with a picture or glass, which the chunk leaves out.
    const std::vector<Model*>& PartlyMerged() const { return partlyMerged; }
    ShelterMap& ShelterAround(Vec3 eye);

private:
    static void Observe(Model& model, bool startsStill);
    static uint64_t Layout(std::span<Model* const> models, std::span<Room* const> rooms);
    void Merge(Model& model, std::span<Room* const> rooms);

    uint64_t layout = 0;  // of what the lists below were sorted from
    bool sorted = false;
    std::map<Key, Chunk> chunks;
    std::vector<Model*> moving;
    std::unordered_map<const Mesh*, size_t> movingCopies;
    std::vector<Model*> distant;
    std::vector<Model*> partlyMerged;

    std::vector<const Model*> sheltering;
    uint64_t shelterSignature = 0;
    uint64_t builtShelterSignature = 0;
    std::optional<ShelterMap> shelter;
};

}  // namespace pundo
