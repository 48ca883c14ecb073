/*
 * Registers the pack's two fields under their names; a pack must name its ingredient, while
 * stockCount may stay 0.
 */
#include "game/kitchen/station/IngredientStock.h"

#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void IngredientStock::Describe(Type<IngredientStock>& type) {
    type.Field("ingredient", &IngredientStock::ingredient).Required();
    type.Field("stockCount", &IngredientStock::stockCount);
}

}  // namespace pundo
