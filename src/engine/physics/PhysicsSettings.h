#pragma once

#include <array>

#include "engine/core/Lists.h"
#include "engine/data/Asset.h"
#include "engine/scene/Layers.h"

namespace pundo {

// The resource "Settings/Physics".
class PhysicsSettings : public Asset {
public:
    static void Describe(Type<PhysicsSettings>& type);

    Vec3 gravity{0, -9.81f, 0};
    OrderedMap<std::string, LayerMask> meets;  // by layer name; a layer that is left out allows all
};

// The settings in the form that the physics consults. Without the resource, all layers meet.
struct PhysicsRules {
    PhysicsRules();

    bool Meet(int firstLayer, int secondLayer) const { return meets.at(firstLayer).Has(secondLayer); }

    Vec3 gravity;
    std::array<LayerMask, Layers::kCount> meets;
};

}  // namespace pundo
