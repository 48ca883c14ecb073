/*
 * Runs one row of the controls screen. StartInteractiveRebind finds the binding by action name and
 * id, PerformInteractiveRebind switches the action off and asks the input for the next button, and
 * OnControlPressed stores it as an override, ends the wait or asks again. m_RebindOperation holds
 * a value exactly while a wait is on, and a wait ends in EndRebind, which switches the action back
 * on. The display follows onBindingsChanged of the shared action set, so a change made by one row
 * also refreshes the other enabled rows.
 */
#include "game/framework/input/RebindActionUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/framework/input/ControlLabel.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/input/RebindSaveLoad.h"
#include "game/save/controls/RebindActionTextUI.h"

namespace pundo {
namespace {

InputActionSet& Actions() {
    return *InputManager::Instance()->InputActions();
}

bool IsOnGamepad(Control control) {
    return control.Device() == InputDevice::Gamepad;
}

// A gamepad has too few buttons for each action to have its own.
bool IsTaken(Control control) {
    if (IsOnGamepad(control)) return false;
    return std::ranges::any_of(RebindSaveLoad::Instance()->allBindReferences, [&](const std::string& name) {
        const InputAction* action = Actions().FindAction(name);
        // Effective controls are compared, not defaults, so a key that an action has been moved
        // off is free again.
        return action && std::ranges::count(action->Bindings(), control, &InputBinding::Effective) > 0;
    });
}

// False past the end, so callers may ask about the index after the last binding.
bool IsPartAt(const InputAction& action, int index) {
    return index < std::ssize(action.Bindings()) && action.Bindings().at(index).IsPart();
}

}  // namespace

void RebindActionUI::Describe(Type<RebindActionUI>& type) {
    type.Field("m_Action", &RebindActionUI::m_Action);
    type.Field("m_BindingId", &RebindActionUI::m_BindingId);
    type.Field("m_ActionLabel", &RebindActionUI::m_ActionLabel);
    type.Field("m_BindingText", &RebindActionUI::m_BindingText);
    type.Field("m_RebindText", &RebindActionUI::m_RebindText);
    type.Field("m_RebindText2", &RebindActionUI::m_RebindText2);
    type.Field("m_RebindOverlay", &RebindActionUI::m_RebindOverlay);
    type.Field("m_DuplicateOverlay", &RebindActionUI::m_DuplicateOverlay).Required();
    type.Field("m_UpdateBindingUIEvent", &RebindActionUI::m_UpdateBindingUIEvent);
    type.Field("m_RebindStartEvent", &RebindActionUI::m_RebindStartEvent);
    type.Field("m_RebindStopEvent", &RebindActionUI::m_RebindStopEvent);
    type.Operation("StartInteractiveRebind", &RebindActionUI::StartInteractiveRebind);
    type.Operation("ResetToDefault", &RebindActionUI::ResetToDefault);
}

void RebindActionUI::SetActionReference(std::string actionName) {
    m_Action = std::move(actionName);
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void RebindActionUI::SetBindingId(std::string id) {
    m_BindingId = std::move(id);
    UpdateBindingDisplay();
}

void RebindActionUI::StartInteractiveRebind() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index) return;
    if (Action()->Bindings().at(*index).composite) return Log::Info("key binding already exist");
    PerformInteractiveRebind({Action(), *index, false});
}

void RebindActionUI::CancelRebind() {
    if (!m_RebindOperation) return;
    // The capture is withdrawn first, or the next press would reach OnControlPressed with no
    // operation to read.
    World<Input>().CaptureNextButton(nullptr);
    EndRebind();
}

void RebindActionUI::ResetToDefault() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index || SwapResetBindings(*Action(), *index)) return;

    InputAction& action = *Action();
    Actions().Override(action, *index, {});
    if (!action.Bindings().at(*index).composite) return;
    // The parts of a composite follow its head in the list: with the head at 0 and parts at 1 to
    // 4, this clears 1 to 4 and stops at 5.
    for (int part = *index + 1; IsPartAt(action, part); ++part) Actions().Override(action, part, {});
}

void RebindActionUI::UpdateBindingDisplay() {
    // An unknown action or id shows as an empty control, and the event is still raised, with an
    // empty device name.
    const int index = Action() ? Action()->FindBinding(m_BindingId) : -1;
    const Control control = index < 0 ? Control() : Action()->Bindings().at(index).Effective();
    for (const Ref<Text>& text : {m_BindingText, m_RebindText, m_RebindText2})
        if (text) text->SetText(ControlLabel(control));

    const std::string deviceName(control ? DeviceName(control.Device()) : "");
    m_UpdateBindingUIEvent.Raise(this, std::string(control.DisplayName()), deviceName, control.Path());
}

void RebindActionUI::UpdateActionLabel() {
    if (m_ActionLabel) m_ActionLabel->SetText(Action() ? m_Action : "");
}

void RebindActionUI::OnEnable() {
    Actions().onBindingsChanged.Add(this, &RebindActionUI::UpdateBindingDisplay);
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void RebindActionUI::OnDisable() {
    // Actions() goes through the InputManager, so once that is gone there is no action set to
    // unsubscribe from.
    if (!InputManager::HasInstance()) return;
    CancelRebind();
    Actions().onBindingsChanged.RemoveOwner(this);
}

InputAction* RebindActionUI::Action() const {
    return Actions().FindAction(m_Action);
}

std::optional<int> RebindActionUI::ResolveActionAndBinding() const {
    if (!Action() || m_BindingId.empty()) return std::nullopt;
    const int index = Action()->FindBinding(m_BindingId);
    if (index >= 0) return index;
    Log::Error("Cannot find binding with ID '{}' on '{}'", m_BindingId, m_Action);
    return std::nullopt;
}

void RebindActionUI::PerformInteractiveRebind(Operation operation) {
    // A second start must end the first wait, or the first action would stay switched off.
    CancelRebind();
    m_RebindOperation = operation;
    operation.action->SetEnabled(false);

    if (m_RebindOverlay) m_RebindOverlay->SetActive(true);
    if (const Ref<RebindActionTextUI> prompt = Get<RebindActionTextUI>()) prompt->Set();
    // Only a row with neither an overlay nor a listener to the start event has to say itself that
    // it waits; EndRebind writes the key back over this.
    if (!m_RebindOverlay && !m_RebindStartEvent.HasListeners() && m_BindingText) m_BindingText->SetText("<Waiting...>");
    m_RebindStartEvent.Raise(this);
    World<Input>().CaptureNextButton({this, &RebindActionUI::OnControlPressed});
}

void RebindActionUI::OnControlPressed(Control control) {
    // Copied because EndRebind empties m_RebindOperation, and the last lines here still need the
    // action and the index.
    const Operation operation = m_RebindOperation.value();
    const Control standard = operation.action->Bindings().at(operation.bindingIndex).path;
    const bool cancels = control == Key::Escape || control == GamepadButton::Start;
    // The default decides which side the binding is on. Keyboard and mouse are one side, so a key
    // binding accepts a mouse button, but a gamepad button ends the wait and changes nothing.
    if (cancels || IsOnGamepad(control) != IsOnGamepad(standard)) return EndRebind();

    if (IsTaken(control)) {
        m_DuplicateOverlay->SetActive(true);
        return World<Input>().CaptureNextButton({this, &RebindActionUI::OnControlPressed});
    }
    Actions().Override(*operation.action, operation.bindingIndex, control);
    EndRebind();
    if (operation.allCompositeParts && IsPartAt(*operation.action, operation.bindingIndex + 1))
        PerformInteractiveRebind({operation.action, operation.bindingIndex + 1, true});
}

void RebindActionUI::EndRebind() {
    // Needs a running operation. It is emptied before the stop event, so a listener finds
    // IsWaiting() false.
    std::exchange(m_RebindOperation, std::nullopt)->action->SetEnabled(true);
    if (m_RebindOverlay) m_RebindOverlay->SetActive(false);
    m_DuplicateOverlay->SetActive(false);
    m_RebindStopEvent.Raise(this);
    UpdateBindingDisplay();
}

// Only a binding that the player moved there has taken the key: some share theirs by default.
bool RebindActionUI::SwapResetBindings(InputAction& action, int bindingIndex) {
    // A copy, so that the moved key is still known once the overrides change. With Jump moved from
    // Space to J and Crouch moved to Space, resetting Jump gives J to Crouch and Space back to
    // Jump.
    const InputBinding own = action.Bindings().at(bindingIndex);
    // A binding still on its default has no key to offer in exchange.
    if (!own.overridden) return false;
    for (InputAction* other : Actions().AllActions()) {
        const auto taker = std::ranges::find(other->Bindings(), own.path, &InputBinding::overridden);
        if (taker == other->Bindings().end()) continue;
        Log::Info("Duplicate binding found for reset to default: {}", own.Effective().Path());
        Actions().Override(*other, static_cast<int>(taker - other->Bindings().begin()), own.overridden);
        Actions().Override(action, bindingIndex, {});
        return true;
    }
    return false;
}

}  // namespace pundo
