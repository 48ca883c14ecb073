#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Control.h"

namespace pundo {

template <class T>
class Type;

enum class BindingPart { None, Up, Down, Left, Right };

// Ties a control to an action. A composite has no control: it makes a direction of the parts that follow it.
struct InputBinding {
    static void Describe(Type<InputBinding>& type);

    // The player's own choice if there is one, else the default.
    Control Effective() const { return overridden ? overridden : path; }
    bool IsPart() const { return part != BindingPart::None; }

    Control path;
    std::string id;  // unique in its action; without one, "keyboard", "mouse" or "gamepad", then "keyboard2"...
    bool composite = false;
    BindingPart part = BindingPart::None;
    float scale = 1;
    std::string unscaledWith;  // an action that, while held, sets the scale aside
    Control overridden;
};

// Something the player can do, fed by its bindings and by the on-screen control of its name.
class InputAction {
public:
    static void Describe(Type<InputAction>& type);

    const std::string& Name() const { return name; }

    // Pressed and Released hold for one frame; a press and a release within one frame both count.
    bool Pressed() const { return pressed; }
    bool Released() const { return released; }
    bool Held() const { return held; }
    // The strongest of the bindings. As an axis it is the vector's y, which the wheel feeds too.
    Vec2 Vector() const { return value; }
    // The vector of this frame's press, which a press and release within one frame leave nowhere else.
    Vec2 PressedVector() const { return pressedValue; }
    float Axis() const { return value.y; }

    // A disabled action reads as idle. A button that is down when it is enabled counts from its next press.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Forgets the press in progress, without a release.
    void Reset();

    const std::vector<InputBinding>& Bindings() const { return bindings; }
    // -1 when there is none.
    int FindBinding(std::string_view id) const;
    // The first control on that device; the empty control when there is none.
    Control FirstControl(InputDevice device) const;

private:
    friend class InputActionSet;

    void NameBindings();
    void Update(Vec2 newValue);

    std::string name;
    std::vector<InputBinding> bindings;

    Vec2 value{};
    Vec2 pressedValue{};
    bool enabled = false;
    bool actuated = false;  // what the controls say, enabled or not
    bool held = false;
    bool pressed = false;
    bool released = false;
};

// Actions that are switched on and off together.
struct InputActionMap {
    static void Describe(Type<InputActionMap>& type);

    void SetEnabled(bool on);

    std::string name;
    std::vector<InputAction> actions;
};

}  // namespace pundo
