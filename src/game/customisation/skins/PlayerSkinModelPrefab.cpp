#include "game/customisation/skins/PlayerSkinModelPrefab.h"

#include "engine/animation/BlendShapes.h"
#include "engine/render/Model.h"

namespace pundo {

void SkinMeshRendererIndex::Describe(Type<SkinMeshRendererIndex>& type) {
    type.Field("SkinMesh", &SkinMeshRendererIndex::SkinMesh);
    type.Field("Index", &SkinMeshRendererIndex::Index);
}

void SkinMeshRendererIndex::SetMaterial(const Material& mat) const {
    if (!SkinMesh) return Log::Warning("SkinMesh is null!");
    SkinMesh->SetMaterial(Index, mat);
}

void PlayerSkinSkinnedMeshFollower::Describe(Type<PlayerSkinSkinnedMeshFollower>& type) {
    type.Field("TargetMeshRenderer", &PlayerSkinSkinnedMeshFollower::TargetMeshRenderer);
}

void PlayerSkinSkinnedMeshFollower::SetTargetMeshRenderer(Ref<Model> renderer) {
    TargetMeshRenderer = renderer;
    Initialize();
}

void PlayerSkinSkinnedMeshFollower::Initialize() {
    if (TargetMeshRenderer) Get<Model>()->SetSkeleton(TargetMeshRenderer->Skeleton());
}

void PlayerSkinSkinnedMeshFollower::SetBlendShape(int idx, float value) {
    Ref<BlendShapes> shapes = Get<BlendShapes>();
    if (!shapes && TargetMeshRenderer) shapes = TargetMeshRenderer->GetInParents<BlendShapes>();
    if (shapes) shapes->SetWeight(idx, value);
}

void PlayerSkinModelPrefab::Describe(Type<PlayerSkinModelPrefab>& type) {
    type.Field("listMesh", &PlayerSkinModelPrefab::listMesh);
    type.Field("skinColorMeshList", &PlayerSkinModelPrefab::skinColorMeshList);
    type.Field("mannequin", &PlayerSkinModelPrefab::mannequin);
}

void PlayerSkinModelPrefab::OnCreate() {
    if (mannequin) mannequin->SetActive(false);
}

void PlayerSkinModelPrefab::SetTargetMeshRenderer(Ref<Model> skin) {
    for (const auto& follower : listMesh) {
        if (follower) follower->SetTargetMeshRenderer(skin);
    }
}

void PlayerSkinModelPrefab::ApplySkinMat(const Material& mat) {
    for (const SkinMeshRendererIndex& slot : skinColorMeshList) slot.SetMaterial(mat);
}

void PlayerSkinModelPrefab::SetBlendShape(int idx, float value) {
    for (const auto& follower : listMesh) {
        if (follower) follower->SetBlendShape(idx, value);
    }
}

void TerukSkinModelPrefab::Describe(Type<TerukSkinModelPrefab>& type) {
    type.Base<PlayerSkinModelPrefab>();
    type.Field("_listExpression", &TerukSkinModelPrefab::_listExpression);
}

void TerukSkinModelPrefab::SetExpression(int expression) {
    for (int i = 0; i < Count(_listExpression); ++i) _listExpression[i]->SetActive(i == expression);
}

}  // namespace pundo
