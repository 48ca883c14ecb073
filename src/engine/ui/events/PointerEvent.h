#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Control.h"

namespace pundo {

class SceneObject;

// What the mouse, a finger or the gamepad did. Positions are window pixels from the bottom left.
struct PointerEvent {
    bool IsPrimary() const { return button == MouseButton::Left; }

    int pointerId = -1;  // a finger's id; -1 for the mouse and the gamepad
    MouseButton button = MouseButton::Left;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
    Vec2 pressPosition{0};
    Vec2 wheel{0};
    Ref<SceneObject> over;     // the topmost object under the pointer
    Ref<SceneObject> dragged;  // whose drag this is
    bool byFocus = false;      // a button was pressed on the focused widget, and the position is only its centre
};

// A component derives from these to hear of pointers. An event goes to the enabled handlers of the nearest object that
// has any, from the one under the pointer upwards. While the cursor is free, colliders are pressed in the same way.

// A click follows the release when the pointer is still over the object. The gamepad's press on the focused widget
// arrives here too.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    virtual void OnPointerClick(const PointerEvent& event) {}
};

// Every object from the one under the pointer upwards is told. The gamepad's focus counts as hovering.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}
};

// A drag that belongs to another object than the press, as in a list of buttons, ends the press without a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}

    // A refused drag goes to the objects above.
    virtual bool AcceptsDrag(Vec2 direction) const { return true; }
    // Whether the first pixel of movement starts the drag.
    virtual bool DragsAtOnce() const { return false; }
};

// Hears of a drag that is let go over it, before that drag ends.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace pundo
