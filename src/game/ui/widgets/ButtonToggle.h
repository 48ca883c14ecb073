#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// Gives a button an on and an off state. Wire its click to OnToggle.
class ButtonToggle : public Component {
public:
    static void Describe(Type<ButtonToggle>& type);

    void OnToggle();
    void ForceToggleOn(bool callOnToggleEvent);
    void ForceToggleOff(bool callOnToggleEvent);

    Event<> onToggleON;
    Event<> onToggleOFF;
    bool isToggle = false;

private:
    void SetState(bool on);

    Ref<SceneObject> ToggleON;
    Ref<SceneObject> ToggleOFF;
    bool alwaysToggle = false;  // a press never switches it off, as in a radio group
};

// Keeps one toggle of a group on.
class SelectionToggleHandler : public Component {
public:
    static void Describe(Type<SelectionToggleHandler>& type);

    void Initialize();
    // Only while no toggle is the current one.
    void UntoggleAll();
    void UntoggleOtherButton(Ref<ButtonToggle> current) { UntoggleOthers(current, false); }
    void UntoggleOtherButtonAndCallEvent(Ref<ButtonToggle> current) { UntoggleOthers(current, true); }

    std::vector<Ref<ButtonToggle>> toggleButtons;

private:
    void UntoggleOthers(Ref<ButtonToggle> current, bool callEvents);

    Ref<ButtonToggle> _currentToggle;
};

}  // namespace pundo
