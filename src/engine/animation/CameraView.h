#pragma once

#include "engine/core/Math.h"

namespace pundo {

class Camera;

// Where a camera stands and how wide it sees.
struct CameraView {
    // Eases from one view to the other as t goes from 0 to 1.
    static CameraView Blend(const CameraView& from, const CameraView& to, float t);
    void ApplyTo(Camera& camera) const;

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // degrees, from top to bottom
    float farClip = 0;       // metres; 0 leaves the camera's own
};

}  // namespace pundo
