/*
 * Exposes an item's product tag to the engine's data description.
 */
#include "game/kitchen/shelves/ProductItemTag.h"

#include "engine/data/Type.h"

namespace pundo {

void ProductItemTag::Describe(Type<ProductItemTag>& type) {
    type.Field("productTag", &ProductItemTag::_productTag);
}

}  // namespace pundo
