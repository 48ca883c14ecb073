#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;

// On an item's template: the item and the pose in which it is put on display.
class ProductItemDisplayConfig : public Component {
public:
    static void Describe(Type<ProductItemDisplayConfig>& type);

    Ref<BuildItem> displayItem;
    Vec3 displayPosition{0};
    Vec3 displayRotation{0};
};

}  // namespace pundo
