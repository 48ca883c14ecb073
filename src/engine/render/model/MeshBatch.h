#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/model/Mesh.h"

namespace pundo {

class Model;

// Parts of many models, moved into the world and painted with their materials, to be drawn as one.
struct MeshBatch {
    void Add(const Model& model, const MeshPart& part);
    // As the mesh has it, in its own space.
    void AddUnchanged(const MeshPart& part);
    // Also forgets the eye.
    void Clear();
    // From now until the next `Clear`, `Add` leaves out the triangles that plainly turn their backs on an eye at `eye`,
    // which culling would drop after their corners had been worked out; those seen nearly edge on stay, as the device
    // may take them either way.
    void LeaveOutFacesTurnedFrom(Vec3 eye);
    // Forgets the parts that were not added since the last call.
    void ForgetUnused();

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    bool patterned = false;
    size_t facesLeftOut = 0;  // since the last `Clear`
    // Whether each part is kept as it was moved and painted, to be added again as it is while its model stays put and
    // keeps its looks: for a batch that is made again in every frame, where most of the people sit still. The faces
    // that such a part turns towards the eye are kept with it while the eye stays where it was.
    bool remembers = false;

private:
    struct Moved {
        std::shared_ptr<const Mesh> mesh;  // which holds the part
        Mat4 matrix;
        std::optional<Material> material;
        Color tint;
        std::vector<MeshVertex> vertices;
        // The part's own indices as they are added, chosen for an eye there, or for none, while `facesKnown`.
        std::vector<uint32_t> faces;
        std::optional<Vec3> facesSeenFrom;
        bool facesKnown = false;
        bool used = true;
    };

    struct PartOf {
        size_t operator()(const std::pair<const Model*, const MeshPart*>& key) const {
            return std::hash<const void*>()(key.first) * 31 + std::hash<const void*>()(key.second);
        }
    };

    std::unordered_map<std::pair<const Model*, const MeshPart*>, Moved, PartOf> moved;
    std::optional<Vec3> eye;
};

bool IsTranslucent(const Model& model, const MeshPart& part);
// Opaque and without a picture, so that it can share a draw call with any other such part.
bool IsPlain(const Model& model, const MeshPart& part);

}  // namespace pundo
