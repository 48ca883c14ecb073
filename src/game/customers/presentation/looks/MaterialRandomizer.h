#pragma once

#include "engine/render/Material.h"
#include "game/customers/presentation/looks/MeshRandomizer.h"

namespace pundo {

// Gives several parts the same material, drawn by chance.
class MaterialRandomizer : public Component {
public:
    static void Describe(Type<MaterialRandomizer>& type);

    void RandomizeMaterial();
    // An index beyond the last material stands for a drawn one.
    void ApplyMaterialIdx(int idx);
    void ApplyMaterial();

    Material matToApply;
    int randomMatIdx = 0;  // index of the material slot

private:
    void OnCreate() override { RandomizeMaterial(); }

    std::vector<MeshRandomizer> meshes;
    std::vector<Material> randomMaterials;
};

// Gives a part a picture, drawn by chance.
class MeshTextureRandomizer : public PartRandomizer {
public:
    static void Describe(Type<MeshTextureRandomizer>& type);
    void SetTexture();

private:
    void OnFirstFrame() override { SetTexture(); }

    std::vector<Picture> textures;
};

}  // namespace pundo
