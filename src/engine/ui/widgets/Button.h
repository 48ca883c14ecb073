#pragma once

#include "engine/ui/widgets/Widget.h"

namespace pundo {

// Raises an event when it is clicked, tapped, or pressed with the gamepad.
class Button : public Widget {
public:
    static void Describe(Type<Button>& type);

    // Does what a click does; nothing while the button is hidden or not interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    Event<> onDown;
    Event<> onUp;

protected:
    void OnDisable() override;
    virtual void OnClicked() { onClick.Raise(); }
};

}  // namespace pundo
