/*
 * Makes a garment move with a body by binding its bones, by name, to the joints of the body's
 * skeleton. The prefab at the garment's root passes the target model and blend shapes on to its
 * followers, and the skin material to its listed material slots. A follower can do nothing until
 * it has a target, so the binding runs when one is set and again on the first frame.
 */
#include "game/customisation/skins/PlayerSkinModelPrefab.h"

#include "engine/animation/BlendShapes.h"
#include "engine/render/Model.h"

namespace pundo {

void SkinMeshRendererIndex::Describe(Type<SkinMeshRendererIndex>& type) {
    type.Field("SkinMesh", &SkinMeshRendererIndex::SkinMesh);
    type.Field("Index", &SkinMeshRendererIndex::Index);
}

void SkinMeshRendererIndex::SetMaterial(const Material& mat) const {
    // An unset model is logged and skipped, so a caller that loops over many slots still reaches
    // the others.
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

// Bone by bone, by name. The first name that the skeleton lacks stops the binding: the bones after it stay
// unbound, which shows a garment made for another figure as plainly wrong rather than half right.
void PlayerSkinSkinnedMeshFollower::Initialize() {
    // On the first frame there may be no target yet; SetTargetMeshRenderer then binds later.
    if (!TargetMeshRenderer) return;
    const Ref<Model> own = Get<Model>();
    const Ref<SceneObject> root = TargetMeshRenderer->Skeleton();
    const std::vector<std::string>& names = own->BoneNames();
    // There is one entry for each bone name, in the same order, and they start empty. If the names
    // are hips, spine, cape and head, and the skeleton has no cape, the result is hips, spine and
    // two empty entries, even though head exists. It is handed over in that state.
    std::vector<Ref<SceneObject>> bound(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The root can be one of the named bones itself, so its own name is compared before its
        // descendants are searched.
        bound[i] = root->Name() == names[i] ? root : root->FindDescendant(names[i]);
        if (bound[i]) continue;
        Log::Warning("{}: the bone '{}' cannot be mapped to the skeleton of {}", Path(), names[i], root->Path());
        break;
    }
    own->SetBones(root, std::move(bound));
}

void PlayerSkinSkinnedMeshFollower::SetBlendShape(int idx, float value) {
    Ref<BlendShapes> shapes = Get<BlendShapes>();
    if (!shapes && TargetMeshRenderer) shapes = TargetMeshRenderer->GetInParents<BlendShapes>();
    // Several followers without shapes of their own may set the same weight on the body; the
    // repeats change nothing.
    if (shapes) shapes->SetWeight(idx, value);
}

void PlayerSkinModelPrefab::Describe(Type<PlayerSkinModelPrefab>& type) {
    type.Field("listMesh", &PlayerSkinModelPrefab::listMesh);
    type.Field("skinColorMeshList", &PlayerSkinModelPrefab::skinColorMeshList);
    type.Field("mannequin", &PlayerSkinModelPrefab::mannequin);
}

void PlayerSkinModelPrefab::OnCreate() {
    // Switched off as soon as the model is created, so that the mannequin does not appear together
    // with the character who wears the item.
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
    // With three faces, 1 gives off, on, off, while -1 or 3 matches no index and turns all three
    // off.
    for (int i = 0; i < Count(_listExpression); ++i) _listExpression[i]->SetActive(i == expression);
}

}  // namespace pundo
