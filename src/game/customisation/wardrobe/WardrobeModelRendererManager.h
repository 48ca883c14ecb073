#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/customisation/skins/SkinModelTypeEnum.h"
#include "game/framework/Singleton.h"

namespace pundo {

class Animator;
class Camera;
class PlayerSkinApplier;

// One dressed figure of the wardrobe's stage.
struct ModelSkinReference {
    static void Describe(Type<ModelSkinReference>& type);

    SkinModelTypeEnum _skinModelType = SkinModelTypeEnum::Player;
    Ref<PlayerSkinApplier> _uiWardrobeSkinApplier;
    Ref<Animator> _animator;
};

// The stage out of sight on which the wardrobe shows the figure that is being dressed, one figure for each kind.
class WardrobeModelRendererManager : public Singleton<WardrobeModelRendererManager> {
public:
    static constexpr std::string_view SHOW_CLOTHES_FLOAT_ANIMATION_ID = "Emote";

    static void Describe(Type<WardrobeModelRendererManager>& type);

    // The stage, shown only while the wardrobe is open.
    void SetActiveStage(bool active);
    Ref<Camera> PreviewCamera() const { return _previewCamera; }
    Ref<SceneObject> UIWardrobePreview() const { return _uiWardrobePreview; }
    Ref<SceneObject> UIWardrobeModelPivot() const { return _uiWardroveModelPivot; }
    Ref<PlayerSkinApplier> GetModelSkinApplier(SkinModelTypeEnum type);
    void SetActiveModelSkin(SkinModelTypeEnum type, bool active);
    void SetActiveAllModelSkin(bool active);
    void RebindAnimator(SkinModelTypeEnum type);
    // Sets the "Emote" float to a random whole number of the range first.
    void SetTriggerAnimator(SkinModelTypeEnum type, std::string_view triggerID);
    void RotateModelPreview(float degrees);
    void ResetRotationModelPreview();

private:
    void InitializeAwake() override;
    const ModelSkinReference* Find(SkinModelTypeEnum type);

    Ref<SceneObject> _uiWardrobePreview;
    Ref<SceneObject> _uiWardroveModelPivot;
    Ref<Camera> _previewCamera;
    std::vector<ModelSkinReference> _listModelSkinReference;
    OrderedMap<SkinModelTypeEnum, ModelSkinReference> _dictModelSkinReference;
    Vec2 _randomShowClothes{0, 2};  // whole numbers, both ends included
    RandomStream emotes{31};        // a look only, so it leaves the game's draws alone
};

}  // namespace pundo
