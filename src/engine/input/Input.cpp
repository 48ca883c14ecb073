/*
 * Runs the input of a frame and hands other calls on to the devices, the menu and the attached
 * sets. Send, Feed and FeedDelta merely queue. Run then clears the actions' pressed and released
 * flags, plays the device reports, applies the on-screen values and updates the menu, in that
 * order. Actions are brought up to date after each button report and each fed value, since the
 * next one may undo it within the same frame.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Devices.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/MenuInput.h"

namespace pundo {
namespace {

// Both "<OnScreen>/Jump" and "Jump" give "Jump", the key under which the sets look up fed values.
std::string ActionNamedBy(std::string_view nameOrPath) {
    constexpr std::string_view kPrefix = "<OnScreen>/";
    return std::string(nameOrPath.starts_with(kPrefix) ? nameOrPath.substr(kPrefix.size()) : nameOrPath);
}

}  // namespace

struct Input::State {
    void UpdateActions() {
        for (const Ref<InputActionSet>& set : sets) set->Update(devices.ForActions(), onScreen);
    }

    void ApplyOnScreenControls() {
        // Last frame's deltas go first, which is what limits them to one frame.
        for (const auto& [action, delta] : deltas) onScreen.erase(action);
        // Applied one by one: (1, 0) and zero fed between two frames still make a press and a
        // release, where writing both before an update would leave just the zero.
        for (const auto& [action, value] : std::exchange(queuedValues, {})) {
            onScreen[action] = value;
            UpdateActions();
        }
        deltas = std::exchange(queuedDeltas, {});
        for (const auto& [action, delta] : deltas) onScreen[action] = delta;
    }

    Devices devices;
    MenuInput menu;
    std::vector<Ref<InputActionSet>> sets;
    OnScreenValues onScreen;
    OnScreenValues deltas;
    std::vector<std::pair<std::string, Vec2>> queuedValues;
    OnScreenValues queuedDeltas;
};

Input::Input() : System({Phase::Input}), state(std::make_unique<State>()) {}

Input::~Input() = default;

void Input::Run(Phase) {
    std::erase_if(state->sets, [](const Ref<InputActionSet>& set) { return !set; });
    // This has to come before the devices, whose button callback already sets the flags of this
    // frame.
    for (const Ref<InputActionSet>& set : state->sets) set->BeginFrame();
    state->devices.BeginFrame(Time::RealDelta(), [this] { state->UpdateActions(); });
    state->ApplyOnScreenControls();
    // Sticks, mouse movement, lost devices and deltas bring no update of their own, so this one
    // picks them up.
    state->UpdateActions();
    state->menu.Update(state->devices, Time::RealDelta());
}

void Input::Send(device::Report report) {
    state->devices.Queue(std::move(report));
}

void Input::SetScreenSize(Vec2 pixels) {
    state->devices.screenSize = pixels;
}

Vec2 Input::ScreenSize() const {
    return state->devices.screenSize;
}

bool Input::Pressed(Control control) const {
    return state->devices.Pressed(control);
}

bool Input::Released(Control control) const {
    return state->devices.Released(control);
}

bool Input::Held(Control control) const {
    return state->devices.Raw().IsDown(control);
}

Vec2 Input::Value(Control control) const {
    return state->devices.Raw()[control];
}

InputDevice Input::LastDevice() const {
    return state->devices.LastDevice();
}

Vec2 Input::PointerPosition() const {
    return state->devices.PointerPosition();
}

std::span<const Touch> Input::Touches() const {
    return state->devices.Touches();
}

void Input::SetCursorLocked(bool locked) {
    // Goes on only when a free cursor becomes locked. Reset leaves the actions' actuated flag
    // alone, so a button still down has to come up before it can press again.
    if (std::exchange(state->devices.cursorLocked, locked) || !locked) return;
    for (const Ref<InputActionSet>& set : state->sets)
        for (InputAction* action : set->AllActions()) action->Reset();
}

bool Input::IsCursorLocked() const {
    return state->devices.cursorLocked;
}

void Input::SetGamepadPointerAllowed(bool allowed) {
    state->devices.gamepadPointerAllowed = allowed;
}

bool Input::IsGamepadPointerShown() const {
    return state->devices.IsGamepadPointerShown();
}

void Input::WarpPointer(Vec2 position) {
    state->devices.WarpPointer(position);
}

void Input::SetPointerOverUi(bool over) {
    state->devices.pointerOverUi = over;
}

void Input::SetUiHitTest(std::function<bool(Vec2)> test) {
    state->devices.uiAt = std::move(test);
}

void Input::SetTextEntry(bool active) {
    state->devices.textEntry = active;
}

bool Input::IsTextEntry() const {
    return state->devices.textEntry;
}

// The span looks into a list that is cleared when the next frame begins, so it must not be kept.
std::span<const Keystroke> Input::Keystrokes() const {
    return state->devices.Keystrokes();
}

glm::ivec2 Input::MenuStep() const {
    return state->menu.step;
}

bool Input::MenuSubmitPressed() const {
    return state->menu.submitted;
}

bool Input::MenuCancelPressed() const {
    return state->menu.cancelled;
}

void Input::SetMenuActions(InputActionSet& actions) {
    // A disabled action reads as idle, so the menu would get nothing from the set.
    actions.SetEnabled(true);
    state->menu.actions = actions;
}

void Input::Feed(std::string_view action, Vec2 value) {
    state->queuedValues.emplace_back(ActionNamedBy(action), value);
}

void Input::FeedDelta(std::string_view action, Vec2 delta) {
    // Deltas of one frame add up: (3, 0) and (4, 0) arrive as (7, 0).
    state->queuedDeltas[ActionNamedBy(action)] += delta;
}

void Input::Attach(InputActionSet& actions) {
    state->sets.emplace_back(actions);
}

void Input::CaptureNextButton(Callback<Control> listener) {
    state->devices.capture = std::move(listener);
}

}  // namespace pundo
