#pragma once

#include <string>

#include "engine/input/Control.h"
#include "engine/ui/Text.h"

namespace pundo {

// Shows the key or gamepad button of an action, for the device in use. Where the action has no binding on that device,
// `orElse` names one whose binding does its work there, such as the stick that also sprints. By touch it shows
// `touchIcon`, the gesture or control that does the same on the screen, or nothing.
class ActionKeyLabel : public Text {
public:
    static void Describe(Type<ActionKeyLabel>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    void Refresh();

    std::string action;
    std::string orElse;
    std::string touchIcon;
    InputDevice shownFor{};
};

}  // namespace pundo
