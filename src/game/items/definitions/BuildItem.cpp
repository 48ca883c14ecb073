/*
 * Serves a placeable item's picture, template and build-mode preview from the paths in its data.
 * Describe ties the data's names to the fields, and the accessors turn the stored paths into
 * objects through Resources when they are called. An empty path means that the item has no such
 * object and gives null without a load.
 */
#include "game/items/definitions/BuildItem.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/scene/SceneObject.h"

namespace pundo {

void BuildItem::Describe(Type<BuildItem>& type) {
    type.Base<ItemData>();
    // The underscore belongs to the field alone: the data says isKinematicOnPlace.
    // IsKinematicOnPlace() also answers true for wall and ceiling objects, whatever is set here.
    type.Field("isKinematicOnPlace", &BuildItem::_isKinematicOnPlace);
    type.Field("specialItemSpriteType", &BuildItem::specialItemSpriteType);
    type.Field("prefabPath", &BuildItem::prefabPath);
    type.Field("ghostCachePath", &BuildItem::_ghostCachePath);
    type.Field("itemNameTextColor", &BuildItem::itemNameTextColor);
    type.Field("dontSaveObject", &BuildItem::dontSaveObject);
    type.Field("needHoldToPickup", &BuildItem::needHoldToPickup);
    type.Field("onlyPickupPlaceWhenLaundryClosed", &BuildItem::onlyPickupPlaceWhenLaundryClosed);
    type.Field("isNotDestroyable", &BuildItem::isNotDestroyable);
    type.Field("isNotSellable", &BuildItem::isNotSellable);
    type.Field("cantBePlaced", &BuildItem::cantBePlaced);
    type.Field("cantBeThrown", &BuildItem::cantBeThrown);
    type.Field("cantSwapToOtherHotbarSlot", &BuildItem::cantSwapToOtherHotbarSlot);
    type.Field("notPlaceableOnTable", &BuildItem::notPlaceableOnTable);
    type.Field("isWallObject", &BuildItem::isWallObject);
    type.Field("isCeilingObject", &BuildItem::isCeilingObject);
    type.Field("ratingIncrease", &BuildItem::ratingIncrease);
    type.Field("deliveryCrateSize", &BuildItem::deliveryCrateSize);
    type.Field("deliveryCrateType", &BuildItem::deliveryCrateType);
    type.Field("movementSpeedModifier", &BuildItem::movementSpeedModifier);
    type.Field("howToGetSpritePath", &BuildItem::howToGetSpritePath);
}

Sprite BuildItem::ItemSprite() const {
    // The item's own icon wins. With neither icon nor template path the empty icon is returned, so
    // no sprite is built from a bare "model:".
    return itemSpritePath || prefabPath.empty() ? itemSpritePath : Sprite("model:" + prefabPath);
}

Ref<SceneObject> BuildItem::Prefab() const {
    return prefabPath.empty() ? nullptr : Resources::Load<SceneObject>(prefabPath);
}

Ref<SceneObject> BuildItem::ghostCache() const {
    return _ghostCachePath.empty() ? nullptr : Resources::Load<SceneObject>(_ghostCachePath);
}

// Only the template decides the result: an empty itemID is logged as a warning and can still
// return true. The check asks Resources for the template.
bool BuildItem::isValid() const {
    if (itemID.empty()) Log::Warning("Build Item name is null");
    if (Prefab()) return true;
    Log::Error("item: {} has null Prefab!", Name());
    return false;
}

}  // namespace pundo
