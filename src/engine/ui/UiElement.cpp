/*
 * Links an element to its object's rectangle, which is found or added on first need and then
 * remembered, and tells it when its list of elements, looks or layout are out of date.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/Rect.h"

namespace pundo {

Ref<Rect> UiElement::GetRect() const {
    if (!knownRect) knownRect = Object()->GetOrAdd<Rect>();
    return knownRect;
}

void UiElement::OnEnable() {
    GetRect()->ForgetElements();
}

void UiElement::OnDisable() {
    if (knownRect) knownRect->ForgetElements();
}

void UiElement::Repaint() const {
    // Looks for a rectangle without adding one; if there is none, nothing needs telling.
    if (const Ref<Rect> rect = knownRect ? knownRect : Get<Rect>()) rect->Repaint();
}

void UiElement::Reshow() const {
    if (const Ref<Rect> rect = knownRect ? knownRect : Get<Rect>()) rect->Reshow();
}

void UiElement::Relayout() const {
    if (const Ref<Rect> rect = knownRect ? knownRect : Get<Rect>()) rect->Relayout();
}

}  // namespace pundo
