/*
 * Tests whether furniture stands on a permitted floor by casting a ray down to the map and
 * comparing the area's flags.
 */
#include "game/items/furnishing/BaseFurniture.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace pundo {
namespace {

constexpr float kAreaRayLength = 2.5f;  // metres, from 1 above the furniture's origin

}  // namespace

void BaseFurniture::Describe(Type<BaseFurniture>& type) {
    type.Field("furnitureArea", &BaseFurniture::furnitureArea);
    type.Field("furnitureType", &BaseFurniture::furnitureType);
    type.Field("canBePlacedUI", &BaseFurniture::canBePlacedUI);
    type.Operation("OnFurniturePlace", [](BaseFurniture& furniture) { furniture.OnFurniturePlace(); });
    type.Operation("OnFurniturePickedUp", [](BaseFurniture& furniture) { furniture.OnFurniturePickedUp(); });
}

bool BaseFurniture::IsFurnitureInsideArea() {
    // The ray starts 1 above the origin but follows the furniture's own down direction. Upright,
    // it reaches 1.5 metres below the origin.
    const Ray down{Position() + kUp, -Object()->Up()};
    const RayHit floor = Physics::Raycast(down, kAreaRayLength, LayerMask::Of({"MapOnly"}));
    const Ref<EntityEnumFlag> area = floor ? floor.object->Get<EntityEnumFlag>() : nullptr;
    // All required bits must be present, and extra ones do no harm: an area of 0110 satisfies a
    // need for 0010, but not for 0011. No floor, or a floor without flags, counts as outside.
    const bool inside = area && (area->_entityEnum.bits & furnitureArea.bits) == furnitureArea.bits;
    if (canBePlacedUI) canBePlacedUI->SetActive(!inside);
    return inside;
}

}  // namespace pundo
