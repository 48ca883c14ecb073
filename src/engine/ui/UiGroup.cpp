/*
 * Registers the group and the clip with the type system and applies the group's alpha to painting.
 */
#include "engine/ui/UiGroup.h"

#include "engine/ui/paint/Brush.h"

namespace pundo {

void UiGroup::Describe(Type<UiGroup>& type) {
    type.Field("alpha", &UiGroup::alpha);
    type.Field("interactable", &UiGroup::interactable);
    type.Field("blocks", &UiGroup::blocks);
    type.Operation("SetAlpha", &UiGroup::SetAlpha);
    type.Operation("SetInteractable", &UiGroup::SetInteractable);
}

Tween UiGroup::TweenAlpha(float to, float seconds) {
    // Runs through SetAlpha, so that each step is clamped and Reshow follows when the alpha
    // reaches or leaves zero.
    return Tween::Value(Object(), alpha, to, seconds, {this, &UiGroup::SetAlpha});
}

void UiGroup::OnDisable() {
    leaving = false;
    UiElement::OnDisable();
}

void UiGroup::PrepareBrush(Brush& brush, const Area& area) {
    brush.state.alpha *= alpha;
}

void UiClip::Describe(Type<UiClip>& type) {
    type.Field("radius", &UiClip::radius);
}

}  // namespace pundo
