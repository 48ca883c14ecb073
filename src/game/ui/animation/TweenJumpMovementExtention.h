#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"

namespace pundo {

// How an object hops to its place. The defaults are those of an item that is put into a container.
struct LocalJump {
    float jumpPower = 0.5f;  // metres at the top of an arc
    int jumpCount = 1;       // arcs
    float duration = 0.5f;   // seconds
    Ease easeingType = Ease::InOutQuad;
    std::optional<Quat> targetRotation;
    bool useLocalRotation = true;
    Callback<> onComplete;
    Callback<float> onUpdateAt;  // gets 0 to 1 over the first arc, and back to 0 over the second
};

// Makes objects hop along arcs: TweenLocalJump(bowl, Vec3(0), {.duration = 0.3f}).
struct TweenJumpMovementExtention {
    static Tween TweenLocalJump(Ref<SceneObject> target, Vec3 targetLocalPosition, const LocalJump& jump = {});
    static void CancelLocalJump(Ref<SceneObject> target) { Tween::CancelAll(target); }
};

}  // namespace pundo
