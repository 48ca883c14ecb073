#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Keeps walkers away from a box or an upright cylinder. While it stands still it is carved out of the walkable
// surface; while it moves, or without `carve`, agents only step round it.
class NavObstacle : public Component {
public:
    static void Describe(Type<NavObstacle>& type);

    Vec3 size{1};
    Vec3 center{0};
    float radius = 0;  // above 0 it is a cylinder, as tall as `size`
    bool carve = true;

private:
    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pundo
