/*
 * Turns item ids into models on a character and keeps a record of each slot. Ids are looked up in
 * the DataManager, EquipSkin clears the slots that conflict, PutOn creates and places the model,
 * and the holder remembers what to undo. Colour, layer and blend shape changes then go to the
 * models now worn. Body meshes are switched along with the clothes: hidden when an item goes on,
 * shown when it comes off.
 */
#include "game/customisation/skins/PlayerSkinApplier.h"

#include "engine/render/Model.h"
#include "game/items/DataManager.h"

namespace pundo {
namespace {

constexpr PlayerSkinItemType kParts[] = {PlayerSkinItemType::Head, PlayerSkinItemType::Torso, PlayerSkinItemType::Legs};

}  // namespace

void PlayerSkinApplier::PlayerBodyMeshContainer::Describe(Type<PlayerBodyMeshContainer>& type) {
    type.Field("meshHideType", &PlayerBodyMeshContainer::meshHideType);
    type.Field("meshObject", &PlayerBodyMeshContainer::meshObject);
}

void PlayerSkinApplier::Describe(Type<PlayerSkinApplier>& type) {
    type.Field("skinModelParent", &PlayerSkinApplier::skinModelParent);
    type.Field("modelSkinnedMesh", &PlayerSkinApplier::modelSkinnedMesh);
    type.Field("listMeshHide", &PlayerSkinApplier::listMeshHide);
    type.Field("bodySkins", &PlayerSkinApplier::bodySkins);
    type.Field("_fpsHandSkins", &PlayerSkinApplier::_fpsHandSkins);
}

void PlayerSkinApplier::InstantiateEquippedSkin(SkinModelTypeEnum skinModelType, const std::string& skinColor,
                                                const std::vector<std::string>& equippedSkins) {
    const Ref<DataManager> registry = DataManager::Instance();
    for (const std::string& id : equippedSkins) {
        // Ids go on in list order, so a later one wins: a costume after a head piece takes the
        // head piece off, and a head piece after a costume takes the costume off.
        if (const auto skin = registry->GetSkinData(skinModelType, id)) EquipSkin(skin);
    }
    // The colour follows the clothes so that it reaches the models just created, and the cache is
    // rebuilt last because it lists their objects. EquipSkin and UnEquipSkin do not rebuild it
    // themselves.
    if (const auto color = registry->GetSkinColorData(skinModelType, skinColor)) ApplySkinColor(color);
    RefreshCache();
}

Ref<PlayerSkinModelPrefab> PlayerSkinApplier::EquipSkin(Ref<PlayerSkinItem> skin) {
    // What is worn comes off before the new item hides anything. UnEquipSkin shows body meshes
    // again, so running it after the hiding below could bring back a mesh that the new item
    // covers.
    UnEquipSkin(skin->skinItemType);
    if (skin->skinItemType == PlayerSkinItemType::CostumeSet) {
        for (const PlayerSkinItemType part : kParts) UnEquipSkin(part);
    } else {
        UnEquipSkin(PlayerSkinItemType::CostumeSet);
    }

    const Ref<PlayerSkinModelPrefab> model = skin->modelData ? PutOn(*skin->modelData) : nullptr;
    // The slot is recorded even without a model, so that UnEquipSkin can later show the body
    // meshes this item hid.
    equippedSkinList.at(static_cast<int>(skin->skinItemType)) = {model, skin->meshHide, skin};
    ShowHideCharacterMesh(skin->meshHide, false);
    return model;
}

Ref<PlayerSkinModelPrefab> PlayerSkinApplier::PutOn(const PlayerSkinModelData& modelData) {
    const Ref<PlayerSkinModelPrefab> source = modelData.Model();
    if (!source) {
        Log::Error("{}: there is no skin model '{}'", Path(), modelData.modelPath);
        return nullptr;
    }
    const Ref<PlayerSkinModelPrefab> model = Instantiate(source, skinModelParent);
    const Ref<SceneObject> object = model->Object();
    // The offset is added to the position the new object already has, while rotation and scale
    // replace its own.
    object->SetLocalPose(object->LocalPosition() + modelData.offsetPos, FromEuler(modelData.rotation));
    object->SetLocalScale(modelData.scale);
    model->SetTargetMeshRenderer(modelSkinnedMesh);
    // ApplySkinMaterial reaches only models already in a slot, and this one is not there yet, so
    // it takes the current colour here. Before a colour is chosen it keeps its own material.
    if (equippedSkinColor) model->ApplySkinMat(equippedSkinColor->skinMat);
    return model;
}

void PlayerSkinApplier::UnEquipSkin(PlayerSkinItemType skinType, Ref<PlayerSkinItem> defaultSkin) {
    // The slot is emptied before anything else, and what it held is worked on as a local copy.
    // EquipSkin at the end calls back into this method, but without a default, so the recursion
    // stops there.
    const PlayerSkinMeshHolder worn = std::exchange(equippedSkinList.at(static_cast<int>(skinType)), {});
    if (worn.meshGameobject) {
        // Hidden as well, or it would be drawn once more inside what replaces it.
        worn.meshGameobject->SetActive(false);
        Destroy(worn.meshGameobject->Object());
    }
    // This asks for the item and not the model, since an item without a model can hide body meshes
    // as well.
    if (worn.skinItemData) ShowHideCharacterMesh(worn.meshHideType, true);
    if (defaultSkin) EquipSkin(defaultSkin);
}

void PlayerSkinApplier::DestroyAllSkinModel() {
    for (const PlayerSkinItemType part : kParts) UnEquipSkin(part);
    UnEquipSkin(PlayerSkinItemType::CostumeSet);
}

const PlayerSkinApplier::PlayerSkinMeshHolder& PlayerSkinApplier::Holder(PlayerSkinItemType slot) const {
    return equippedSkinList.at(static_cast<int>(slot));
}

std::vector<Ref<PlayerSkinModelPrefab>> PlayerSkinApplier::Models() const {
    std::vector<Ref<PlayerSkinModelPrefab>> models;
    for (const PlayerSkinMeshHolder& holder : equippedSkinList) {
        if (holder.meshGameobject) models.push_back(holder.meshGameobject);
    }
    return models;
}

// The item must not be empty. Storing it is what lets PutOn colour clothes that are put on later.
void PlayerSkinApplier::ApplySkinColor(Ref<PlayerSkinColorItem> skinColorItem) {
    ApplySkinMaterial(skinColorItem->skinMat);
    equippedSkinColor = skinColorItem;
}

// Used alone, this does not change the remembered colour, so the next model put on still gets the
// material of equippedSkinColor.
void PlayerSkinApplier::ApplySkinMaterial(const Material& mat) {
    for (const auto& model : Models()) model->ApplySkinMat(mat);
    for (const SkinMeshRendererIndex& slot : bodySkins) slot.SetMaterial(mat);
    for (const SkinMeshRendererIndex& slot : _fpsHandSkins) slot.SetMaterial(mat);
}

void PlayerSkinApplier::ShowHideCharacterMesh(BodyParts bodyType, bool active) {
    for (const PlayerBodyMeshContainer& container : listMeshHide) {
        // An object is switched only when the given parts include all of its own. One that shows
        // Head and Face has bits 3: against Head alone, 3 & ~1 leaves 2 and it stays as it is;
        // against Head, Face and Torso, 3 & ~7 leaves 0 and it is switched. An object with no
        // parts set gives 0 every time, so each call switches it.
        const bool isCovered = (container.meshHideType.bits & ~bodyType.bits) == 0;
        if (container.meshObject && isCovered) container.meshObject->SetActive(active);
    }
}

void PlayerSkinApplier::SetBlendShape(int idx, float value) {
    for (const auto& model : Models()) model->SetBlendShape(idx, value);
}

std::vector<Ref<SceneObject>> PlayerSkinApplier::GetAllEquippedSkinMeshTransform() const {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& model : Models()) {
        for (const auto& follower : model->listMesh) {
            if (follower) objects.push_back(follower->Object());
        }
    }
    return objects;
}

void PlayerSkinApplier::SetLayerEquippedSkin(int layer) {
    for (const Ref<SceneObject>& object : GetAllEquippedSkinMeshTransform()) object->SetLayer(layer);
}

void PlayerSkinApplier::MatchParentLayer() {
    if (skinModelParent) SetLayerEquippedSkin(skinModelParent->Layer());
}

void PlayerSkinApplier::FPSHandsAction(const Callback<const SkinMeshRendererIndex&>& action) const {
    for (const SkinMeshRendererIndex& slot : _fpsHandSkins) action(slot);
}

void TerukSkinApplier::Describe(Type<TerukSkinApplier>& type) {
    type.Base<PlayerSkinApplier>();
    type.Operation("SetExpression", &TerukSkinApplier::SetExpression);
}

void TerukSkinApplier::SetExpression(int expression) {
    for (const auto& model : Models()) {
        // Models of the plain type have no faces and are passed over. With kNoExpression, -1, no
        // index matches and the faces are all switched off.
        if (const auto expressive = model.As<TerukSkinModelPrefab>()) expressive->SetExpression(expression);
    }
}

}  // namespace pundo
