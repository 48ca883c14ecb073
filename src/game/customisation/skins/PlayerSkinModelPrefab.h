#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Model;
struct Material;

// One material slot of a model.
struct SkinMeshRendererIndex {
    static void Describe(Type<SkinMeshRendererIndex>& type);
    void SetMaterial(const Material& mat) const;

    Ref<Model> SkinMesh;
    int Index = 0;  // index of the material slot
};

// Makes the model on its object move with the joints of a character's body.
class PlayerSkinSkinnedMeshFollower : public Component {
public:
    static void Describe(Type<PlayerSkinSkinnedMeshFollower>& type);

    void SetTargetMeshRenderer(Ref<Model> renderer);
    void Initialize();
    // On its own blend shapes, or else on those of the body that it follows.
    void SetBlendShape(int idx, float value);

private:
    void OnFirstFrame() override { Initialize(); }

    Ref<Model> TargetMeshRenderer;
};

// The root of the model of something to wear.
class PlayerSkinModelPrefab : public Component {
public:
    static void Describe(Type<PlayerSkinModelPrefab>& type);

    void SetTargetMeshRenderer(Ref<Model> skin);
    void ApplySkinMat(const Material& mat);
    void SetBlendShape(int idx, float value);

    std::vector<Ref<PlayerSkinSkinnedMeshFollower>> listMesh;

private:
    void OnCreate() override;

    Ref<SceneObject> mannequin;                            // wears it in its icon only
    std::vector<SkinMeshRendererIndex> skinColorMeshList;  // the slots that show skin
};

// A model that comes with faces to choose from.
class TerukSkinModelPrefab : public PlayerSkinModelPrefab {
public:
    static void Describe(Type<TerukSkinModelPrefab>& type);
    // Any number that is not in the list shows none.
    void SetExpression(int expression);

private:
    std::vector<Ref<SceneObject>> _listExpression;
};

}  // namespace pundo
