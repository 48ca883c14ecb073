/*
 * Keeps a button's on/off flag, its two state objects and its two events in step, and lets a group
 * handler switch buttons off together. Clicks and forced changes both end in SetState, and the
 * event follows only if the caller asks for it. The handler switches off the toggles other than
 * the current one; it never switches the current one on, so that is left to its caller.
 */
#include "game/ui/widgets/ButtonToggle.h"

namespace pundo {

void ButtonToggle::Describe(Type<ButtonToggle>& type) {
    type.Field("ToggleON", &ButtonToggle::ToggleON);
    type.Field("ToggleOFF", &ButtonToggle::ToggleOFF);
    type.Field("onToggleON", &ButtonToggle::onToggleON);
    type.Field("onToggleOFF", &ButtonToggle::onToggleOFF);
    type.Field("alwaysToggle", &ButtonToggle::alwaysToggle);
    type.Field("isToggle", &ButtonToggle::isToggle);
    type.Operation("OnToggle", &ButtonToggle::OnToggle);
    type.Operation("ForceToggleOn", &ButtonToggle::ForceToggleOn);
    type.Operation("ForceToggleOff", &ButtonToggle::ForceToggleOff);
}

void ButtonToggle::OnToggle() {
    if (!isToggle) return ForceToggleOn(true);
    // With alwaysToggle set, a press on a button that is already on changes nothing and raises
    // nothing.
    if (!alwaysToggle) ForceToggleOff(true);
}

void ButtonToggle::ForceToggleOn(bool callOnToggleEvent) {
    SetState(true);
    // Raised after SetState, so listeners already read the new isToggle.
    if (callOnToggleEvent) onToggleON.Raise();
}

void ButtonToggle::ForceToggleOff(bool callOnToggleEvent) {
    SetState(false);
    if (callOnToggleEvent) onToggleOFF.Raise();
}

void ButtonToggle::SetState(bool on) {
    isToggle = on;
    if (ToggleOFF) ToggleOFF->SetActive(!on);
    if (ToggleON) ToggleON->SetActive(on);
}

void SelectionToggleHandler::Describe(Type<SelectionToggleHandler>& type) {
    type.Field("toggleButtons", &SelectionToggleHandler::toggleButtons);
    type.Operation("Initialize", &SelectionToggleHandler::Initialize);
    type.Operation("UntoggleAll", &SelectionToggleHandler::UntoggleAll);
    type.Operation("UntoggleOtherButton", &SelectionToggleHandler::UntoggleOtherButton);
    type.Operation("UntoggleOtherButtonAndCallEvent", &SelectionToggleHandler::UntoggleOtherButtonAndCallEvent);
}

void SelectionToggleHandler::Initialize() {
    // With no current toggle, the whole group goes off, and onToggleOFF is raised even by toggles
    // that were off already.
    UntoggleOthers(nullptr, true);
}

void SelectionToggleHandler::UntoggleAll() {
    if (!_currentToggle) Initialize();
}

void SelectionToggleHandler::UntoggleOthers(Ref<ButtonToggle> current, bool callEvents) {
    _currentToggle = current;
    for (const auto& toggle : toggleButtons) {
        if (toggle != current) toggle->ForceToggleOff(callEvents);
    }
}

}  // namespace pundo
