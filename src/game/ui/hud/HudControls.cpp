/*
 * Chooses on each late frame between touch controls and key hints by the last used device, and
 * copies each button's switch to its hint line.
 */
#include "game/ui/hud/HudControls.h"

#include "engine/input/Input.h"

namespace pundo {

void KeyHint::Describe(Type<KeyHint>& type) {
    type.Field("line", &KeyHint::line).Required();
    type.Field("button", &KeyHint::button).Required();
}

void HudControls::Describe(Type<HudControls>& type) {
    type.Field("touchControls", &HudControls::touchControls).Required();
    type.Field("keyHints", &HudControls::keyHints).Required();
    type.Field("hints", &HudControls::hints);
}

void HudControls::OnLateFrame() {
    const bool byTouch = World<Input>().LastDevice() == InputDevice::Touchscreen;
    touchControls->SetActive(byTouch);
    keyHints->SetActive(!byTouch);
    // Reads the button's own switch, not whether it is visible: a button below the touch controls
    // would otherwise count as off whenever those are hidden, which is just when the hints show.
    for (const KeyHint& hint : hints) hint.line->SetActive(hint.button->IsActiveSelf());
}

}  // namespace pundo
