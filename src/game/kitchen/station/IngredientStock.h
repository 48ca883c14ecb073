#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;

// A pack that refills one of the cart's trays.
class IngredientStock : public Component {
public:
    static void Describe(Type<IngredientStock>& type);

    Ref<BuildItem> ingredient;
    int stockCount = 0;  // portions
};

}  // namespace pundo
