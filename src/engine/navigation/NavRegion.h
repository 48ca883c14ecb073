#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// A rectangle around its object, along the world's axes, in which the walkable surface is baked. Without any region
// that is the 160 metres square around the origin.
class NavRegion : public Component {
public:
    static void Describe(Type<NavRegion>& type);

    Vec2 size{20};  // metres along x and z

private:
    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pundo
