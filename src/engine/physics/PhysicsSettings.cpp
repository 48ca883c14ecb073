/*
 * Turns the authored settings, or the defaults when none load, into the gravity and the layer
 * table that the physics consults. Every layer starts out meeting all, and entries only take away
 * from that.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/data/Resources.h"

namespace pundo {

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("meets", &PhysicsSettings::meets);
}

PhysicsRules::PhysicsRules() {
    const PhysicsSettings defaults;
    const Ref<PhysicsSettings> authored = Resources::Load<PhysicsSettings>("Settings/Physics");
    const PhysicsSettings& settings = authored ? *authored : defaults;
    gravity = settings.gravity;
    meets.fill(LayerMask::All());
    for (const auto& [name, allowed] : settings.meets) {
        const int layer = Layers::Index(name);
        meets[layer] = meets[layer] & allowed;
        for (int other = 0; other < Layers::kCount; ++other) {
            // Clears the opposite entry too, so Meet answers alike in either order.
            if (!allowed.Has(other)) meets[other] = meets[other] & ~LayerMask::Only(layer);
        }
    }
}

}  // namespace pundo
