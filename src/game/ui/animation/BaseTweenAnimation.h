#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// An animation that an event plays once. It stops when the component is disabled.
class BaseTweenAnimation : public Component {
public:
    static void Describe(Type<BaseTweenAnimation>& type);

    virtual void DoTweenAnimation() = 0;
    virtual void CancelTween() { _tweenAnimID.Cancel(); }

protected:
    float _duration = 1;  // seconds
    Ease _easing = Ease::Linear;
    Tween _tweenAnimID;

private:
    void OnDisable() override { CancelTween(); }
};

// Moves its object by a random offset.
class RandomizeMoveTween : public BaseTweenAnimation {
public:
    static void Describe(Type<RandomizeMoveTween>& type);

    void DoTweenAnimation() override;

private:
    Vec2 _randXMove{-1, 1};  // the lowest and the highest offset
    Vec2 _randYMove{-1, 1};
    Vec2 _randZMove{-1, 1};
};

// Grows or shrinks its object.
class ScaleTween : public BaseTweenAnimation {
public:
    static void Describe(Type<ScaleTween>& type);

    void DoTweenAnimation() override;
    void CancelTween() override;

private:
    void Return();

    Vec3 _finalScale{0};
    bool _returnValueAfterAnimation = false;  // also when it is cancelled
    Vec3 _origScale{1};
};

// Cancels all the tweens of its object when it is destroyed.
class CancelTweenOnDestory : public Component {
public:
    static void Describe(Type<CancelTweenOnDestory>& type);

private:
    void OnDestroy() override { Tween::CancelAll(Object()); }
};

}  // namespace pundo
