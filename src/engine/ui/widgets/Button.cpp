/*
 * Turns pointer input into button events. A primary click goes through Click, which code can call
 * too, while onDown and onUp follow changes of the pressed state kept by Widget.
 */
#include "engine/ui/widgets/Button.h"

namespace pundo {

void Button::Describe(Type<Button>& type) {
    type.Base<Widget>();
    type.Field("onClick", &Button::onClick);
    type.Field("onDown", &Button::onDown);
    type.Field("onUp", &Button::onUp);
    type.Field("onRefused", &Button::onRefused);
    type.Operation("Click", &Button::Click);
}

void Button::Click() {
    if (!IsActiveAndEnabled()) return;
    if (IsInteractable()) {
        OnClicked();
    } else if (IsGreyed()) {
        onRefused.Raise();
    }
}

void Button::OnPointerDown(const PointerEvent& event) {
    const bool wasPressed = IsPressed();
    Widget::OnPointerDown(event);
    // Comparing the state around the base call keeps a press that Widget ignores, or a second one
    // during a hold, from raising onDown.
    if (!wasPressed && IsPressed()) onDown.Raise();
}

void Button::OnPointerUp(const PointerEvent& event) {
    const bool wasPressed = IsPressed();
    Widget::OnPointerUp(event);
    if (wasPressed && !IsPressed()) onUp.Raise();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary()) Click();
}

// Whatever a held button keeps going must end when the button goes away under the finger.
void Button::OnDisable() {
    const bool wasPressed = IsPressed();
    Widget::OnDisable();
    if (wasPressed) onUp.Raise();
}

}  // namespace pundo
