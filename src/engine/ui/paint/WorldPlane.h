#pragma once

#include "engine/core/Math.h"
#include "engine/ui/paint/Brush.h"

namespace pundo {

class Camera;
class SceneObject;

// Panels in the world are seldom nearer than a couple of metres, where a unit covers about a pixel; their
// corners are rounded for twice that, and their edges smoothed for a closer look.
inline constexpr Brush::Sharpness kWorldSharpness{
    .pixelsPerUnit = 1.5f, .fixedGlyphSize = 64, .cornerPixelsPerUnit = 0.75f};

// From a flat picture on an object, `unit` metres to its unit, into the world. It is turned over when the eye is
// behind it, so that writing is never mirrored.
Mat4 ReadablePlane(const SceneObject& object, Vec3 eye, float unit);
// The same, but always square to the camera.
Mat4 FacingPlane(const SceneObject& object, const Camera& camera, float unit);
// Whether the camera may see something flat that reaches `radius` metres from an object of scale 1.
bool IsPlaneSeen(const SceneObject& object, const Camera& camera, float radius, float range);

}  // namespace pundo
