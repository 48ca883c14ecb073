#pragma once

#include "engine/core/Callback.h"
#include "game/ui/animation/TweenAnimationData.h"

namespace pundo {

// The moments of a playing step. They follow from the step's times, so they also come for a step that moves nothing.
struct AnimationEvents {
    Callback<> OnInitialize;      // at once
    Callback<> OnStartAnimating;  // after the delay
    Callback<> OnDoneAnimating;
};

// Plays animation steps on objects. All that a playing step needs lives in the object's tweens, so cancelling those
// stops it wholly. A missing object is ignored.
struct TweenAnimationController {
    // With cancelObj the object's tweens are cancelled first, and with cancelCallOnComplete their completions run.
    static void Animate(Ref<SceneObject> object, const TweenAnimationData& step, bool cancelObj = false,
                        bool cancelCallOnComplete = false);
    static void AnimateWithEvents(Ref<SceneObject> object, const TweenAnimationData& step, AnimationEvents events,
                                  bool cancelObj = false, bool cancelCallOnComplete = false);
    static void InstantChangeValueTo(Ref<SceneObject> object, const TweenAnimationData& step, bool cancelObj = false,
                                     bool cancelCallOnComplete = false);

    static Vec4 ValueTo(Ref<SceneObject> object, const TweenAnimationData& step);
    // Answers the present value, and then gives the object the step's start value if it has one.
    static Vec4 ChangeObjValueFrom(Ref<SceneObject> object, const TweenAnimationData& step,
                                   bool isChangeObjectValue = true);
    static float GetDuration(const TweenAnimationData& step);
};

}  // namespace pundo
