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
    // Of those, the ones that the focus answers to as well (their gamepad buttons, or Enter): they stand aside on the
    // gamepad and wherever the focus shows, so that one press does not set off two widgets.
    std::vector<std::string> notOnGamepad;
    // Left to the focus while a widget holds it, as when the pad's d-pad walks a menu that this action opened.
    std::vector<std::string> notWhileFocused;
    bool notWhileBuilding = false;  // build mode gives its button to another action
    int shownOnFrame = 0;           // the key that brought the widget up must not also press it
};

}  // namespace pundo
