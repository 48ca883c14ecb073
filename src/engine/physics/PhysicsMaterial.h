#pragma once

#include "engine/data/Asset.h"

namespace pundo {

// How a collider grips and bounces.
class PhysicsMaterial : public Asset {
public:
    // How two materials' values make one. When the two disagree, the later in this list holds.
    enum class Blend { Average, Minimum, Multiply, Maximum };

    static constexpr float kDefaultFriction = 0.6f;

    static void Describe(Type<PhysicsMaterial>& type);
    // Null stands for the default material.
    static float FrictionBetween(const PhysicsMaterial* first, const PhysicsMaterial* second);
    static float BounceBetween(const PhysicsMaterial* first, const PhysicsMaterial* second);

    float friction = kDefaultFriction;
    float bounce = 0;  // 0..1: the share of its speed that a body keeps
    Blend frictionBlend = Blend::Average;
    Blend bounceBlend = Blend::Average;
};

}  // namespace pundo
