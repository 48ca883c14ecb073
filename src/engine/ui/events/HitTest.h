#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class Camera;
class SceneObject;
class WorldCanvas;

// The topmost UI object that catches a pointer there: on the screen, else on the nearest canvas in the world.
Ref<SceneObject> UiObjectAt(Vec2 screenPoint);
// The object of the first solid collider, or of a trigger that listens, seen there while the cursor is free.
Ref<SceneObject> ColliderObjectAt(Vec2 screenPoint);
// Whether a canvas in the world is near enough to be operated.
bool IsWithinReach(const WorldCanvas& canvas, const Camera& camera);

}  // namespace pundo
