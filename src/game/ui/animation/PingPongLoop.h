#pragma once

#include "engine/scene/Component.h"
#include "game/ui/animation/TweenAnimationData.h"

namespace pundo {

enum class TweenAnimationTypeEnum { LocalMovement, LocalScale, Color };
enum class TweenAnimationValueUsedEnum { ValueFrom, ValueTo, ValueFinal };

// Swings its object's position, scale or colour back and forth while it is enabled.
class PingPongLoop : public Component {
public:
    static void Describe(Type<PingPongLoop>& type);

    void Animate();
    // Goes once to the final value, and then raises the event.
    void AnimateToFinal();
    void StopLoop();
    void CancelAnimation();
    void SetValue(TweenAnimationValueUsedEnum which);

    Event<> onAnimateToFinalComplete;

private:
    void OnCreate() override;
    void OnEnable() override { Animate(); }
    void OnDisable() override { CancelAnimation(); }
    TweenAnimationData StepTo(Vec4 value) const;
    Vec4 PresentValue() const;
    void Write(Vec4 value);
    Tween Swing(Vec4 from, Vec4 to);

    TweenAnimationTypeEnum _animationType = TweenAnimationTypeEnum::LocalMovement;
    TweenAnimationValueUsedEnum _finalValueUsedType = TweenAnimationValueUsedEnum::ValueTo;  // where StopLoop leaves it
    std::optional<TweenValue> _valueFrom;  // without one, the object's value when it wakes
    std::optional<TweenValue> _valueTo;    // without one, the object's value when the swing starts
    bool _isValueToAddition = true;        // _valueTo counts from _valueFrom
    TweenValue _valueFinal;
    float _duration = 1;  // seconds, one way
    Ease _easingType = Ease::OutSine;
    int _loopTimes = -1;  // for ever

    Tween _animationTween;
};

}  // namespace pundo
