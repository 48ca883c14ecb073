#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/input/DeviceReport.h"
#include "engine/input/Keystroke.h"
#include "engine/input/Touch.h"
#include "engine/scene/System.h"

namespace pundo {

class InputActionSet;

// The state of keyboard, mouse, gamepad and touch screen for this frame, and the actions they feed.
// Reached as World<Input>(). Screen positions are in pixels from the bottom left corner, y up.
class Input : public System {
public:
    Input();
    ~Input() override;

    // Queues what a device reported; it takes effect when the next frame begins.
    void Send(device::Report report);
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const;

    // Raw controls, such as Pressed(Key::Escape). A press and a release within one frame both count.
    // The first finger and the gamepad's pointer press count as MouseButton::Left.
    bool Pressed(Control control) const;
    bool Released(Control control) const;
    bool Held(Control control) const;
    Vec2 Value(Control control) const;
    InputDevice LastDevice() const;

    // Where the mouse, the first finger or the gamepad's pointer is; the centre while the cursor is locked.
    Vec2 PointerPosition() const;
    // The fingers, oldest first. While the cursor is free, the held mouse or gamepad pointer is one of them.
    std::span<const Touch> Touches() const;

    // Locking forgets the presses in progress, so that the button that closed a screen does nothing in the world.
    void SetCursorLocked(bool locked);
    bool IsCursorLocked() const;
    // While the cursor is free the right stick shows and moves a pointer, pressed with A or the right trigger.
    // The d-pad and the left stick put it away again. The UI draws it.
    void SetGamepadPointerAllowed(bool allowed);
    bool IsGamepadPointerShown() const;
    // Shows the gamepad's pointer at a place.
    void WarpPointer(Vec2 position);
    // Told by the UI every frame: a click that begins on a widget feeds no action.
    void SetPointerOverUi(bool over);
    // Asked by a click of the free mouse that comes with the move which carried it there, before the UI has seen
    // where the pointer now is: whether a widget lies at that point.
    void SetUiHitTest(std::function<bool(Vec2)> test);

    // While a text field is being edited the keyboard feeds no action.
    void SetTextEntry(bool active);
    bool IsTextEntry() const;
    std::span<const Keystroke> Keystrokes() const;

    // Focus navigation. The step is a unit direction (y up) on the frames where the focus should move, repeating
    // while held, and zero otherwise.
    glm::ivec2 MenuStep() const;
    bool MenuSubmitPressed() const;
    bool MenuCancelPressed() const;
    // Takes the three above from the set's "Navigate", "Submit" and "Cancel" in place of the standard keys.
    void SetMenuActions(InputActionSet& actions);

    // On-screen controls feed the action of a given name ("Jump", or as a path "<OnScreen>/Jump") from the next
    // frame on. A fed value stays until another is fed: (1, 0) and then zero for a button, the tilt for a stick.
    void Feed(std::string_view action, Vec2 value);
    // Adds to a value that lasts one frame, as the swipe of the look area does.
    void FeedDelta(std::string_view action, Vec2 delta);

    // Keeps the set's actions up to date from now on. A loaded set does this by itself.
    void Attach(InputActionSet& actions);

    // Hands the next key or gamepad button pressed to the listener, and to nothing else. An empty one ends the wait.
    void CaptureNextButton(Callback<Control> listener);

private:
    void Run(Phase phase) override;

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace pundo
