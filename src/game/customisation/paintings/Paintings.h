#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/customisation/paintings/PaintingPictureManager.h"
#include "game/framework/ItemPrice.h"
#include "game/items/definitions/ItemDropChances.h"
#include "game/items/inventory/IItemProperties.h"

namespace pundo {

class AudioSource;
class Image;
class Model;
class NPCAnimatorControllerScript;
class ParticleEmitter;
class TriggerEventBaseClass;
class UIMinigameRewardCanvas;

// A painting item: which picture of its collection it shows travels with it as the picture's index.
class PaintingScript : public Component, public IItemProperties {
public:
    static void Describe(Type<PaintingScript>& type);

    std::string GetItemProperties() const override { return std::to_string(paintingIdx); }
    // A text that is no whole number gives the first picture; an index outside the collection shows none.
    void SetItemProperties(const std::string& properties) override;
    void SetPaintingSprite();
    void CheckForPaintingProperties();
    void ReleaseAddressed();

    PaintingTypeEnum PaintingType() const { return paintingType; }
    int PaintingIdx() const { return paintingIdx; }
    bool HasPicture() const { return cachedSprite.has_value(); }

private:
    void OnDestroy() override { ReleaseAddressed(); }

    PaintingTypeEnum paintingType = PaintingTypeEnum::Basic;
    int paintingIdx = 0;  // index into the paintings of its type
    Ref<Image> imageSprite;
    int matIdx = 0;  // index of the material slot
    std::optional<Sprite> sprite;
    int asyncHandler = 0;  // a handle of the picture's load
    std::optional<Sprite> cachedSprite;
    bool _isListenerSubscribed = false;
};

// The fan-art painter: paid, paints for a second and leaves a painting with a random picture beside the easel.
class NPCFanArt : public Component {
public:
    static void Describe(Type<NPCFanArt>& type);

    void Interact();
    void SpawnPainting();
    Ref<BuildItem> GetCanvas() const { return dropChances.GetRandomItem(); }
    void PlayBuySFX();

private:
    Routine Paint();

    Ref<TriggerEventBaseClass> interactTrigger;
    Ref<NPCAnimatorControllerScript> anim;
    Ref<ParticleEmitter> paintingParticle;
    Ref<AudioSource> audioSource;
    std::vector<Ref<SceneObject>> paintingSpawnPos;
    ItemPrice paintingPrice;
    ItemDropChances dropChances;
};

// Shows every picture of the collection in the carousel while the player looks at it.
class OnTriggerFanArtItemList : public Component {
public:
    static void Describe(Type<OnTriggerFanArtItemList>& type);

    void DisplayUI();
    void HideUI();

private:
    Ref<UIMinigameRewardCanvas> rewardDisplay;
};

// A surface that shows one picture by day and another by night.
class PaintingDayNightScript : public Component {
public:
    static void Describe(Type<PaintingDayNightScript>& type);

    void Apply();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Subscribe();

    Picture dayTexture;
    Picture nightTexture;
    Ref<Model> mesh;
    int matIdx = 0;  // index of the material slot
    bool subscribed = false;
};

}  // namespace pundo
