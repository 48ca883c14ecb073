/*
 * Registers the fields of the wardrobe's assets under fixed names, finds the model of an item and
 * settles its id. Garments and colours take in the shared fields through Base and add their own,
 * so a field for both belongs in PlayerSkinItemData.
 */
#include "game/customisation/skins/PlayerSkinItem.h"

#include "engine/data/Resources.h"
#include "game/customisation/skins/PlayerSkinModelPrefab.h"

namespace pundo {

void PlayerSkinModelData::Describe(Type<PlayerSkinModelData>& type) {
    type.Field("modelPath", &PlayerSkinModelData::modelPath);
    type.Field("offsetPos", &PlayerSkinModelData::offsetPos);
    type.Field("rotation", &PlayerSkinModelData::rotation);
    type.Field("scale", &PlayerSkinModelData::scale);
}

// The template is asked for by path at each call and not kept in the item, so the result has to be
// tested each time, as PutOn does.
Ref<PlayerSkinModelPrefab> PlayerSkinModelData::Model() const {
    return Resources::Load<PlayerSkinModelPrefab>(modelPath);
}

void PlayerSkinItemData::Describe(Type<PlayerSkinItemData>& type) {
    type.Field("itemId", &PlayerSkinItemData::itemId);
    // The registered name and the member's name differ here, so the string must stay as it is when
    // the member is renamed.
    type.Field("_nameID", &PlayerSkinItemData::NameID).Names("text");
    type.Field("defaultUnlocked", &PlayerSkinItemData::defaultUnlocked);
    type.Field("_isHidden", &PlayerSkinItemData::IsHidden);
    type.Field("_unlockInfoID", &PlayerSkinItemData::UnlockInfoID).Names("text");
    type.Field("_rarity", &PlayerSkinItemData::Rarity);
    type.Field("_skinModelType", &PlayerSkinItemData::SkinModelType);
}

void PlayerSkinItemData::OnLoaded() {
    // An id given in the data wins. Outfits are saved by id, so renaming an asset that relies on
    // this changes its id, while saved outfits still hold the old one.
    if (itemId.empty()) itemId = Name();
}

void PlayerSkinItem::Describe(Type<PlayerSkinItem>& type) {
    type.Base<PlayerSkinItemData>();
    type.Field("iconSprite", &PlayerSkinItem::iconSprite);
    type.Field("skinItemType", &PlayerSkinItem::skinItemType);
    type.Field("modelData", &PlayerSkinItem::modelData);
    type.Field("meshHide", &PlayerSkinItem::meshHide);
    type.Field("_itemPrice", &PlayerSkinItem::_itemPrice);
}

void PlayerSkinColorItem::Describe(Type<PlayerSkinColorItem>& type) {
    type.Base<PlayerSkinItemData>();
    type.Field("skinMat", &PlayerSkinColorItem::skinMat);
    type.Field("iconColor", &PlayerSkinColorItem::iconColor);
}

}  // namespace pundo
