#pragma once

#include <string>

#include "engine/input/Control.h"
#include "engine/ui/Text.h"

namespace pundo {

// Shows the key or gamepad button of an action, for the device in use. By touch it is empty.
class ActionKeyLabel : public Text {
public:
    static void Describe(Type<ActionKeyLabel>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    void Refresh();

    std::string action;
    InputDevice shownFor{};
};

}  // namespace pundo
