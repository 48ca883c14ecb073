/*
 * Turns the value computed for an action into held, pressed and released. Update may run several
 * times a frame and just raises the two flags; InputActionSet::BeginFrame lowers them. The
 * actuated flag follows the controls even while the action is disabled, which is how a new press
 * is told from a button that was already down.
 */
#include "engine/input/InputAction.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/data/Type.h"

namespace pundo {
namespace {

constexpr float kPressPoint = 0.5f;

}  // namespace

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("path", &InputBinding::path);
    type.Field("id", &InputBinding::id);
    type.Field("composite", &InputBinding::composite);
    type.Field("part", &InputBinding::part);
    type.Field("scale", &InputBinding::scale);
    type.Field("unscaledWith", &InputBinding::unscaledWith);
}

void InputAction::Describe(Type<InputAction>& type) {
    type.Field("name", &InputAction::name).Required();
    type.Field("bindings", &InputAction::bindings);
}

void InputAction::SetEnabled(bool on) {
    enabled = on;
    if (!on) Reset();
}

void InputAction::Reset() {
    // The actuated flag stays, so a control that is still down does not count as a new press.
    value = {};
    held = pressed = released = false;
}

int InputAction::FindBinding(std::string_view id) const {
    const auto found = std::ranges::find(bindings, id, &InputBinding::id);
    return found == bindings.end() ? -1 : static_cast<int>(found - bindings.begin());
}

Control InputAction::FirstControl(InputDevice device) const {
    for (const InputBinding& binding : bindings)
        if (const Control control = binding.Effective(); control && control.Device() == device) return control;
    return {};
}

// Two keyboard bindings without an id become "keyboard" and "keyboard2". The name comes from the
// default path, not the player's choice, so a rebinding to another device does not change it.
void InputAction::NameBindings() {
    for (InputBinding& binding : bindings) {
        if (!binding.id.empty()) continue;
        std::string device(DeviceName(binding.path.Device()));
        device.front() = static_cast<char>(std::tolower(device.front()));
        std::string id = device;
        for (int number = 2; FindBinding(id) >= 0; ++number) id = fmt::format("{}{}", device, number);
        binding.id = id;
    }
}

void InputAction::Update(Vec2 newValue) {
    // Recorded before the check for enabled; otherwise enabling an action with its button down
    // would press it.
    const bool wasActuated = std::exchange(actuated, Length(newValue) >= kPressPoint);
    if (!enabled) return;
    value = newValue;
    if (actuated && !wasActuated) {
        held = pressed = true;
        pressedValue = newValue;
    }
    // Released needs a press that is still held, so none follows a Reset.
    if (!actuated && std::exchange(held, false)) released = true;
}

void InputActionMap::Describe(Type<InputActionMap>& type) {
    type.Field("name", &InputActionMap::name).Required();
    type.Field("actions", &InputActionMap::actions);
}

void InputActionMap::SetEnabled(bool on) {
    for (InputAction& action : actions) action.SetEnabled(on);
}

}  // namespace pundo
