/*
 * Plays queued device reports into two sets of values, raw and forActions, once a frame.
 * BeginFrame clears what lasts a single frame, applies reports in order of arrival until one has
 * to wait, then moves the gamepad's pointer by the right stick. Button reports go through Press
 * and Release, which settle whether actions see the button and whether it holds the pointer.
 * Mouse, gamepad and first finger share pointerPosition and meet in the raw MouseButton::Left,
 * which RefreshPrimaryButton sets.
 */
#include "engine/input/Devices.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

namespace pundo {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kStickEdge = 0.95f;
constexpr float kGamepadPointerSpeed = 1.2f;  // screen heights a second at full tilt
constexpr float kMouseJitter = 2;             // pixels that a nudged desk may move the mouse

// Rescales what lies beyond the dead zone, so that the tilt grows from zero at its edge instead of
// jumping. A tilt of (0.55, 0) gives (0.55 - 0.15) / (0.95 - 0.15) = 0.5, and 0.95 or more gives
// full length. The early return also keeps a centred stick from dividing by zero.
Vec2 WithoutDeadZone(Vec2 tilt) {
    const float length = glm::length(tilt);
    if (length <= kStickDeadZone) return {};
    return tilt / length * glm::min((length - kStickDeadZone) / (kStickEdge - kStickDeadZone), 1.0f);
}

bool IsDpad(Control control) {
    return control == GamepadButton::DpadUp || control == GamepadButton::DpadDown ||
           control == GamepadButton::DpadLeft || control == GamepadButton::DpadRight;
}

}  // namespace

void Devices::BeginFrame(float realSeconds, const std::function<void()>& onButton) {
    pressed.reset();
    released.reset();
    keystrokes.clear();
    pointerMoved = false;
    pointers.BeginFrame();
    for (MouseAxis axis : {MouseAxis::Delta, MouseAxis::Scroll}) raw[axis] = forActions[axis] = {};
    // While locked, the pointer lets go of its touch and forgets its place, so PointerPosition
    // falls back to the centre. A first finger still down keeps its place, because its next delta
    // is measured from there.
    if (cursorLocked) {
        pointers.Lift(Touch::kPointerId, TouchStage::Cancelled);
        gamepadPointerShown = false;
        if (!firstFinger) pointerPosition.reset();
    }

    // Stopping at the first report that must wait holds back those behind it too, so a release
    // cannot overtake its press.
    while (!reports.empty() && !MustWait(reports.front())) {
        const device::Report report = std::move(reports.front());
        reports.pop_front();
        std::visit([this](const auto& content) { Apply(content); }, report);
        if (std::holds_alternative<device::Button>(report)) onButton();
    }
    MoveGamepadPointer(realSeconds);
}

Vec2 Devices::PointerPosition() const {
    const bool centred = cursorLocked && lastDevice != InputDevice::Touchscreen;
    return centred || !pointerPosition ? screenSize / 2.0f : *pointerPosition;
}

void Devices::WarpPointer(Vec2 position) {
    if (!GamepadCanPoint()) return;
    gamepadPointerShown = true;
    MovePointer(position);
}

// A finger waits for its own touch to settle; mouse moves and pointer buttons wait for the
// pointer's.
bool Devices::MustWait(const device::Report& report) const {
    if (const auto* finger = std::get_if<device::Finger>(&report)) return pointers.IsSettling(finger->id);
    if (!pointers.IsSettling(Touch::kPointerId)) return false;
    if (const auto* button = std::get_if<device::Button>(&report)) return IsPointerButton(button->control);
    return std::holds_alternative<device::MouseMove>(report);
}

void Devices::Apply(const device::Button& button) {
    if (!button.control.IsButton()) return;
    if (button.down)
        Press(button.control);
    else
        Release(button.control, TouchStage::Ended);
}

void Devices::Press(Control control) {
    lastDevice = control.Device();
    if (capture && lastDevice != InputDevice::Mouse) {
        // The listener is taken out before the call, so it may ask for another capture. Neither
        // view learns of the press, so the later release finds nothing down and sets no released
        // bit.
        std::exchange(capture, nullptr)(control);
        return;
    }
    if (lastDevice != InputDevice::Gamepad || IsDpad(control)) gamepadPointerShown = false;
    if (lastDevice == InputDevice::Keyboard) keystrokes.push_back({.text = {}, .key = control.AsKey()});

    // Decided once, at the press: a key held when a text field opens stays down for actions until
    // it is let go.
    forActions.SetDown(control, FeedsActions(control));
    const bool points = IsPointerButton(control);
    if (points && !pointerButton) {
        pointerButton = control;
        if (lastDevice == InputDevice::Gamepad) gamepadPointerShown = GamepadCanPoint();
        if (!cursorLocked) pointers.Press(Touch::kPointerId, PointerPosition());
        RefreshPrimaryButton();
    }
    // Left is kept by RefreshPrimaryButton. With the pointer shown, South puts Left down in raw
    // and leaves South itself up in both views, while the right trigger also reads as itself.
    if (!points || control == GamepadButton::RightTrigger) SetRaw(control, true);
}

void Devices::Release(Control control, TouchStage stage) {
    forActions.SetDown(control, false);
    // A finger or another button may still hold Left, so RefreshPrimaryButton decides it.
    if (control != MouseButton::Left) SetRaw(control, false);
    if (control != pointerButton) return;
    pointerButton = {};
    pointers.Lift(Touch::kPointerId, stage);
    RefreshPrimaryButton();
}

bool Devices::IsPointerButton(Control control) const {
    // While South holds the pointer it stays a pointer button even if the pointer is hidden, so
    // that its release still waits in MustWait.
    if (control == GamepadButton::South) return IsGamepadPointerShown() || pointerButton == control;
    if (control == GamepadButton::RightTrigger) return gamepadPointerAllowed;
    return control == MouseButton::Left;
}

bool Devices::FeedsActions(Control control) const {
    if (control.Device() == InputDevice::Keyboard) return !textEntry;
    if (control == GamepadButton::South) return !IsGamepadPointerShown();
    const bool clicks = control.Device() == InputDevice::Mouse || IsPointerButton(control);
    if (!clicks || cursorLocked) return true;
    // The UI saw the pointer where it was before this frame's move; the click is where it is now.
    if (pointerMoved && uiAt) return !uiAt(PointerPosition());
    return !pointerOverUi;
}

void Devices::Apply(const device::Stick& stick) {
    const Vec2 tilt = WithoutDeadZone(stick.tilt);
    raw[stick.stick] = forActions[stick.stick] = tilt;
    // The rest position has been written above, which clears an old tilt, but it does not make the
    // gamepad the last device.
    if (tilt == Vec2{}) return;
    lastDevice = InputDevice::Gamepad;
    // This is measured after the dead zone: 0.5 here is a reported tilt of 0.55.
    if (stick.stick == GamepadStick::Left && glm::length(tilt) > 0.5f && !pointerButton) gamepadPointerShown = false;
}

void Devices::Apply(const device::MouseMove& move) {
    if (glm::length(move.delta) > kMouseJitter) {
        lastDevice = InputDevice::Mouse;
        gamepadPointerShown = false;
    }
    raw[MouseAxis::Delta] += move.delta;
    // A free cursor travels to buttons, so it turns the view only while dragging with the right button.
    if (cursorLocked || raw.IsDown(MouseButton::Right)) forActions[MouseAxis::Delta] += move.delta;
    if (cursorLocked) return;
    pointerMoved |= pointerPosition != move.position;
    MovePointer(move.position);
}

void Devices::Apply(const device::Scroll& scroll) {
    lastDevice = InputDevice::Mouse;
    raw[MouseAxis::Scroll] += scroll.notches;
    if (FeedsActions(MouseAxis::Scroll)) forActions[MouseAxis::Scroll] += scroll.notches;
}

void Devices::Apply(const device::Finger& finger) {
    lastDevice = InputDevice::Touchscreen;
    gamepadPointerShown = false;
    if (finger.down && !pointers.IsDown(finger.id)) {
        pointers.Press(finger.id, finger.position);
        // Starting at the landing point makes the delta below zero. A finger landing at (300, 200)
        // after the mouse was at (900, 500) adds nothing; moving on to (310, 200) adds (10, 0).
        if (!firstFinger) {
            firstFinger = finger.id;
            pointerPosition = finger.position;
        }
    }
    pointers.Move(finger.id, finger.position);
    if (!finger.down) pointers.Lift(finger.id);

    if (firstFinger != finger.id) return;
    raw[MouseAxis::Delta] += finger.position - pointerPosition.value_or(finger.position);
    pointerPosition = finger.position;
    if (!finger.down) firstFinger.reset();
    RefreshPrimaryButton();
}

void Devices::Apply(const device::Text& text) {
    keystrokes.push_back({.text = text.utf8});
}

void Devices::Apply(const device::KeyRepeat& repeat) {
    // A key taken by a capture or let go by Lost is not down in raw, so its repeats type nothing.
    if (raw.IsDown(repeat.key)) keystrokes.push_back({.text = {}, .key = repeat.key});
}

void Devices::Apply(const device::Lost& lost) {
    if (lost.device == InputDevice::Touchscreen) {
        for (const Touch& touch : pointers.All())
            if (touch.IsFinger()) pointers.Lift(touch.id, TouchStage::Cancelled);
        firstFinger.reset();
        RefreshPrimaryButton();
        return;
    }
    for (Control control : Control::All()) {
        if (control.Device() != lost.device) continue;
        if (control.IsButton())
            Release(control, TouchStage::Cancelled);
        else
            raw[control] = forActions[control] = {};
    }
    if (lost.device == InputDevice::Gamepad) gamepadPointerShown = false;
}

// The stick keeps its tilt between reports, so the pointer travels on frames without one. On a
// screen 720 pixels high, half tilt moves it 0.5 * 0.5 * 1.2 * 720 = 216 pixels a second and full
// tilt 864.
void Devices::MoveGamepadPointer(float realSeconds) {
    const Vec2 tilt = raw[GamepadStick::Right];
    if (!GamepadCanPoint() || tilt == Vec2{} || pointers.IsSettling(Touch::kPointerId)) return;
    gamepadPointerShown = true;

    // Squaring the tilt leaves a slow range for small targets.
    const Vec2 step = tilt * glm::length(tilt) * kGamepadPointerSpeed * screenSize.y * realSeconds;
    const Vec2 from = PointerPosition();
    const Vec2 to = glm::clamp(from + step, Vec2{}, screenSize - 1.0f);
    // Measured after the clamp, so pushing against the edge of the screen adds no delta.
    raw[MouseAxis::Delta] += to - from;
    MovePointer(to);
}

void Devices::MovePointer(Vec2 position) {
    pointerPosition = position;
    pointers.Move(Touch::kPointerId, position);
}

void Devices::SetRaw(Control control, bool down) {
    // Repeated reports of one state set no bits, while a press and a release in one frame set
    // both.
    if (raw.IsDown(control) == down) return;
    raw.SetDown(control, down);
    (down ? pressed : released).set(control.Index());
}

void Devices::RefreshPrimaryButton() {
    // The finger is tested as an optional, so finger 0 counts.
    SetRaw(MouseButton::Left, pointerButton || firstFinger);
}

}  // namespace pundo
