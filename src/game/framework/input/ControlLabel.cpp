/*
 * Turns a control into text for the interface: a gamepad control becomes a sprite tag looked up by
 * display name in a fixed table, while the other devices give the display name itself.
 */
#include "game/framework/input/ControlLabel.h"

#include <fmt/format.h>

#include <utility>

namespace pundo {
namespace {

// From a gamepad control's display name to its sprite in "Gamepad Icons".
// clang-format off
constexpr std::pair<std::string_view, std::string_view> gamepadIconNameDict[] = {
    {"A", "A"}, {"B", "B"}, {"X", "X"}, {"Y", "Y"}, {"LB", "LB"}, {"RB", "RB"}, {"LT", "LT"}, {"RT", "RT"},
    {"Start", "Start"}, {"Select", "Select"},
    {"Left Stick", "Left Stick"}, {"Left Stick Press", "Left Stick"}, {"LS", "Left Stick"},
    {"Right Stick", "Right Stick"},
    {"D-Pad Up", "Dpad Up"}, {"D-Pad Down", "Dpad Down"}, {"D-Pad Left", "Dpad Left"}, {"D-Pad Right", "Dpad Right"},
};
// clang-format on

}  // namespace

std::string ControlLabel(Control control) {
    if (control.Device() != InputDevice::Gamepad) return std::string(control.DisplayName());
    for (const auto& [displayName, sprite] : gamepadIconNameDict)
        if (displayName == control.DisplayName()) return fmt::format(R"(<sprite="Gamepad Icons" name="{}">)", sprite);
    // A gamepad control without a row in the table has no text, and BindingPicture takes the empty
    // string as no label.
    return "";
}

}  // namespace pundo
