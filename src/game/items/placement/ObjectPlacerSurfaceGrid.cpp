/*
 * Offers the fixed spots of a surface and finds the one nearest to a point.
 */
#include "game/items/placement/ObjectPlacerSurfaceGrid.h"

#include "engine/data/Type.h"

namespace pundo {

void ObjectPlacerSurfaceGrid::Describe(Type<ObjectPlacerSurfaceGrid>& type) {
    type.Field("gridPos", &ObjectPlacerSurfaceGrid::gridPos);
    type.Field("forceRotationSameAsGridPos", &ObjectPlacerSurfaceGrid::forceRotationSameAsGridPos);
}

Ref<SceneObject> ObjectPlacerSurfaceGrid::NearestSpot(Vec3 point) const {
    // Taking the minimum of an empty range is undefined, so a surface without spots has to leave
    // here.
    if (gridPos.empty()) return {};
    return std::ranges::min(gridPos, {},
                            [&](const Ref<SceneObject>& spot) { return Distance(spot->Position(), point); });
}

}  // namespace pundo
