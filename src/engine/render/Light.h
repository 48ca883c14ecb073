#pragma once

#include "engine/scene/Component.h"

namespace pundo {

enum class LightKind { Point, Spot, Directional };

// A lamp, or the sun or moon. Directional and spot lights shine along the object's forward axis. No light casts
// shadows.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    Color color{1, 0.82f, 0.55f};
    float intensity = 1;
    LightKind kind = LightKind::Point;
    float range = 7;       // metres
    float spotAngle = 70;  // degrees, across the whole cone

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pundo
