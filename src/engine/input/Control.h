#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pundo {

struct Node;

// A key by its place on a US keyboard, whatever the layout in use.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown, Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, CapsLock,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, NumpadEnter,
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

// These add up over a frame and are zero again on the next.
enum class MouseAxis { Delta, Scroll, Count };

enum class GamepadButton {
    South, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, Select, Start,
    LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
// clang-format on

enum class GamepadStick { Left, Right, Count };

enum class InputDevice { Keyboard, Mouse, Gamepad, Touchscreen };

// Any one key, button, stick or wheel. In data it is a path such as "<Keyboard>/e" or "<Gamepad>/buttonSouth".
class Control {
    static constexpr int kFirstMouseButton = static_cast<int>(Key::Count);
    static constexpr int kFirstMouseAxis = kFirstMouseButton + static_cast<int>(MouseButton::Count);
    static constexpr int kFirstGamepadButton = kFirstMouseAxis + static_cast<int>(MouseAxis::Count);
    static constexpr int kFirstStick = kFirstGamepadButton + static_cast<int>(GamepadButton::Count);

public:
    static constexpr int kCount = kFirstStick + static_cast<int>(GamepadStick::Count);

    constexpr Control() = default;
    constexpr Control(Key key) : index(static_cast<int>(key)) {}
    constexpr Control(MouseButton button) : index(kFirstMouseButton + static_cast<int>(button)) {}
    constexpr Control(MouseAxis axis) : index(kFirstMouseAxis + static_cast<int>(axis)) {}
    constexpr Control(GamepadButton button) : index(kFirstGamepadButton + static_cast<int>(button)) {}
    constexpr Control(GamepadStick stick) : index(kFirstStick + static_cast<int>(stick)) {}

    static std::span<const Control> All();
    // Gives the empty control for a path that names none.
    static Control FromPath(std::string_view path);
    static Control FromNode(const Node& node);

    std::string Path() const;
    std::string_view DisplayName() const;  // "E", "Left Shift", "LMB", "A", "D-Pad Up"
    InputDevice Device() const;
    Key AsKey() const { return index < kFirstMouseButton ? static_cast<Key>(index) : Key::None; }
    bool IsStick() const { return index >= kFirstStick; }
    bool IsRelative() const { return index >= kFirstMouseAxis && index < kFirstGamepadButton; }
    bool IsButton() const { return index != 0 && !IsStick() && !IsRelative(); }
    int Index() const { return index; }

    explicit operator bool() const { return index != 0; }
    friend bool operator==(Control, Control) = default;

private:
    int index = 0;
};

// "Keyboard", "Mouse", "Gamepad" or "Touchscreen".
std::string_view DeviceName(InputDevice device);

}  // namespace pundo
