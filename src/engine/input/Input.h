#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string_view>

#include "engine/input/DeviceReport.h"
#include "engine/input/Keystroke.h"
#include "engine/input/Touch.h"

namespace pundo {

class InputActionSet;

// The state of keyboard, mouse, gamepad and touch screen for this frame, and the actions they feed.
// Reached as World<Input>(). Screen positions are in pixels from the bottom left corner, y up.
class Input {
public:
    Input();
    ~Input();

    // Queues what a device reported; it takes effect when the next frame begins.
    void Send(device::Report report);
    void BeginFrame(float realSeconds);
    void SetScreenSize(glm::vec2 pixels);
    glm::vec2 ScreenSize() const;

    // Raw controls, such as Pressed(Key::Escape). A press and a release within one frame both count.
    // The first finger and the gamepad's pointer press count as MouseButton::Left.
    bool Pressed(Control control) const;
    bool Released(Control control) const;
    bool Held(Control control) const;
    glm::vec2 Value(Control control) const;
    InputDevice LastDevice() const;

    // Where the mouse, the first finger or the gamepad's pointer is; the centre while the cursor is locked.
    glm::vec2 PointerPosition() const;
    // The fingers, oldest first. While the cursor is free, the held mouse or gamepad pointer is one of them.
    std::span<const Touch> Touches() const;

    void SetCursorLocked(bool locked);
    bool IsCursorLocked() const;
    // While the cursor is free the right stick shows and moves a pointer, pressed with A or the right trigger.
    // The d-pad and the left stick put it away again. The UI draws it.
    void SetGamepadPointerAllowed(bool allowed);
    bool IsGamepadPointerShown() const;
    // Told by the UI every frame: a click that begins on a widget feeds no action.
    void SetPointerOverUi(bool over);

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
    void Feed(std::string_view action, glm::vec2 value);
    // Adds to a value that lasts one frame, as the swipe of the look area does.
    void FeedDelta(std::string_view action, glm::vec2 delta);

    // The live actions of the asset at a resource path. They are made on first use and last as long as the game.
    InputActionSet& Actions(std::string_view resourcePath);

    // Hands the next key or gamepad button pressed to the listener, and to nothing else. An empty one ends the wait.
    void CaptureNextButton(std::function<void(Control)> listener);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace pundo
