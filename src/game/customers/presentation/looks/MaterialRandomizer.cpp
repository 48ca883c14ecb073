/*
 * Puts a drawn material on several parts, or a drawn picture on one. The material is chosen on
 * creation and kept in matToApply, so that ApplyMaterial can put the same one on again; the
 * picture is chosen on the first frame.
 */
#include "game/customers/presentation/looks/MaterialRandomizer.h"

#include "engine/core/Random.h"
#include "engine/render/Model.h"

namespace pundo {

void MaterialRandomizer::Describe(Type<MaterialRandomizer>& type) {
    type.Field("meshes", &MaterialRandomizer::meshes);
    type.Field("randomMaterials", &MaterialRandomizer::randomMaterials);
    type.Operation("RandomizeMaterial", &MaterialRandomizer::RandomizeMaterial);
    type.Operation("ApplyMaterialIdx", &MaterialRandomizer::ApplyMaterialIdx);
}

void MaterialRandomizer::RandomizeMaterial() {
    // The count is one past the last index, which ApplyMaterialIdx takes as a request to draw:
    // with 3 materials it gets 3 and picks from 0 to 2.
    ApplyMaterialIdx(Count(randomMaterials));
}

void MaterialRandomizer::ApplyMaterialIdx(int idx) {
    if (randomMaterials.empty() || idx < 0) return;
    randomMatIdx = idx < Count(randomMaterials) ? idx : Random::Int(0, Count(randomMaterials));
    matToApply = randomMaterials[randomMatIdx];
    ApplyMaterial();
}

void MaterialRandomizer::ApplyMaterial() {
    for (const MeshRandomizer& part : meshes) {
        for (const Ref<Model>& model : part.Models()) {
            for (const int slot : part.materialIndex) model->SetMaterial(slot, matToApply);
        }
    }
}

void MeshTextureRandomizer::Describe(Type<MeshTextureRandomizer>& type) {
    type.Base<PartRandomizer>();
    type.Field("textures", &MeshTextureRandomizer::textures);
}

void MeshTextureRandomizer::SetTexture() {
    if (textures.empty()) return;
    // Drawn once, before the loops, so that all models of the part show the same picture.
    const Picture picture = Random::Pick(textures);
    for (const Ref<Model>& model : Models()) {
        for (const int slot : materialIndex) model->SetTexture(slot, picture.texture);
    }
}

}  // namespace pundo
