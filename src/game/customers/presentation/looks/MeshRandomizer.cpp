/*
 * Finds the models of a part and paints the listed slots on each of them. Components reach this
 * through PartRandomizer, while MaterialRandomizer holds plain MeshRandomizer records.
 */
#include "game/customers/presentation/looks/MeshRandomizer.h"

#include "engine/render/Model.h"

namespace pundo {
namespace {

// Both types share these fields, so a field added here is described for the record and the
// component alike.
template <class T>
void DescribePart(Type<T>& type) {
    type.Field("mesh", &MeshRandomizer::mesh);
    type.Field("skinnedMesh", &MeshRandomizer::skinnedMesh);
    type.Field("skinnedMeshLODLevel1", &MeshRandomizer::skinnedMeshLODLevel1);
    type.Field("materialIndex", &MeshRandomizer::materialIndex);
}

}  // namespace

void MeshRandomizer::Describe(Type<MeshRandomizer>& type) {
    DescribePart(type);
}

void PartRandomizer::Describe(Type<PartRandomizer>& type) {
    DescribePart(type);
}

std::vector<Ref<Model>> MeshRandomizer::Models() const {
    if (mesh) return {mesh};
    std::vector models = {skinnedMesh, skinnedMeshLODLevel1};
    // Either jointed model may be unset; dropping it here spares callers a null test.
    std::erase_if(models, [](const Ref<Model>& model) { return !model; });
    return models;
}

void MeshRandomizer::Paint(Color color) const {
    for (const Ref<Model>& model : Models()) {
        for (const int slot : materialIndex) model->SetColor(slot, color);
    }
}

}  // namespace pundo
