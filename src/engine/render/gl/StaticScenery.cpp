#include "engine/render/gl/StaticScenery.h"

#include <bit>

#include "engine/render/Model.h"
#include "engine/render/effects/Room.h"

namespace pundo {

namespace {

constexpr float kChunkSize = 14;         // metres
constexpr int kFramesToSettle = 120;     // without a change, after which a model counts as still
constexpr int kSceneArrival = 40;        // this many new models at once are a scene, and still from the start
constexpr float kShelteringSize = 1.8f;  // metres across

uint64_t Mixed(uint64_t signature, uint64_t value) {
    return (signature ^ value) * 0x100000001B3ull + 1;
}

}  // namespace

const GradedGeometry& StaticScenery::Chunk::Geometry() {
    if (std::exchange(builtSignature, signature) == signature) return built;
    MeshBatch batch;
    for (int grade = 0; grade < kDetailGrades; ++grade) {
        for (const Model* model : members) {
            for (const MeshPart& part : model->GetMesh()->Geometry().parts) {
                if (part.detail == grade && IsPlain(*model, part)) batch.Add(*model, part);
            }
        }
        built.indexCounts[grade] = static_cast<uint32_t>(batch.indices.size());
    }
    built.geometry.Upload(batch, GL_STATIC_DRAW);
    built.patterned = batch.patterned;
    return built;
}

// What the sorting depends on: which models there are, their layers, meshes and flags, the rooms' boxes, and for a
// settled model its changes.
uint64_t StaticScenery::Layout(std::span<Model* const> models, std::span<Room* const> rooms) {
    uint64_t layout = Mixed(models.size(), rooms.size());
    for (const Room* room : rooms) {
        const Bounds box = room->Box();
        for (const Vec3& corner : {box.min, box.max}) {
            for (int axis = 0; axis < 3; ++axis) layout = Mixed(layout, std::bit_cast<uint32_t>(corner[axis]));
        }
    }
    for (const Model* model : models) {
        const Handle handle = model->GetHandle();
        const bool settled = model->sighting.stillFrames >= kFramesToSettle;
        const uint64_t flags = (model->culled ? 1u : 0u) | (model->distant ? 2u : 0u) | (settled ? 4u : 0u);
        layout = Mixed(Mixed(Mixed(layout, handle.slot), handle.generation), flags);
        layout = Mixed(Mixed(layout, reinterpret_cast<uintptr_t>(model->GetMesh().get())),
                       static_cast<uint64_t>(model->sighting.layer));
        if (settled) layout = Mixed(layout, model->sighting.changes);
    }
    return layout;
}

void StaticScenery::Update(std::span<Model* const> models, std::span<Room* const> rooms) {
    auto isNew = [](const Model* model) { return model->sighting.stillFrames < 0; };
    const bool sceneArrived = !shelter || std::ranges::count_if(models, isNew) >= kSceneArrival;
    for (Model* model : models) Observe(*model, sceneArrived);
    // Most frames change nothing that the sorting depends on, and then the last one stands.
    const uint64_t now = Layout(models, rooms);
    if (sorted && now == layout) return;
    layout = now;
    sorted = true;

    for (auto& [key, chunk] : chunks) {
        chunk.members.clear();
        chunk.signature = 0;
    }
    moving.clear();
    distant.clear();
    partlyMerged.clear();
    sheltering.clear();
    shelterSignature = 0;

    auto inRoom = [&](const Model& model) {
        return std::ranges::any_of(rooms, [&](const Room* room) { return room->Holds(model.sighting.bounds); });
    };
    for (Model* model : models) {
        if (model->culled || !model->GetMesh()) continue;
        if (model->distant) {
            distant.push_back(model);
        } else if (model->sighting.stillFrames >= kFramesToSettle && !inRoom(*model)) {
            Merge(*model, rooms);
        } else {
            moving.push_back(model);
        }
    }
    std::erase_if(chunks, [](const auto& entry) { return entry.second.members.empty(); });
    movingCopies.clear();
    for (const Model* model : moving) ++movingCopies[model->GetMesh().get()];
}

size_t StaticScenery::MovingCopies(const Mesh* mesh) const {
    const auto found = movingCopies.find(mesh);
    return found == movingCopies.end() ? 0 : found->second;
}

void StaticScenery::Observe(Model& model, bool startsStill) {
    Model::Sighting& seen = model.sighting;
    const SceneObject& object = *model.Object();
    const bool first = seen.stillFrames < 0;
    const bool newLook = first || seen.lookVersion != model.lookVersion;
    // Whether it has bones goes with its shapes, which change only with its look.
    if (newLook) seen.jointed = model.GetMesh() && !model.GetMesh()->Geometry().bones.empty();
    const bool moved = seen.poseVersion != object.PoseVersion() && seen.matrix != object.WorldMatrix();
    seen.poseVersion = object.PoseVersion();
    seen.layer = object.Layer();
    if (!newLook && !seen.jointed && !moved) {
        seen.stillFrames = std::min(seen.stillFrames + 1, kFramesToSettle);
        return;
    }
    seen.matrix = object.WorldMatrix();
    seen.bounds = model.WorldBounds();
    seen.stillFrames = first && startsStill && !seen.jointed ? kFramesToSettle : 0;
    // Which parts are plain depends on the look alone, not on where the model stands or how it is posed.
    if (newLook) {
        seen.lookVersion = model.lookVersion;
        seen.allPlain =
            !model.GetMesh() || std::ranges::all_of(model.GetMesh()->Geometry().parts,
                                                    [&](const MeshPart& part) { return IsPlain(model, part); });
    }
    ++seen.changes;
}

void StaticScenery::Merge(Model& model, std::span<Room* const> rooms) {
    const Model::Sighting& seen = model.sighting;
    const Vec3 size = seen.bounds.Size(), cell = glm::floor(seen.bounds.Center() / kChunkSize);
    const Handle handle = model.GetHandle();
    const int layer = model.Object()->Layer();
    // A sprawling model would keep its small neighbours from being culled, so those share chunks of their own.
    const bool sprawls = std::max(size.x, size.z) > 1.5f * kChunkSize;
    // What is outside a room goes apart from what is not, so that an eye inside can leave it out.
    uint64_t outside = 0;
    for (size_t i = 0; i < std::min<size_t>(rooms.size(), 64); ++i) {
        if (rooms[i]->Excludes(seen.bounds)) outside |= uint64_t{1} << i;
    }
    Chunk& chunk = chunks[{TruncateToInt(cell.x), TruncateToInt(cell.z), layer, sprawls, outside}];
    if (chunk.members.empty()) chunk.bounds = seen.bounds;
    chunk.layer = layer;
    chunk.outsideRooms = outside;
    chunk.bounds.Include(seen.bounds);
    chunk.members.push_back(&model);

    const uint64_t state = Mixed(Mixed(Mixed(0, handle.slot), handle.generation), seen.changes);
    chunk.signature = Mixed(chunk.signature, state);
    if (!seen.allPlain) partlyMerged.push_back(&model);
    if (std::min(size.x, size.z) >= kShelteringSize) {
        sheltering.push_back(&model);
        shelterSignature = Mixed(shelterSignature, state);
    }
}

ShelterMap& StaticScenery::ShelterAround(Vec3 eye) {
    const Vec2 place(eye.x, eye.z);
    const bool near = shelter && glm::distance(shelter->centre, place) < ShelterMap::kSpan / 3;
    if (std::exchange(builtShelterSignature, shelterSignature) != shelterSignature || !near) {
        // Whole steps keep the pixels on the same ground, so that nothing shifts when the map follows the eye.
        constexpr float step = ShelterMap::kSpan / 4;
        shelter.emplace(near ? shelter->centre : glm::round(place / step) * step, sheltering);
    }
    return *shelter;
}

}  // namespace pundo
