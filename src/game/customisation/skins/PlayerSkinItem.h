#pragma once

#include <optional>
#include <string>

#include "engine/data/Asset.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "game/customisation/skins/SkinModelTypeEnum.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/utility/Flags.h"
#include "game/items/definitions/ItemData.h"

namespace pundo {

class PlayerSkinModelPrefab;

// A wardrobe slot. A costume set replaces the other three.
enum class PlayerSkinItemType { Head, Torso, Legs, CostumeSet };

// The parts of a character's own body that an item can cover.
enum class CharacterBodyMeshEnum { Head = 1, Face = 2, Torso = 4, Legs = 8, Foot = 16 };
using BodyParts = Flags<CharacterBodyMeshEnum>;

// The model of a skin item, and how it is placed on a character.
struct PlayerSkinModelData {
    static void Describe(Type<PlayerSkinModelData>& type);

    // Empty when the path names no such template.
    Ref<PlayerSkinModelPrefab> Model() const;

    std::string modelPath;
    Vec3 offsetPos{0};
    Vec3 rotation{0};  // degrees
    Vec3 scale{1};
};

// What everything in the wardrobe has.
class PlayerSkinItemData : public Asset {
public:
    static void Describe(Type<PlayerSkinItemData>& type);

    std::string itemId;  // the asset's name unless given
    std::string NameID;
    bool defaultUnlocked = false;
    bool IsHidden = false;     // not listed in the wardrobe
    std::string UnlockInfoID;  // tells the player how to get it
    RarityEnum Rarity{};
    SkinModelTypeEnum SkinModelType = SkinModelTypeEnum::Player;

private:
    void OnLoaded() override;
};

// Something to wear.
class PlayerSkinItem : public PlayerSkinItemData {
public:
    static void Describe(Type<PlayerSkinItem>& type);

    bool IsPlayerSkin() const { return SkinModelType == SkinModelTypeEnum::Player; }
    bool IsNPCSkin() const { return !IsPlayerSkin(); }

    Sprite iconSprite;
    PlayerSkinItemType skinItemType = PlayerSkinItemType::Head;
    std::optional<PlayerSkinModelData> modelData;  // without one it fills its slot and shows nothing
    BodyParts meshHide;
    ItemPrice _itemPrice;
};

// A skin colour.
class PlayerSkinColorItem : public PlayerSkinItemData {
public:
    static void Describe(Type<PlayerSkinColorItem>& type);

    Material skinMat;
    Color iconColor;
};

}  // namespace pundo
