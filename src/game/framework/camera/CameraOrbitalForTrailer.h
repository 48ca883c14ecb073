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
    float orbitSpeed = 90;   // degrees a second
    float zoomSpeed = 5;     // metres a second
    float minDistance = 2;   // metres
    float maxDistance = 10;  // metres
    float heightSpeed = 3;   // metres a second
    float minHeight = -2;    // metres
    float maxHeight = 5;     // metres
    float yaw = 0;           // degrees
    float distance = 0;      // metres
    float height = 0;        // metres
};

}  // namespace pundo
