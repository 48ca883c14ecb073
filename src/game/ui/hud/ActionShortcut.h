#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// Lets keys and gamepad buttons stand in for a press on the widget of its object, whenever a pointer could reach
// that widget. One frame sets off one shortcut at most, so Esc closes only what lies on top.
class ActionShortcut : public Component {
public:
    static void Describe(Type<ActionShortcut>& type);

    Event<> onPressed;  // raised after the object's Button, if it has one, has been clicked

private:
    void OnEnable() override { shownOnFrame = Time::Frame(); }
    void OnFrame() override;
    bool IsAnyActionPressed() const;

    std::vector<std::string> actions;
    std::vector<std::string> notOnGamepad;  // of those, the ones whose gamepad buttons also move the focus
    int shownOnFrame = 0;                   // the key that brought the widget up must not also press it
};

}  // namespace pundo
