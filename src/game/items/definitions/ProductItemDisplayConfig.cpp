/*
 * Lets an item's template state in data which item is displayed and at what position and rotation,
 * both zero unless given.
 */
#include "game/items/definitions/ProductItemDisplayConfig.h"

#include "game/items/definitions/BuildItem.h"

namespace pundo {

void ProductItemDisplayConfig::Describe(Type<ProductItemDisplayConfig>& type) {
    type.Field("displayItem", &ProductItemDisplayConfig::displayItem);
    type.Field("displayPosition", &ProductItemDisplayConfig::displayPosition);
    type.Field("displayRotation", &ProductItemDisplayConfig::displayRotation);
}

}  // namespace pundo
