/*
 * Shows, turns and animates the dressed figures on the wardrobe's preview stage. The figures come
 * in as a list, which InitializeAwake copies into a map keyed by skin type. Every call that takes
 * a type looks in that map, so it finds nothing until waking has run. Scene references are tested
 * before use, and a call whose reference is unset does nothing.
 */
#include "game/customisation/wardrobe/WardrobeModelRendererManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "game/customisation/skins/PlayerSkinApplier.h"

namespace pundo {

void ModelSkinReference::Describe(Type<ModelSkinReference>& type) {
    type.Field("_skinModelType", &ModelSkinReference::_skinModelType);
    type.Field("_uiWardrobeSkinApplier", &ModelSkinReference::_uiWardrobeSkinApplier);
    type.Field("_animator", &ModelSkinReference::_animator);
}

void WardrobeModelRendererManager::Describe(Type<WardrobeModelRendererManager>& type) {
    using Self = WardrobeModelRendererManager;
    type.Base<SingletonBase>();
    type.Field("_uiWardrobePreview", &Self::_uiWardrobePreview);
    type.Field("_uiWardroveModelPivot", &Self::_uiWardroveModelPivot);
    type.Field("_previewCamera", &Self::_previewCamera);
    type.Field("_listModelSkinReference", &Self::_listModelSkinReference);
    type.Field("_randomShowClothes", &Self::_randomShowClothes);
}

void WardrobeModelRendererManager::InitializeAwake() {
    SetActiveStage(false);
    for (int i = 0; i < Count(_listModelSkinReference); ++i) {
        const ModelSkinReference& reference = _listModelSkinReference[i];
        // The first entry of a type wins. If the list holds two entries for Player, the second
        // never reaches the map, yet the line below still hides its figure because that step is
        // outside this test.
        if (!_dictModelSkinReference.contains(reference._skinModelType))
            _dictModelSkinReference[reference._skinModelType] = reference;
        // Hides each figure but the first, which stays as the scene has it.
        if (i > 0 && reference._uiWardrobeSkinApplier) reference._uiWardrobeSkinApplier->Object()->SetActive(false);
    }
}

void WardrobeModelRendererManager::SetActiveStage(bool active) {
    if (_uiWardrobePreview) _uiWardrobePreview->SetActive(active);
}

// Returns a pointer into the map, or null after logging a warning, so callers must test the
// result.
const ModelSkinReference* WardrobeModelRendererManager::Find(SkinModelTypeEnum type) {
    const ModelSkinReference* reference = _dictModelSkinReference.Find(type);
    if (!reference)
        Log::Warning("[WardrobeModelRendererManager] Unable to find ModelSkinReference of '{}'", EnumName(type));
    return reference;
}

Ref<PlayerSkinApplier> WardrobeModelRendererManager::GetModelSkinApplier(SkinModelTypeEnum type) {
    const ModelSkinReference* reference = Find(type);
    return reference ? reference->_uiWardrobeSkinApplier : nullptr;
}

void WardrobeModelRendererManager::SetActiveModelSkin(SkinModelTypeEnum type, bool active) {
    const ModelSkinReference* reference = Find(type);
    if (reference && reference->_uiWardrobeSkinApplier) reference->_uiWardrobeSkinApplier->Object()->SetActive(active);
}

void WardrobeModelRendererManager::SetActiveAllModelSkin(bool active) {
    for (const auto& [type, reference] : _dictModelSkinReference) {
        if (reference._uiWardrobeSkinApplier) reference._uiWardrobeSkinApplier->Object()->SetActive(active);
    }
}

void WardrobeModelRendererManager::RebindAnimator(SkinModelTypeEnum type) {
    // Reads the map directly rather than through Find, so a type with no figure is passed over
    // without a warning.
    const ModelSkinReference* reference = _dictModelSkinReference.Find(type);
    if (reference && reference->_animator) reference->_animator->Rebind();
}

void WardrobeModelRendererManager::SetTriggerAnimator(SkinModelTypeEnum type, std::string_view triggerID) {
    const ModelSkinReference* reference = _dictModelSkinReference.Find(type);
    if (!reference || !reference->_animator) return;
    const int low = static_cast<int>(_randomShowClothes.x);
    const int high = static_cast<int>(_randomShowClothes.y);
    // The field counts both of its ends, hence the added 1: the default range of 0 to 2 becomes
    // Int(0, 3), which can give 0, 1 or 2. The number is set before the trigger, so it is in place
    // when the animator reacts.
    reference->_animator->SetInt(SHOW_CLOTHES_FLOAT_ANIMATION_ID, emotes.Int(low, high + 1));
    reference->_animator->SetTrigger(triggerID);
}

void WardrobeModelRendererManager::RotateModelPreview(float degrees) {
    // The turn is multiplied onto the present rotation, so calls add up: 30 and then 15 degrees
    // leave the pivot at 45 until ResetRotationModelPreview.
    if (_uiWardroveModelPivot)
        _uiWardroveModelPivot->SetLocalRotation(_uiWardroveModelPivot->LocalRotation() * AngleAxis(degrees, kUp));
}

void WardrobeModelRendererManager::ResetRotationModelPreview() {
    if (_uiWardroveModelPivot) _uiWardroveModelPivot->SetLocalRotation(kNoRotation);
}

}  // namespace pundo
