#pragma once

#include <optional>

#include "engine/animation/CameraView.h"
#include "engine/data/Type.h"

namespace pundo {

class SceneObject;
class VirtualCamera;

// One camera shot of a timeline: a virtual camera, or a move between points given in the timeline object's space.
struct TimelineShot {
    static void Describe(Type<TimelineShot>& type);

    // Progress runs from 0 to 1 over the shot.
    CameraView View(const SceneObject& space, float progress) const;

    Ref<VirtualCamera> camera;
    Vec3 at{0};
    std::optional<Vec3> to;
    Vec3 look{0};
    std::optional<Vec3> lookTo;
    Ref<SceneObject> watch;  // with it, `look` is an offset from this object
    float fieldOfView = 45;  // degrees
    float blend = 0;         // seconds from the shot before
};

}  // namespace pundo
