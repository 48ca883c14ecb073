/*
 * Plays a single tween on the component's own object: either a random shift of its position or a
 * change of scale that can be undone. Each start first cancels the tween held in _tweenAnimID, so
 * a component does not run two of its own at once.
 */
#include "game/ui/animation/BaseTweenAnimation.h"

#include "engine/core/Random.h"

namespace pundo {

void BaseTweenAnimation::Describe(Type<BaseTweenAnimation>& type) {
    type.Field("duration", &BaseTweenAnimation::_duration);
    type.Field("ease", &BaseTweenAnimation::_easing);
    type.Operation("DoTweenAnimation", &BaseTweenAnimation::DoTweenAnimation);
    type.Operation("CancelTween", &BaseTweenAnimation::CancelTween);
}

void RandomizeMoveTween::Describe(Type<RandomizeMoveTween>& type) {
    type.Base<BaseTweenAnimation>();
    type.Field("x", &RandomizeMoveTween::_randXMove);
    type.Field("y", &RandomizeMoveTween::_randYMove);
    type.Field("z", &RandomizeMoveTween::_randZMove);
}

void RandomizeMoveTween::DoTweenAnimation() {
    CancelTween();
    // The offset counts from where the object is now, not from a remembered home, so repeated
    // calls wander: from x 2 an offset of 0.5 leads to 2.5, and the next call starts there.
    const Vec3 offset{Random::Real(_randXMove), Random::Real(_randYMove), Random::Real(_randZMove)};
    _tweenAnimID = Tween::MoveLocal(Object(), Object()->LocalPosition() + offset, _duration).With(_easing);
}

void ScaleTween::Describe(Type<ScaleTween>& type) {
    type.Base<BaseTweenAnimation>();
    type.Field("to", &ScaleTween::_finalScale);
    type.Field("changeBack", &ScaleTween::_returnValueAfterAnimation);
}

void ScaleTween::DoTweenAnimation() {
    // Cancelling may put the old scale back, so it must come before _origScale is read. Otherwise
    // a restart halfway would take a half-grown scale for the original.
    CancelTween();
    _origScale = Object()->LocalScale();
    _tweenAnimID = Tween::Scale(Object(), _finalScale, _duration).With(_easing).OnComplete({this, &ScaleTween::Return});
}

void ScaleTween::CancelTween() {
    // Only a running tween is undone. Otherwise disabling the component long after the end would
    // overwrite a scale that something else has set since.
    if (_tweenAnimID.IsRunning()) Return();
    BaseTweenAnimation::CancelTween();
}

void ScaleTween::Return() {
    if (_returnValueAfterAnimation) Object()->SetLocalScale(_origScale);
}

void CancelTweenOnDestory::Describe(Type<CancelTweenOnDestory>& type) {
    type.Register();
}

}  // namespace pundo
