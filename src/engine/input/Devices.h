#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/input/ControlValues.h"
#include "engine/input/DeviceReport.h"
#include "engine/input/Keystroke.h"
#include "engine/input/Pointers.h"

namespace pundo {

// Turns device reports into the state of a frame, seen two ways. In the raw view mouse, first finger and gamepad
// pointer stand in for one another. The view that feeds actions has no such doubles, and lacks whatever a text
// field, a widget or a rebinding took for itself.
class Devices {
public:
    void Queue(device::Report report) { reports.push_back(std::move(report)); }
    // Calls onButton after each change of a button that feeds actions, so that none is missed within the frame.
    void BeginFrame(float realSeconds, const std::function<void()>& onButton);

    bool Pressed(Control control) const { return pressed[control.Index()]; }
    bool Released(Control control) const { return released[control.Index()]; }
    const ControlValues& Raw() const { return raw; }
    const ControlValues& ForActions() const { return forActions; }
    const std::vector<Touch>& Touches() const { return pointers.All(); }
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }
    InputDevice LastDevice() const { return lastDevice; }
    Vec2 PointerPosition() const;
    bool IsGamepadPointerShown() const { return gamepadPointerShown && GamepadCanPoint(); }
    void WarpPointer(Vec2 position);

    Vec2 screenSize{1280, 720};
    bool cursorLocked = false;
    bool gamepadPointerAllowed = true;
    bool pointerOverUi = false;
    std::function<bool(Vec2)> uiAt;  // whether a widget lies at a point, as the UI last laid itself out
    bool textEntry = false;
    Callback<Control> capture;

private:
    bool MustWait(const device::Report& report) const;
    void Apply(const device::Button& button);
    void Apply(const device::Stick& stick);
    void Apply(const device::MouseMove& move);
    void Apply(const device::Scroll& scroll);
    void Apply(const device::Finger& finger);
    void Apply(const device::Text& text);
    void Apply(const device::KeyRepeat& repeat);
    void Apply(const device::Lost& lost);

    void Press(Control control);
    void Release(Control control, TouchStage stage);
    bool IsPointerButton(Control control) const;
    bool FeedsActions(Control control) const;
    bool GamepadCanPoint() const { return gamepadPointerAllowed && !cursorLocked; }
    void MoveGamepadPointer(float realSeconds);
    void MovePointer(Vec2 position);
    void SetRaw(Control control, bool down);
    void RefreshPrimaryButton();

    std::deque<device::Report> reports;
    ControlValues raw;
    ControlValues forActions;
    std::bitset<Control::kCount> pressed;
    std::bitset<Control::kCount> released;
    Pointers pointers;
    std::vector<Keystroke> keystrokes;
    InputDevice lastDevice = InputDevice::Keyboard;

    std::optional<Vec2> pointerPosition;  // none until something has pointed
    Control pointerButton;                // the button that holds the pointer down
    std::optional<int> firstFinger;       // the finger that stands in for the mouse
    bool gamepadPointerShown = false;
    bool pointerMoved = false;  // the free pointer moved within this frame, after the UI last saw it
};

}  // namespace pundo
