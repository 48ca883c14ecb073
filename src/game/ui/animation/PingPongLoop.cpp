/*
 * Drives one value of the object with a tween whose progress runs from 0 to 1 and is written as a
 * blend of two ends. Reading and writing go through a temporary TweenAnimationData, so
 * TweenAnimationController does the work for each kind of value. Enabling starts the swing and
 * disabling cancels it. The swing and the run to the final value share _animationTween, so
 * starting one ends the other.
 */
#include "game/ui/animation/PingPongLoop.h"

#include "game/ui/animation/TweenAnimationController.h"

namespace pundo {

void PingPongLoop::Describe(Type<PingPongLoop>& type) {
    type.Field("type", &PingPongLoop::_animationType);
    type.Field("from", &PingPongLoop::_valueFrom);
    type.Field("to", &PingPongLoop::_valueTo);
    type.Field("add", &PingPongLoop::_isValueToAddition);
    type.Field("final", &PingPongLoop::_valueFinal);
    type.Field("stopAt", &PingPongLoop::_finalValueUsedType);
    type.Field("duration", &PingPongLoop::_duration);
    type.Field("ease", &PingPongLoop::_easingType);
    type.Field("loops", &PingPongLoop::_loopTimes);
    type.Field("onAnimateToFinalComplete", &PingPongLoop::onAnimateToFinalComplete);
    type.Operation("Animate", &PingPongLoop::Animate);
    type.Operation("AnimateToFinal", &PingPongLoop::AnimateToFinal);
    type.Operation("StopLoop", &PingPongLoop::StopLoop);
}

void PingPongLoop::OnCreate() {
    // Taken once, so that later swings start from the same place even if the object was left
    // halfway.
    if (!_valueFrom) _valueFrom = TweenValue{PresentValue()};
}

void PingPongLoop::Animate() {
    // Before waking, _valueFrom may still be empty, and the next line reads it unchecked.
    if (!HasWoken()) return;
    const Vec4 from = _valueFrom->value;
    // With addition, a _valueFrom of (2, 0, 0) and a _valueTo of (0, 3, 0) swing to (2, 3, 0);
    // without it the far end is (0, 3, 0) itself. A missing _valueTo then means the present value,
    // which must be read before Write(from) replaces it.
    const Vec4 to = _isValueToAddition ? from + _valueTo.value_or(TweenValue{}).value
                                       : _valueTo.value_or(TweenValue{PresentValue()}).value;
    // From the first end even when it was stopped halfway, or each restart would shorten the swing.
    Write(from);
    Swing(from, to).PingPong(_loopTimes);
}

void PingPongLoop::AnimateToFinal() {
    // Starts from the present value rather than from an end of the swing, so that the object does
    // not jump.
    Swing(PresentValue(), _valueFinal.value).OnComplete({this, [this] { onAnimateToFinalComplete.Raise(); }});
}

void PingPongLoop::StopLoop() {
    // The tween goes first, or its next update would write over the value set here.
    CancelAnimation();
    SetValue(_finalValueUsedType);
}

void PingPongLoop::CancelAnimation() {
    _animationTween.Cancel();
}

void PingPongLoop::SetValue(TweenAnimationValueUsedEnum which) {
    switch (which) {
        case TweenAnimationValueUsedEnum::ValueFrom: return Write(_valueFrom.value_or(TweenValue{}).value);
        case TweenAnimationValueUsedEnum::ValueTo: return Write(_valueTo.value_or(TweenValue{}).value);
        case TweenAnimationValueUsedEnum::ValueFinal: return Write(_valueFinal.value);
    }
}

TweenAnimationData PingPongLoop::StepTo(Vec4 value) const {
    // Indexed by the enumerator's number, so the order must match TweenAnimationTypeEnum:
    // LocalScale is 1 and picks Scale.
    constexpr std::array kTypes{AnimationType::LocalMovement, AnimationType::Scale, AnimationType::Color};
    return {.AnimationTypeEnum = kTypes.at(static_cast<int>(_animationType)), .ValueTo = TweenValue{value}};
}

Vec4 PingPongLoop::PresentValue() const {
    return TweenAnimationController::ChangeObjValueFrom(Object(), StepTo({}), false);
}

void PingPongLoop::Write(Vec4 value) {
    StepTo(value).InstanteChangeValueTo(Object());
}

Tween PingPongLoop::Swing(Vec4 from, Vec4 to) {
    CancelAnimation();
    const auto apply = [this, from, to](float progress) { Write(LerpUnclamped(from, to, progress)); };
    return _animationTween = Tween::Value(Object(), 0.0f, 1.0f, _duration, {this, apply}).With(_easingType);
}

}  // namespace pundo
