/*
 * Keeps a text label in step with the input device: enabling it fills it in, and after that a
 * frame rewrites it only when the last used device differs from the one it was written for.
 */
#include "game/ui/hud/ActionKeyLabel.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "game/framework/input/InputManager.h"

namespace pundo {

void ActionKeyLabel::Describe(Type<ActionKeyLabel>& type) {
    type.Base<Text>();
    type.Field("action", &ActionKeyLabel::action).Required();
    type.Field("orElse", &ActionKeyLabel::orElse);
    type.Field("touchIcon", &ActionKeyLabel::touchIcon);
}

// Keys are changed in the settings, while the HUD is switched off.
void ActionKeyLabel::OnEnable() {
    Text::OnEnable();
    Refresh();
}

void ActionKeyLabel::OnFrame() {
    if (World<Input>().LastDevice() != shownFor) Refresh();
}

void ActionKeyLabel::Refresh() {
    // Noted before the early return for touch, or OnFrame would see a difference and refresh again
    // on each frame.
    shownFor = World<Input>().LastDevice();
    if (shownFor == InputDevice::Touchscreen) {
        return SetText(touchIcon.empty() ? "" : fmt::format(R"(<sprite="{}">)", touchIcon));
    }
    const Ref<InputManager> input = InputManager::Instance();
    const std::string picture = input->BindingPicture(action);
    // The second action is looked up only if the first has no picture; if neither has one, the
    // label ends up empty.
    SetText(picture.empty() && !orElse.empty() ? input->BindingPicture(orElse) : picture);
}

}  // namespace pundo
