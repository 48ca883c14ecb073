/*
 * Turns a key press into a click on the object's widget. Each frame it checks the cheap refusals
 * first, then the actions, then whether the widget can be pressed, and only then claims the frame.
 * The claim is shared by all shortcuts of the world.
 */
#include "game/ui/hud/ActionShortcut.h"

#include "engine/ui/UiQueries.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/ThePlayer.h"
#include "game/framework/input/InputManager.h"

namespace pundo {
namespace {

// Kept once per world, so that shortcuts on different objects see each other's claim.
struct LastShortcut {
    int frame = -1;
};

}  // namespace

void ActionShortcut::Describe(Type<ActionShortcut>& type) {
    type.Field("actions", &ActionShortcut::actions).Required();
    type.Field("notOnGamepad", &ActionShortcut::notOnGamepad);
    type.Field("notWhileFocused", &ActionShortcut::notWhileFocused);
    type.Field("notWhileBuilding", &ActionShortcut::notWhileBuilding);
    type.Field("onPressed", &ActionShortcut::onPressed);
}

void ActionShortcut::OnFrame() {
    int& lastFrame = World<LastShortcut>().frame;
    if (Time::Frame() == shownOnFrame || Time::Frame() == lastFrame || !IsAnyActionPressed()) return;
    // A refusal here or below leaves the frame unclaimed, so a covered widget does not use up the
    // key that the one on top is waiting for.
    if (!Get<Widget>()->IsInteractable() || !Ui::PressPoint(*Object())) return;
    if (notWhileBuilding && ThePlayer::IsBuilding()) return;
    // Claimed before the click, so that the frame is already taken while the handlers run.
    lastFrame = Time::Frame();
    if (const auto button = Get<Button>()) button->Click();
    onPressed.Raise();
}

bool ActionShortcut::IsAnyActionPressed() const {
    const auto input = InputManager::Instance();
    const bool focused = static_cast<bool>(World<UiSystem>().focus.Focused());
    const bool focusAnswers = InputManager::IsGamepad() || focused;
    return input && std::ranges::any_of(actions, [&](const std::string& name) {
               // With a keyboard and nothing focused, a name in this list still counts; a gamepad
               // or a focused widget rules it out.
               if (focusAnswers && std::ranges::find(notOnGamepad, name) != notOnGamepad.end()) return false;
               if (focused && std::ranges::find(notWhileFocused, name) != notWhileFocused.end()) return false;
               const InputAction* action = input->InputActions()->FindAction(name);
               // A name that matches no action counts as not pressed.
               return action && action->Pressed();
           });
}

}  // namespace pundo
