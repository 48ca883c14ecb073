#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// A button or a lever, pressed through the InteractReceiver beside it.
class Switcher : public Component {
public:
    // Every press switches an OnOn on; a press toggles an OnOff.
    enum class SwitcherType { OnOn, OnOff };

    static void Describe(Type<Switcher>& description);

    void Interact();
    // The events follow after the delay.
    void SetState(bool value);
    void InvokeEvents();
    void SetAcceptsPresses(bool on);

    Event<bool> OnPress;
    Event<> EventOn;
    Event<> EventOff;

private:
    void OnFirstFrame() override;

    SwitcherType type = SwitcherType::OnOn;
    float cooldown = 1;        // seconds
    float eventDelay = 0.25f;  // seconds
    bool disableOnSwitch = false;
    bool onByDefault = false;
    bool initialEvents = false;

    bool active = true;
    bool currentState = false;
    float nextAllowPressTime = 0;  // by Time::Now(), in seconds
};

}  // namespace pundo
