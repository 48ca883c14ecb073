/*
 * Replaces hand models through an asynchronous load. Gender and type pick a template, and once it
 * has loaded, a copy goes under handModelRoot, Install puts it to use, the old hand is destroyed
 * and the new one is coloured. PlayerHandChangeSystem points the player and the held item at the
 * copy, while PlayerHandPrefabForTimeline prepares its animator for a cutscene.
 */
#include "game/player/hands/skins/HandModels.h"

#include "engine/animation/Animator.h"
#include "engine/data/Resources.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void HandModelLoader::Describe(Type<HandModelLoader>& type) {
    using Self = HandModelLoader;
    type.Field("defaultHandSkin", &Self::currentHand);
    type.Field("handModelRoot", &Self::handModelRoot).Required();
    type.Field("maleHandPrefabs", &Self::maleHandPrefabs);
    type.Field("femaleHandPrefabs", &Self::femaleHandPrefabs);
    type.Field("skinMaterial", &Self::skinMaterial);
    type.Operation("LoadCurrentHandSkin", &Self::LoadCurrentHandSkin);
    type.Operation("SetSkinColor", &Self::SetSkinColor);
}

void HandModelLoader::LoadCurrentHandSkin() {
    const auto save = OfflineDataManager::Instance();
    SetHandModel(save->gender == 0 ? Gender::Male : Gender::Female, save->handTypeIdx, save->skinColorIdx);
}

const std::string& HandModelLoader::GetHandModel(Gender gender, int type) const {
    // Both lists are indexed by the same type number, and at() throws when the chosen list is too
    // short: type 2 needs at least three entries.
    return (gender == Gender::Male ? maleHandPrefabs : femaleHandPrefabs).at(type);
}

void HandModelLoader::SetHandModel(Gender gender, int type, int skinColor) {
    const auto loaded = [this, skinColor](Ref<SceneObject> original) {
        const Ref<SceneObject> model = Instantiate(original, handModelRoot);
        model->SetLayerWithChildren(handModelRoot->Layer());
        Install(model);
        // Install must come before this, since it moves what has to outlive the old hand. The
        // exchange makes the new model current before SetSkinColor runs, so the colour goes to the
        // new hand.
        Destroy(std::exchange(currentHand, model));
        SetSkinColor(skinColor);
    };
    Resources::LoadAsync<SceneObject>(GetHandModel(gender, type), {this, loaded});
}

void HandModelLoader::SetSkinColor(int skinID) {
    if (currentHand) currentHand->Get<PlayerHandSkin>()->SetSkinColor(skinMaterial, skinID);
}

void PlayerHandChangeSystem::Describe(Type<PlayerHandChangeSystem>& type) {
    type.Base<HandModelLoader>();
}

void PlayerHandChangeSystem::Install(Ref<SceneObject> model) {
    const auto player = PlayerScript::Existing();
    player->mainPlayerHand = model;
    player->mainPlayerHandAnimator = model->Get<Animator>();
    // What the old hand grips would go with it.
    player->pickupScript->objectParentOnHandModel->SetParent(model->Get<PlayerHandSkin>()->grip, false);
    // Comes last, when the player's hand, animator and item parent all belong to the new model.
    player->pickupScript->RefreshHeldItem();
}

void PlayerHandPrefabForTimeline::Describe(Type<PlayerHandPrefabForTimeline>& type) {
    using Self = PlayerHandPrefabForTimeline;
    type.Base<HandModelLoader>();
    type.Field("overrideAnimIdle", &Self::overrideAnimIdle);
    type.Field("overrideAnim1", &Self::overrideAnim1);
    type.Field("overrideAnim2", &Self::overrideAnim2);
    type.Field("overrideAnim3", &Self::overrideAnim3);
    type.Operation("PlayAnim", &Self::PlayAnim);
}

void PlayerHandPrefabForTimeline::Install(Ref<SceneObject> model) {
    // Overrides the root's layer, which the loader has just given the model.
    model->SetLayerWithChildren(0);
    // May find nothing, in which case no clip is replaced and PlayAnim does nothing.
    _handAnimator = model->GetInChildren<Animator>(Search::WithInactive);
    if (_handAnimator) OverrideHandAnimation(*_handAnimator);
}

void PlayerHandPrefabForTimeline::OverrideHandAnimation(Animator& animator) const {
    // An override left unset keeps the clip that the animator already has under that name.
    if (overrideAnimIdle) animator.OverrideClip("Game_engine|Tangan_Idle", overrideAnimIdle);
    if (overrideAnim1) animator.OverrideClip("Hand Timeline Anim 1", overrideAnim1);
    if (overrideAnim2) animator.OverrideClip("Hand Timeline Anim 2", overrideAnim2);
    if (overrideAnim3) animator.OverrideClip("Hand Timeline Anim 3", overrideAnim3);
}

void PlayerHandPrefabForTimeline::PlayAnim(int anim) {
    // Before the first model is installed there is no animator, and the call is dropped. A value
    // of 2 sets the trigger playAnim2.
    if (_handAnimator && anim >= 1 && anim <= 3) _handAnimator->SetTrigger(fmt::format("playAnim{}", anim));
}

}  // namespace pundo
