#pragma once

#include "engine/core/Callback.h"

namespace pundo {

class SceneObject;

// The way into and out of the short cutscene that shows the player what was just bought. Both ways lead through black.
struct PurchaseCutscene {
    static constexpr float kFade = 0.5f;  // seconds

    // The cutscene is to be started at full black. Given a skip action, the skip button shows once the picture is back.
    static void Enter(Callback<> atBlack, Callback<> skip, float fade = kFade);
    static void Leave(Callback<> atBlack, float fadeIn = kFade, float fadeOut = kFade);
    // A copy of the template, at the place if there is one.
    static Ref<SceneObject> Spawn(Ref<SceneObject> timeline, Ref<SceneObject> place);
};

}  // namespace pundo
