#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Model;

// The models of one part of a person, and the material slots on them to change.
struct MeshRandomizer {
    static void Describe(Type<MeshRandomizer>& type);

    // `mesh` alone if it is set, else the jointed models.
    std::vector<Ref<Model>> Models() const;
    void Paint(Color color) const;

    Ref<Model> mesh;
    Ref<Model> skinnedMesh;
    Ref<Model> skinnedMeshLODLevel1;
    std::vector<int> materialIndex;
};

// The base of the components that change the look of one part.
class PartRandomizer : public Component, public MeshRandomizer {
public:
    static void Describe(Type<PartRandomizer>& type);
};

}  // namespace pundo
