/*
 * Moves a target object through tween steps as a button is pressed, released and pointed at. The
 * handlers keep a held and a hovered flag and from them choose the step that Play starts, with a
 * press taking precedence over hovering. Play also marks the animation as running, which lets
 * CancelAnimating leave the target's tweens alone when none was started here.
 */
#include "game/ui/animation/AnimationClickDownAndUp.h"

#include "engine/ui/widgets/Widget.h"
#include "game/ui/animation/TweenAnimationController.h"

namespace pundo {
namespace {

// Ignores the time scale, so that buttons still respond while the game is paused.
TweenAnimationData ScaleStep(float scale) {
    return {.AnimationTypeEnum = AnimationType::Scale,
            .ValueTo = TweenValue{Vec4(scale)},
            .Duration = 0.1f,
            .IgnoreTimeScale = true,
            .Easing = Ease::OutSine};
}

}  // namespace

void AnimationClickDownAndUp::Describe(Type<AnimationClickDownAndUp>& type) {
    using Self = AnimationClickDownAndUp;
    type.Field("button", &Self::_button);
    type.Field("target", &Self::_targetGameObject);
    type.Field("down", &Self::AnimOnPointerDown);
    type.Field("up", &Self::AnimOnPointerUp);
    type.Field("useHover", &Self::_useAnimOnHover);
    type.Field("enter", &Self::AnimOnPointerEnter);
    type.Field("onEnable", &Self::_animDataInstantChangeOnEnable);
    type.Field("onDisable", &Self::_animDataInstantChangeOnDisable);
}

void AnimationClickDownAndUp::OnCreate() {
    // Fills in only what the data left empty. With no icon child either, TargetGameObject() gives
    // the object itself.
    if (!_button) _button = Get<Widget>();
    if (!_targetGameObject) _targetGameObject = Object()->FindChild("Button Icon");
}

void AnimationClickDownAndUp::OnDisable() {
    // A held flag left standing would keep SetHovered from playing anything once the button is
    // back.
    _isHeld = _isHovered = false;
    InstanteChangeValueTo(_animDataInstantChangeOnDisable);
}

void AnimationClickDownAndUp::InstanteChangeValueTo(AnimationDataEnum which) {
    if (which == AnimationDataEnum::None) return;
    // A tween still running would write over the value set below.
    CancelAnimating();
    const TweenAnimationData& step = which == AnimationDataEnum::AnimOnPointerDown ? AnimOnPointerDown
                                     : which == AnimationDataEnum::AnimOnPointerUp ? AnimOnPointerUp
                                                                                   : AnimOnPointerEnter;
    step.InstanteChangeValueTo(TargetGameObject());
}

void AnimationClickDownAndUp::CancelAnimating() {
    // CancelAll takes every tween off the target, so it is called only while a step from Play is
    // running.
    if (std::exchange(_isAnimating, false)) Tween::CancelAll(TargetGameObject());
}

void AnimationClickDownAndUp::ShrinkAndGrow() {
    AnimOnPointerDown = ScaleStep(0.75f);
    AnimOnPointerUp = ScaleStep(1);
    _useAnimOnHover = false;
}

void AnimationClickDownAndUp::ShrinkAndGrowOnHover() {
    // Must come first, since it switches hovering off.
    ShrinkAndGrow();
    AnimOnPointerEnter = ScaleStep(1.15f);
    _useAnimOnHover = true;
}

void AnimationClickDownAndUp::OnPointerDown(const PointerEvent& event) {
    if (!IsUsable()) return;
    // Set for any pointer button, though only the primary one plays the step.
    _isHeld = true;
    if (event.IsPrimary()) Play(AnimOnPointerDown);
}

void AnimationClickDownAndUp::OnPointerUp(const PointerEvent& event) {
    if (!IsUsable()) return;
    _isHeld = false;
    // Goes back to the hovered look, not the plain one: 0.75 to 1.15 with the ready-made hover
    // set, instead of to 1. The held flag must be cleared by now, or SetHovered would play
    // nothing.
    if (_useAnimOnHover && _isHovered) return SetHovered(true);
    if (event.IsPrimary()) Play(AnimOnPointerUp);
}

void AnimationClickDownAndUp::OnPointerEnter(const PointerEvent&) {
    SetHovered(true);
}

void AnimationClickDownAndUp::OnPointerExit(const PointerEvent&) {
    SetHovered(false);
}

bool AnimationClickDownAndUp::IsUsable() const {
    // Without a widget to ask, the animation always responds.
    return !_button || _button->IsInteractable();
}

void AnimationClickDownAndUp::SetHovered(bool hovered) {
    if (!_useAnimOnHover || !IsUsable()) return;
    // Noted even during a press, so that the release knows which look to return to.
    _isHovered = hovered;
    if (!_isHeld) Play(hovered ? AnimOnPointerEnter : AnimOnPointerUp);
}

void AnimationClickDownAndUp::Play(const TweenAnimationData& step) {
    _isAnimating = true;
    TweenAnimationController::AnimateWithEvents(TargetGameObject(), step,
                                                {.OnDoneAnimating = {this, [this] { _isAnimating = false; }}}, true);
}

}  // namespace pundo
