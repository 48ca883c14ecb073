/*
 * Brings the listed widgets in together on the first frame's cue: they are placed at their start
 * offsets, and one second later each slides to its end offset and, if it has a group, fades to
 * full opacity.
 */
#include "game/save/menu/MainMenuUIAnimator.h"

#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"

namespace pundo {

void AnimateComponent::Describe(Type<AnimateComponent>& type) {
    type.Field("component", &AnimateComponent::component).Required();
    type.Field("canvasGroup", &AnimateComponent::canvasGroup);
    type.Field("EndPos", &AnimateComponent::EndPos);
    type.Field("StartPos", &AnimateComponent::StartPos);
    type.Field("animationDuration", &AnimateComponent::animationDuration);
    type.Field("animationDelay", &AnimateComponent::animationDelay);
    type.Field("easingType", &AnimateComponent::easingType);
}

void MainMenuUIAnimator::Describe(Type<MainMenuUIAnimator>& type) {
    type.Field("Components", &MainMenuUIAnimator::Components);
}

void MainMenuUIAnimator::OnFirstFrame() {
    // Done before the wait, so that the widgets don't stand visible at their scene positions for
    // that second.
    ResetAllComponent();
    Delay(1, &MainMenuUIAnimator::PlayAnimation);
}

void MainMenuUIAnimator::ResetAllComponent() {
    for (const AnimateComponent& widget : Components) {
        widget.component->SetOffset(widget.StartPos);
        if (widget.canvasGroup) widget.canvasGroup->SetAlpha(0);
    }
}

void MainMenuUIAnimator::PlayAnimation() {
    for (const AnimateComponent& widget : Components) Animate(widget);
}

void MainMenuUIAnimator::Animate(const AnimateComponent& widget) {
    // Slide and fade share delay and easing. With a delay of 0.2 and a duration of 0.5, both run
    // from 1.2 to 1.7 seconds after the first frame.
    const auto shape = [&](Tween tween) { tween.After(widget.animationDelay).With(widget.easingType); };
    shape(widget.component->TweenOffset(widget.EndPos, widget.animationDuration));
    if (widget.canvasGroup) shape(widget.canvasGroup->TweenAlpha(1, widget.animationDuration));
}

}  // namespace pundo
