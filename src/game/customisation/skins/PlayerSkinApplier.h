#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/customisation/skins/PlayerSkinItem.h"
#include "game/customisation/skins/PlayerSkinModelPrefab.h"

namespace pundo {

// Dresses one character: puts the models of its clothes on its joints and hides what they cover.
class PlayerSkinApplier : public Component {
public:
    // An object that shows parts of the character's own body.
    struct PlayerBodyMeshContainer {
        static void Describe(Type<PlayerBodyMeshContainer>& type);

        BodyParts meshHideType;
        Ref<SceneObject> meshObject;
    };

    // What is in one wardrobe slot.
    struct PlayerSkinMeshHolder {
        Ref<PlayerSkinModelPrefab> meshGameobject;
        BodyParts meshHideType;
        Ref<PlayerSkinItem> skinItemData;
    };

    static void Describe(Type<PlayerSkinApplier>& type);

    // Slots that no id touches keep their models, and an empty colour id keeps the colour. Unknown ids are skipped.
    virtual void InstantiateEquippedSkin(SkinModelTypeEnum skinModelType, const std::string& skinColor,
                                         const std::vector<std::string>& equippedSkins);
    // Empty for an item without a model.
    Ref<PlayerSkinModelPrefab> EquipSkin(Ref<PlayerSkinItem> skin);
    void UnEquipSkin(PlayerSkinItemType skinType, Ref<PlayerSkinItem> defaultSkin = {});
    void DestroyAllSkinModel();
    const PlayerSkinMeshHolder& Holder(PlayerSkinItemType slot) const;

    void ApplySkinColor(Ref<PlayerSkinColorItem> skinColorItem);
    void ApplySkinMaterial(const Material& mat);
    Ref<PlayerSkinColorItem> EquippedSkinColor() const { return equippedSkinColor; }
    // Switches the body objects that show nothing but these parts.
    void ShowHideCharacterMesh(BodyParts bodyType, bool active);
    void SetBlendShape(int idx, float value);

    std::vector<Ref<SceneObject>> GetAllEquippedSkinMeshTransform() const;
    void RefreshCache() { equippedSkinMeshTransformList = GetAllEquippedSkinMeshTransform(); }
    const std::vector<Ref<SceneObject>>& EquippedSkinMeshTransformList() const { return equippedSkinMeshTransformList; }
    void SetLayerEquippedSkin(int layer);
    // Puts the clothes on the layer of their parent, if there is one.
    void MatchParentLayer();
    void FPSHandsAction(const Callback<const SkinMeshRendererIndex&>& action) const;

    Ref<SceneObject> skinModelParent;
    std::vector<SkinMeshRendererIndex> _fpsHandSkins;

protected:
    std::vector<Ref<PlayerSkinModelPrefab>> Models() const;

private:
    Ref<PlayerSkinModelPrefab> PutOn(const PlayerSkinModelData& modelData);

    Ref<Model> modelSkinnedMesh;
    std::vector<PlayerBodyMeshContainer> listMeshHide;
    std::vector<SkinMeshRendererIndex> bodySkins;          // the slots of the body itself that show skin
    std::array<PlayerSkinMeshHolder, 4> equippedSkinList;  // by the value of PlayerSkinItemType
    std::vector<Ref<SceneObject>> equippedSkinMeshTransformList;
    Ref<PlayerSkinColorItem> equippedSkinColor;
};

// Dresses the drinks seller, whose clothes come with facial expressions.
class TerukSkinApplier : public PlayerSkinApplier {
public:
    static constexpr int kNoExpression = -1;  // no expression index

    static void Describe(Type<TerukSkinApplier>& type);
    void SetExpression(int expression);
};

}  // namespace pundo
