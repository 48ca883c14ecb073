/*
 * Turns a press into a state that is stored at once and announced later. Interact checks the
 * cooldown and picks the new state, SetState keeps it, and InvokeEvents raises the events after
 * eventDelay. SetAcceptsPresses keeps the active flag and the receiver beside it in step.
 */
#include "game/player/controller/extras/Switcher.h"

#include "game/player/controller/extras/InteractReceiver.h"

namespace pundo {

void Switcher::Describe(Type<Switcher>& description) {
    description.Field("type", &Switcher::type);
    description.Field("cooldown", &Switcher::cooldown);
    description.Field("eventDelay", &Switcher::eventDelay);
    description.Field("disableOnSwitch", &Switcher::disableOnSwitch);
    description.Field("onByDefault", &Switcher::onByDefault);
    description.Field("initialEvents", &Switcher::initialEvents);
    description.Field("EventOn", &Switcher::EventOn);
    description.Field("EventOff", &Switcher::EventOff);
    description.Operation("Interact", &Switcher::Interact);
    description.Operation("SetState", &Switcher::SetState);
    description.Operation("SetAcceptsPresses", &Switcher::SetAcceptsPresses);
}

void Switcher::Interact() {
    if (!active || Time::Now() < nextAllowPressTime) return;
    nextAllowPressTime = Time::Now() + cooldown;
    // Shuts off presses alone: SetState still works when it is called directly.
    if (disableOnSwitch) SetAcceptsPresses(false);
    SetState(type == SwitcherType::OnOn || !currentState);
}

void Switcher::SetState(bool value) {
    currentState = value;
    // The state is read when the call fires, so the events tell of the latest value set by then.
    Delay(eventDelay, &Switcher::InvokeEvents);
}

void Switcher::InvokeEvents() {
    OnPress.Raise(currentState);
    if (currentState)
        EventOn.Raise();
    else if (type == SwitcherType::OnOff)
        EventOff.Raise();
}

void Switcher::SetAcceptsPresses(bool on) {
    active = on;
    Get<InteractReceiver>()->SetEnabled(on);
}

void Switcher::OnFirstFrame() {
    // An OnOn counts as on from the start, but raises no event for it.
    currentState = type == SwitcherType::OnOn || onByDefault;
    if (type == SwitcherType::OnOff && initialEvents) InvokeEvents();
}

}  // namespace pundo
