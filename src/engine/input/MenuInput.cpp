/*
 * Turns held directions into single menu steps, and notes submits and cancels. Update takes its
 * input from the action set when there is one, else from fixed keys and gamepad controls, and
 * hands the push to Repeat, which decides whether a step is due. Each Update overwrites step,
 * submitted and cancelled, so they hold only until the next one.
 */
#include "engine/input/MenuInput.h"

#include <cmath>

#include "engine/input/Devices.h"

namespace pundo {
namespace {

constexpr float kFirstRepeat = 0.4f;  // seconds
constexpr float kLaterRepeats = 0.11f;

// A push shorter than 0.5 counts as none, and a tie goes to the vertical: (0.6, 0.6) gives (0, 1).
glm::ivec2 MainDirection(Vec2 push) {
    if (Length(push) < 0.5f) return {};
    return std::abs(push.x) > std::abs(push.y) ? glm::ivec2(Sign(push.x), 0) : glm::ivec2(0, Sign(push.y));
}

Vec2 StandardPush(const ControlValues& controls) {
    const auto either = [&](Key key, GamepadButton button) { return controls[key].x + controls[button].x; };
    return controls[GamepadStick::Left] +
           Vec2(either(Key::Right, GamepadButton::DpadRight) - either(Key::Left, GamepadButton::DpadLeft),
                either(Key::Up, GamepadButton::DpadUp) - either(Key::Down, GamepadButton::DpadDown));
}

}  // namespace

void MenuInput::Update(const Devices& devices, float realSeconds) {
    if (!actions) {
        Repeat(StandardPush(devices.ForActions()), realSeconds);
        submitted =
            devices.Pressed(Key::Enter) || (devices.Pressed(GamepadButton::South) && !devices.IsGamepadPointerShown());
        cancelled = devices.Pressed(Key::Escape) || devices.Pressed(GamepadButton::East);
        return;
    }
    const InputAction* navigate = actions->FindAction("Navigate");
    const InputAction* submit = actions->FindAction("Submit");
    const InputAction* cancel = actions->FindAction("Cancel");
    // A tap shorter than a frame moves the focus as a longer press does.
    Vec2 push = navigate ? navigate->Vector() : Vec2();
    if (navigate && push == Vec2() && navigate->Pressed()) push = navigate->PressedVector();
    Repeat(push, realSeconds);
    submitted = submit && submit->Pressed();
    cancelled = cancel && cancel->Pressed();
}

void MenuInput::Repeat(Vec2 push, float realSeconds) {
    const glm::ivec2 direction = MainDirection(push);
    const bool turned = direction != heldDirection;
    heldDirection = direction;
    untilRepeat -= realSeconds;

    // A new direction steps at once and then waits 0.4 s; held on, it steps every 0.11 s. The wait
    // starts afresh instead of carrying over what was missed, so a slow frame gives one step, not
    // several.
    const bool due = turned || untilRepeat <= 0;
    step = due ? direction : glm::ivec2();
    if (due) untilRepeat = turned ? kFirstRepeat : kLaterRepeats;
}

}  // namespace pundo
