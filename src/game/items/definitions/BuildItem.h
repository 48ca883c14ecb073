#pragma once

#include "game/items/definitions/ItemData.h"

namespace pundo {

class SceneObject;

enum class SpecialItemSpriteTypeEnum { None, StockBox, IndividualComic, GradedComic, StockBroth, PundoOrder };
enum class CrateSizeCategory { Small, Medium, Large };
enum class CrateType { NonCrate, NormalCrate, MatureCrate, MerchCrate, SpecialCrate, LootBoxCrate };

// An item that exists in the world: it can be held, placed and thrown.
class BuildItem : public ItemData {
public:
    static void Describe(Type<BuildItem>& type);

    // Without an icon of its own, a picture of its template.
    Sprite ItemSprite() const override;
    // Empty when there is no such template.
    Ref<SceneObject> Prefab() const;
    // A preview of its own for build mode. Without one, the preview is made from the template's models.
    Ref<SceneObject> ghostCache() const;
    // It has a template; if not, that is logged.
    bool isValid() const;
    bool IsKinematicOnPlace() const { return _isKinematicOnPlace || isWallObject || isCeilingObject; }

    SpecialItemSpriteTypeEnum specialItemSpriteType = SpecialItemSpriteTypeEnum::None;
    std::string prefabPath;
    std::string _ghostCachePath;
    Color itemNameTextColor{1, 1, 1, 200 / 255.0f};
    bool _isKinematicOnPlace = true;
    bool dontSaveObject = false;
    bool needHoldToPickup = false;  // once it is placed
    bool onlyPickupPlaceWhenLaundryClosed = false;
    bool isNotDestroyable = false;
    bool isNotSellable = false;
    bool cantBePlaced = false;
    bool cantBeThrown = false;
    bool cantSwapToOtherHotbarSlot = false;
    bool notPlaceableOnTable = false;
    bool isWallObject = false;
    bool isCeilingObject = false;
    float ratingIncrease = 0;  // rating experience while it stands in the world
    CrateSizeCategory deliveryCrateSize = CrateSizeCategory::Small;
    CrateType deliveryCrateType = CrateType::NonCrate;
    float movementSpeedModifier = 0;  // percent more speed while it is in the hand; below 0 slows
    Sprite howToGetSpritePath;
};

}  // namespace pundo
