#pragma once

#include "engine/scene/Component.h"
#include "game/framework/utility/Flags.h"

namespace pundo {

// The kinds of product, which combine as bits.
enum class ProductTag { None = 0, Drink = 1, Crips = 2 };
using ProductTags = Flags<ProductTag>;

// Whether `check` names something, and all of it is in `target`.
constexpr bool HasTag(ProductTags target, ProductTags check) {
    return check.bits != 0 && (target.bits & check.bits) == check.bits;
}

// On an item's template: the shelves that take it.
class ProductItemTag : public Component {
public:
    static void Describe(Type<ProductItemTag>& type);

    ProductTags _productTag;
};

}  // namespace pundo
