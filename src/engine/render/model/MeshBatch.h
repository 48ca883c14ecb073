#pragma once

#include <vector>

#include "engine/render/model/Mesh.h"

namespace pundo {

class Model;

// Parts of many models, moved into the world and painted with their materials, to be drawn as one.
struct MeshBatch {
    void Add(const Model& model, const MeshPart& part);
    // As the mesh has it, in its own space.
    void AddUnchanged(const MeshPart& part);
    void Clear();

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    bool patterned = false;
};

bool IsTranslucent(const Model& model, const MeshPart& part);
// Opaque and without a picture, so that it can share a draw call with any other such part.
bool IsPlain(const Model& model, const MeshPart& part);

}  // namespace pundo
