#pragma once

#include "engine/ui/widgets/Widget.h"

namespace pundo {

// Raises an event when it is clicked, tapped, or pressed with the gamepad.
class Button : public Widget {
public:
    static void Describe(Type<Button>& type);

    // Does what a click does; nothing while the button is hidden or a group forbids it, and only onRefused while it
    // is greyed.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    Event<> onDown;
    Event<> onUp;
    Event<> onRefused;  // clicked while greyed: where it says why

protected:
    void OnDisable() override;
    virtual void OnClicked() { onClick.Raise(); }
};

}  // namespace pundo
