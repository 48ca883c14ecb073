#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class SceneObject;

// What shelf rows and stock boxes do with the items that they show. Such an item has no physics and cannot be picked
// up.
struct DisplayedItem {
    static constexpr float ITEMTWEENDUR = 0.3f;  // seconds of a hop between a box and a row

    static void Place(Ref<SceneObject> item, Ref<SceneObject> root, Vec3 cell, Vec3 eulerAngles);
    // False, with the item untouched, when the player's hands cannot take it now.
    static bool HandToPlayer(Ref<SceneObject> item);
    // Leaves its root at once, so that the root's children stay the items on show.
    static void Remove(Ref<SceneObject> item);
};

}  // namespace pundo
