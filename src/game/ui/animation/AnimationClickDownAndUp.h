/*
 * Declares a component that gives a button its press and hover animation, with steps that come
 * from data or from one of two ready-made sets.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/ui/animation/TweenAnimationData.h"

namespace pundo {

class Widget;

// Plays a step when a button is pressed, released or pointed at.
class AnimationClickDownAndUp : public Component, public PressHandler, public HoverHandler {
public:
    // None leaves the target as it is.
    enum class AnimationDataEnum { None, AnimOnPointerDown, AnimOnPointerUp, AnimOnPointerEnter };

    static void Describe(Type<AnimationClickDownAndUp>& type);

    // Writes that step's end value at once.
    void InstanteChangeValueTo(AnimationDataEnum which);
    void CancelAnimating();
    // Two ready-made sets of steps.
    void ShrinkAndGrow();
    void ShrinkAndGrowOnHover();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreate() override;
    // Puts the object straight into a chosen pose as it appears; by default nothing is changed.
    void OnEnable() override { InstanteChangeValueTo(_animDataInstantChangeOnEnable); }
    void OnDisable() override;
    void OnDestroy() override { CancelAnimating(); }
    // Worked out on each call, so a missing target falls back to the component's own object.
    Ref<SceneObject> TargetGameObject() const { return _targetGameObject ? _targetGameObject : Object(); }
    bool IsUsable() const;
    void SetHovered(bool hovered);
    void Play(const TweenAnimationData& step);

    Ref<Widget> _button;
    Ref<SceneObject> _targetGameObject;
    TweenAnimationData AnimOnPointerDown;
    // Also played when the pointer leaves, so it serves as the resting pose.
    TweenAnimationData AnimOnPointerUp;
    bool _useAnimOnHover = false;
    TweenAnimationData AnimOnPointerEnter;
    AnimationDataEnum _animDataInstantChangeOnEnable = AnimationDataEnum::None;
    AnimationDataEnum _animDataInstantChangeOnDisable = AnimationDataEnum::None;

    // Changes only while hovering is in use and the button is usable, apart from the reset in
    // OnDisable.
    bool _isHovered = false;
    bool _isHeld = false;
    // True from Play until its step is done or cancelled through CancelAnimating.
    bool _isAnimating = false;
};

}  // namespace pundo
