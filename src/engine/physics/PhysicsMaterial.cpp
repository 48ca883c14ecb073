/*
 * Works out the friction and the bounce between two materials. Each side is first reduced to a
 * value and a blend, with defaults for a null material, and the two are then combined by one rule.
 * The order of the two materials makes no difference.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace pundo {
namespace {

using Blend = PhysicsMaterial::Blend;

struct Share {
    float value;
    Blend blend = Blend::Average;
};

float Combine(Share first, Share second) {
    // Relies on the order in which Blend is declared: Average against Multiply gives Multiply, so
    // 0.6 and 0.5 make 0.3.
    switch (std::max(first.blend, second.blend)) {
        case Blend::Minimum: return std::min(first.value, second.value);
        case Blend::Multiply: return first.value * second.value;
        case Blend::Maximum: return std::max(first.value, second.value);
        case Blend::Average: break;
    }
    return (first.value + second.value) / 2;
}

Share FrictionOf(const PhysicsMaterial* material) {
    return material ? Share{material->friction, material->frictionBlend} : Share{PhysicsMaterial::kDefaultFriction};
}

Share BounceOf(const PhysicsMaterial* material) {
    // No material means a bounce of 0 with Average, so against 0.8 that also averages the result
    // is 0.4.
    return material ? Share{material->bounce, material->bounceBlend} : Share{0};
}

}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction);
    type.Field("bounce", &PhysicsMaterial::bounce);
    type.Field("frictionBlend", &PhysicsMaterial::frictionBlend);
    type.Field("bounceBlend", &PhysicsMaterial::bounceBlend);
}

float PhysicsMaterial::FrictionBetween(const PhysicsMaterial* first, const PhysicsMaterial* second) {
    return Combine(FrictionOf(first), FrictionOf(second));
}

float PhysicsMaterial::BounceBetween(const PhysicsMaterial* first, const PhysicsMaterial* second) {
    return Combine(BounceOf(first), BounceOf(second));
}

}  // namespace pundo
