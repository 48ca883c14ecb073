#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Layers.h"

namespace pundo {

// The resource "Settings/Navigation".
class NavigationSettings : public Asset {
public:
    static void Describe(Type<NavigationSettings>& type);

    LayerMask layers = LayerMask::Only(0);  // whose colliders are baked
};

}  // namespace pundo
