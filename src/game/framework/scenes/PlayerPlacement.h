#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// Finding and moving the player, for code that also runs in scenes without one.
namespace pundo {

class SceneObject;

// The object that walks; empty in a scene without the player.
Ref<SceneObject> FindPlayerBody();

// Puts the player there, looking that way. With fixStandingHeight the feet are set on the ground below.
void PlacePlayer(Vec3 position, Vec3 eulerAngles, bool fixStandingHeight = false);
void PlacePlayer(const SceneObject& point, bool fixStandingHeight = false);
void SetPlayerScale(float scale);

}  // namespace pundo
