#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/Control.h"

// What devices report. The window and the tests send these to Input, which applies them when the next frame begins.
// Screen positions are in pixels from the bottom left corner, y up.
namespace pundo::device {

struct Button {
    Control control;
    bool down = false;
};

struct Stick {
    GamepadStick stick = GamepadStick::Left;
    Vec2 tilt{};  // -1..1, y up
};

struct MouseMove {
    Vec2 position{};
    Vec2 delta{};
};

struct Scroll {
    Vec2 notches{};  // y is positive away from the player
};

// A finger landing, moving or lifting.
struct Finger {
    int id = 0;  // 0 or more
    Vec2 position{};
    bool down = false;
};

struct Text {
    std::string utf8;
};

struct KeyRepeat {
    Key key = Key::None;
};

// The device was unplugged or the window stopped hearing it: whatever it held is let go.
struct Lost {
    InputDevice device = InputDevice::Keyboard;
};

using Report = std::variant<Button, Stick, MouseMove, Scroll, Finger, Text, KeyRepeat, Lost>;

}  // namespace pundo::device
