#pragma once

#include "engine/scene/Tween.h"

namespace pundo {

class AnimationOpenClose;
class Component;
class SceneObject;

// The bar of time left over a switched item: it opens as the item starts or is looked at, and closes a moment after
// the look has left it. Without an animation it simply shows and hides.
class AuraCanvas {
public:
    void Open(const Ref<SceneObject>& canvas, const Ref<AnimationOpenClose>& anim);
    void Hide(const Ref<SceneObject>& canvas);
    // Only a canvas that is shown; the owner's object carries the wait.
    void CloseLater(Component& owner, const Ref<SceneObject>& canvas, const Ref<AnimationOpenClose>& anim, float delay);

private:
    Tween closing;
};

}  // namespace pundo
