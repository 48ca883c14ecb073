/*
 * Names the keyboard, mouse and gamepad controls, and converts between a control's index, its path
 * in data and its display text. ListControls builds one table sorted by index, which Entries
 * keeps; Path and DisplayName index straight into it, while FromPath searches it. This holds only
 * while the table has exactly one entry for each index, from 0 on and without gaps, so a new key
 * or button needs its entry here too. Index 0 is no control: its path is empty and All leaves it
 * out.
 */
#include "engine/input/Control.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/data/Node.h"

namespace pundo {
namespace {

struct Entry {
    Control control;
    std::string name;
    std::string displayName;
};

// Right only for keys that the enum lists in a row, as the letters, both sets of digits and the
// function keys must be.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

std::vector<Entry> ListControls() {
    // clang-format off
    std::vector<Entry> entries = {
        {Key::None, "", ""},
        {Key::Space, "space", "Space"}, {Key::Enter, "enter", "Enter"}, {Key::Escape, "escape", "Esc"},
        {Key::Tab, "tab", "Tab"}, {Key::Backspace, "backspace", "Backspace"}, {Key::Delete, "delete", "Del"},
        {Key::Insert, "insert", "Ins"}, {Key::Home, "home", "Home"}, {Key::End, "end", "End"},
        {Key::PageUp, "pageUp", "PgUp"}, {Key::PageDown, "pageDown", "PgDn"},
        {Key::Left, "leftArrow", "Left"}, {Key::Right, "rightArrow", "Right"},
        {Key::Up, "upArrow", "Up"}, {Key::Down, "downArrow", "Down"},
        {Key::LeftShift, "leftShift", "Shift"}, {Key::RightShift, "rightShift", "Right Shift"},
        {Key::LeftCtrl, "leftCtrl", "Ctrl"}, {Key::RightCtrl, "rightCtrl", "Right Ctrl"},
        {Key::LeftAlt, "leftAlt", "Alt"}, {Key::RightAlt, "rightAlt", "Right Alt"}, {Key::CapsLock, "capsLock", "Caps"},
        {Key::Minus, "minus", "-"}, {Key::Equals, "equals", "="}, {Key::LeftBracket, "leftBracket", "["},
        {Key::RightBracket, "rightBracket", "]"}, {Key::Backslash, "backslash", "\\"},
        {Key::Semicolon, "semicolon", ";"}, {Key::Quote, "quote", "'"}, {Key::Backquote, "backquote", "`"},
        {Key::Comma, "comma", ","}, {Key::Period, "period", "."}, {Key::Slash, "slash", "/"},
        {Key::NumpadEnter, "numpadEnter", "Num Enter"},

        {MouseButton::Left, "leftButton", "LMB"}, {MouseButton::Right, "rightButton", "RMB"},
        {MouseButton::Middle, "middleButton", "MMB"},
        {MouseAxis::Delta, "delta", "Mouse"}, {MouseAxis::Scroll, "scroll", "Wheel"},

        {GamepadButton::South, "buttonSouth", "A"}, {GamepadButton::East, "buttonEast", "B"},
        {GamepadButton::West, "buttonWest", "X"}, {GamepadButton::North, "buttonNorth", "Y"},
        {GamepadButton::LeftShoulder, "leftShoulder", "LB"}, {GamepadButton::RightShoulder, "rightShoulder", "RB"},
        {GamepadButton::LeftTrigger, "leftTrigger", "LT"}, {GamepadButton::RightTrigger, "rightTrigger", "RT"},
        {GamepadButton::Select, "select", "Select"}, {GamepadButton::Start, "start", "Start"},
        {GamepadButton::LeftStickPress, "leftStickPress", "Left Stick Press"},
        {GamepadButton::RightStickPress, "rightStickPress", "Right Stick"},
        {GamepadButton::DpadUp, "dpad/up", "D-Pad Up"}, {GamepadButton::DpadDown, "dpad/down", "D-Pad Down"},
        {GamepadButton::DpadLeft, "dpad/left", "D-Pad Left"}, {GamepadButton::DpadRight, "dpad/right", "D-Pad Right"},
        {GamepadStick::Left, "leftStick", "Left Stick"}, {GamepadStick::Right, "rightStick", "Right Stick"},
    };
    // clang-format on
    for (char letter = 0; letter < 26; ++letter)
        entries.push_back(
            {Offset(Key::A, letter), {static_cast<char>('a' + letter)}, {static_cast<char>('A' + letter)}});
    for (int digit = 0; digit < 10; ++digit) {
        entries.push_back({Offset(Key::Digit0, digit), std::to_string(digit), std::to_string(digit)});
        entries.push_back({Offset(Key::Numpad0, digit), fmt::format("numpad{}", digit), fmt::format("Num {}", digit)});
    }
    // F1 is step 0 and F12 is step 11, hence the one taken off.
    for (int number = 1; number <= 12; ++number)
        entries.push_back({Offset(Key::F1, number - 1), fmt::format("f{}", number), fmt::format("F{}", number)});

    // The list above is in reading order, with letters and digits added last. After sorting, the
    // entry at position i must be the control with index i.
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.control.Index(); });
    return entries;
}

const std::vector<Entry>& Entries() {
    // Built at the first call and never changed after it, so references and views into the entries
    // stay valid.
    static const std::vector<Entry> entries = ListControls();
    return entries;
}

}  // namespace

std::span<const Control> Control::All() {
    // The span returned points into this array, so it has to be static.
    static const auto all = [] {
        std::array<Control, kCount - 1> controls;
        // Starts at 1 to leave out the empty control; index 1 goes to position 0.
        for (int i = 1; i < kCount; ++i) controls[i - 1].index = i;
        return controls;
    }();
    return all;
}

Control Control::FromPath(std::string_view path) {
    // Cuts at the first slash only, so "<Gamepad>/dpad/up" gives "dpad/up". Without a slash, npos
    // + 1 wraps to 0 and the whole text is taken as the name.
    const std::string_view name = path.substr(path.find('/') + 1);
    // The name is compared first, so that a path is built only for a match. The whole path must
    // agree as well: "<Keyboard>/leftButton" has a known name but the wrong device, and gives the
    // empty control.
    for (const Entry& entry : Entries())
        if (entry.name == name && entry.control.Path() == path) return entry.control;
    return {};
}

Control Control::FromNode(const Node& node) {
    const Control control = FromPath(node.AsString());
    // FromPath answers unknown text with the empty control, which becomes a mistake in the data
    // here.
    if (!control) node.Fail(fmt::format("unknown control '{}'", node.text));
    return control;
}

std::string Control::Path() const {
    return index == 0 ? "" : fmt::format("<{}>/{}", DeviceName(Device()), Entries()[index].name);
}

std::string_view Control::DisplayName() const {
    return Entries()[index].displayName;
}

// Indices run through the keys, then the mouse, then the gamepad, and the comparisons rest on that
// order. The empty control counts as a key.
InputDevice Control::Device() const {
    if (index < kFirstMouseButton) return InputDevice::Keyboard;
    return index < kFirstGamepadButton ? InputDevice::Mouse : InputDevice::Gamepad;
}

std::string_view DeviceName(InputDevice device) {
    // In the order of InputDevice, whose value is the index. The first three are part of control
    // paths, so data that names a control depends on their spelling.
    constexpr std::array<std::string_view, 4> names = {"Keyboard", "Mouse", "Gamepad", "Touchscreen"};
    return names[static_cast<size_t>(device)];
}

}  // namespace pundo
