#pragma once

#include "engine/core/Ref.h"

namespace pundo {

class SceneObject;

// What the player has in the selected hand slot; empty for a bare hand, and in a scene without the player.
Ref<SceneObject> HeldObject();

}  // namespace pundo
