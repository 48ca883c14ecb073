#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Circles a target for recording trailers: the arrow keys turn and zoom, and P and L raise and lower.
class CameraOrbitalForTrailer : public Component {
public:
    static void Describe(Type<CameraOrbitalForTrailer>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> target;
    float orbitSpeed = 90;  // degrees a second
    float zoomSpeed = 5;    // metres a second
    float minDistance = 2;
    float maxDistance = 10;
    float heightSpeed = 3;
    float minHeight = -2;
    float maxHeight = 5;
    float yaw = 0;
    float distance = 0;
    float height = 0;
};

}  // namespace pundo
