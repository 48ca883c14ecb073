#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

// Something the player operates. It lights up under the pointer, sinks when pressed, greys when it is not interactable
// and wears a ring while it has the gamepad's focus, together with everything below it.
class Widget : public UiElement, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<Widget>& type);

    // Its own flag is set, and no group above forbids it.
    bool IsInteractable() const;
    // Its own flag is off, and no group above forbids it: it shows grey, among widgets that could be pressed.
    bool IsGreyed() const;
    void SetInteractable(bool on) { SetLook(interactable, on); }
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

    virtual bool IsFocusable() const { return focusable && IsInteractable(); }
    void SetFocusable(bool on) { focusable = on; }
    bool WantsFirstFocus() const { return firstFocus; }
    void Focus();
    // Lets the focused widget use a step of the d-pad itself, instead of losing the focus by it.
    virtual bool TakeStep(glm::ivec2 direction) { return false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void PrepareBrush(Brush& brush, const Area& area) override;
    void PaintFocusRing(Brush& brush, const Area& area) const;
    bool CatchesPointer() const override { return true; }

protected:
    void OnDisable() override;
    virtual bool SinksWhenPressed() const { return true; }

    bool interactable = true;
    bool focusable = true;
    bool firstFocus = false;
    bool feedback = true;  // off for backdrops, and for widgets that show their states themselves

private:
    bool IsAllowedByGroups() const;

    bool hovered = false;
    bool pressed = false;
    float hoverShown = 0;  // 0..1, easing towards the state
    float pressShown = 0;
};

}  // namespace pundo
