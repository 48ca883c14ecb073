/*
 * Translates SDL's events into device reports for Input, and carries Input's wishes about the
 * cursor and text entry back to SDL. Handle sends most events through State, which remembers what
 * SDL tells only piece by piece: stick axes, pulled triggers, finger slots and the window's scale.
 * Positions leave here in pixels from the bottom left corner, while SDL counts from the top. When
 * the window loses focus or a gamepad goes, that memory is cleared along with sending Lost, so
 * that both sides start again from nothing held.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace pundo {
namespace {

// Two thresholds instead of one, so that a trigger resting near the middle does not press and
// release over and over.
constexpr float kTriggerPress = 0.5f;
constexpr float kTriggerRelease = 0.35f;

// clang-format off
constexpr std::pair<SDL_Scancode, Key> kSingleKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_KP_0, Key::Numpad0}, {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
    {SDL_SCANCODE_KP_PERIOD, Key::Period},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote}, {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
};

constexpr std::pair<SDL_GameControllerButton, GamepadButton> kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South}, {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West}, {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select}, {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

constexpr std::pair<int, MouseButton> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left}, {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};
// clang-format on

struct KeyRun {
    SDL_Scancode first;
    SDL_Scancode last;
    // From here on Key must follow the order of the scancodes without gaps, since KeyOf adds the
    // distance from `first`.
    Key firstKey;
};

// SDL places 0 after 9 in both the digit row and the keypad, so the zeros stand in the table of
// single keys.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Numpad1},
};

// A code that is not in the table gives the empty control.
Control LookUp(const auto& table, int code) {
    for (const auto& [from, to] : table)
        if (from == code) return to;
    return {};
}

// SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, so it becomes the key 2 past Key::A. Codes outside
// the runs go to the table.
Key KeyOf(SDL_Scancode code) {
    for (const KeyRun& run : kKeyRuns)
        if (code >= run.first && code <= run.last)
            return static_cast<Key>(static_cast<int>(run.firstKey) + code - run.first);
    return LookUp(kSingleKeys, code).AsKey();
}

}  // namespace

struct SdlInput::State {
    State(Input& input, SDL_Window* window) : input(input), window(window) {}

    void OnKey(const SDL_KeyboardEvent& event) {
        // The scancode tells where a key sits, whatever the layout prints on it. IsPaste looks at
        // the layout's letter instead, so V is the key the user knows as V.
        const Key key = KeyOf(event.keysym.scancode);
        // Repeats also arrive as pressed, so holding the paste keys pastes again and again.
        if (event.state == SDL_PRESSED && IsPaste(event.keysym)) Paste();
        if (event.repeat)
            input.Send(device::KeyRepeat{key});
        else
            input.Send(device::Button{key, event.state == SDL_PRESSED});
    }

    // Ctrl+V, or Cmd+V, while something is typed into: the clipboard's text arrives as if typed.
    bool IsPaste(const SDL_Keysym& keysym) const {
        return input.IsTextEntry() && keysym.sym == SDLK_v && (keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    }

    // SDL hands over a copy that has to be freed here, after the text is sent. An empty clipboard
    // sends nothing.
    void Paste() {
        char* text = SDL_GetClipboardText();
        if (text && *text) input.Send(device::Text{text});
        SDL_free(text);
    }

    void OnMouseMove(const SDL_MouseMotionEvent& event) {
        // Mouse events that SDL makes up from touches are dropped, as OnFinger reports the finger
        // itself.
        if (event.which == SDL_TOUCH_MOUSEID) return;
        input.Send(device::MouseMove{ToPixels(event.x, event.y), Vec2(event.xrel, -event.yrel)});
    }

    void OnMouseButton(const SDL_MouseButtonEvent& event) {
        if (event.which == SDL_TOUCH_MOUSEID) return;
        // The gamepad or a finger may have carried the pointer away from the mouse.
        if (event.state == SDL_PRESSED) input.Send(device::MouseMove{ToPixels(event.x, event.y), {}});
        input.Send(device::Button{LookUp(kMouseButtons, event.button), event.state == SDL_PRESSED});
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        // The other way round, touches made up from the mouse are dropped.
        if (event.touchId == SDL_MOUSE_TOUCHID) return;
        // Fingers are reported by slot number, not by SDL's id. A landing finger takes the first
        // free slot: with 0 and 1 taken and 0 lifted, the next one becomes 0.
        auto slot = std::ranges::find(fingers, event.fingerId);
        if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
            slot = std::ranges::find_if(fingers, std::logical_not{});
        // An eleventh finger finds no slot, and its moves and lift are passed over too.
        if (slot == fingers.end()) return;

        const bool down = event.type != SDL_FINGERUP;
        *slot = down ? std::optional(event.fingerId) : std::nullopt;
        // SDL gives fingers as fractions of the window from the top left: (0.25, 0.25) on 800 by
        // 600 becomes (200, 450).
        const Vec2 position = Vec2(event.x, 1 - event.y) * input.ScreenSize();
        input.Send(device::Finger{static_cast<int>(slot - fingers.begin()), position, down});
    }

    void OnAxis(const SDL_ControllerAxisEvent& event) {
        // The axis runs from -32768 to 32767, so its lowest value would come out slightly below
        // -1.
        const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
        switch (event.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX: leftStick.x = value; return SendSticks();
            // SDL counts down as positive; here up is positive.
            case SDL_CONTROLLER_AXIS_LEFTY: leftStick.y = -value; return SendSticks();
            case SDL_CONTROLLER_AXIS_RIGHTX: rightStick.x = value; return SendSticks();
            case SDL_CONTROLLER_AXIS_RIGHTY: rightStick.y = -value; return SendSticks();
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return Pull(GamepadButton::LeftTrigger, leftPulled, value);
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return Pull(GamepadButton::RightTrigger, rightPulled, value);
            default: return;
        }
    }

    // An event brings one axis only, so the stored halves are sent together as whole sticks.
    void SendSticks() {
        input.Send(device::Stick{GamepadStick::Left, leftStick});
        input.Send(device::Stick{GamepadStick::Right, rightStick});
    }

    void Pull(GamepadButton trigger, bool& pulled, float depth) {
        // A depth of 0.45 leaves a released trigger up, but keeps one down that has been past 0.5.
        const bool down = depth > (pulled ? kTriggerRelease : kTriggerPress);
        // Stores the new state and reports it only when it changed, as the axis sends many events
        // during one pull.
        if (std::exchange(pulled, down) != down) input.Send(device::Button{trigger, down});
    }

    void OpenGamepad(int deviceIndex) {
        if (SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex)) gamepads.push_back(gamepad);
    }

    // Here SDL names the gamepad by its instance id, while OpenGamepad gets a device index; the
    // two must not be mixed up.
    void CloseGamepad(SDL_JoystickID id) {
        SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
        // An id that belongs to no open gamepad gives null, which is never in the list, so nothing
        // is closed.
        if (std::erase(gamepads, gamepad) > 0) SDL_GameControllerClose(gamepad);
        LoseGamepad();
    }

    // Since all gamepads act as one, losing one also lets go of what is held on the others.
    void LoseGamepad() {
        leftStick = rightStick = {};
        leftPulled = rightPulled = false;
        input.Send(device::Lost{InputDevice::Gamepad});
    }

    void OnWindow(const SDL_WindowEvent& event) {
        // SDL sends SIZE_CHANGED for every change of size, but RESIZED only when the change came
        // from outside the program. A size set by the program is thus measured without letting go
        // of anything.
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureWindow();
        // While the window is dragged larger, hidden or left, the releases may go elsewhere.
        const auto lettingGo = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESIZED};
        if (std::ranges::find(lettingGo, event.event) == lettingGo.end()) return;
        for (InputDevice lost : {InputDevice::Keyboard, InputDevice::Mouse, InputDevice::Touchscreen})
            input.Send(device::Lost{lost});
        // A finger still on the glass has lost its slot and is ignored until it lands again.
        fingers = {};
        LoseGamepad();
    }

    void MeasureWindow() {
        glm::ivec2 points;
        glm::ivec2 pixels;
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
        // A window without a size would mean dividing by zero, so the last scale and screen size
        // stay.
        if (points.x <= 0 || points.y <= 0) return;
        // On a dense display a window 800 points wide may have 1600 pixels, which gives a scale of
        // 2.
        pixelsPerPoint = Vec2(pixels) / Vec2(points);
        input.SetScreenSize(pixels);
    }

    // The half aims at the middle of the point. At scale 2 on a screen 1200 pixels high, (10, 10)
    // becomes 21 pixels from the top, and so (21, 1179).
    Vec2 ToPixels(int x, int y) const {
        const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
        return {fromTop.x, input.ScreenSize().y - fromTop.y};
    }

    // Neither the input nor the window is owned; both must last while events are handled.
    Input& input;
    SDL_Window* window;
    Vec2 pixelsPerPoint{1};
    std::array<std::optional<SDL_FingerID>, 10> fingers;
    std::vector<SDL_GameController*> gamepads;  // all of them act as one
    Vec2 leftStick{};
    Vec2 rightStick{};
    bool leftPulled = false;
    bool rightPulled = false;
    // What SDL was last told, so that SyncWindow acts only on a change.
    bool cursorLocked = false;
};

SdlInput::SdlInput(Input& input, SDL_Window* window) : state(std::make_unique<State>(input, window)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Gamepads already plugged in are announced as added too, so Handle opens them like later
    // ones.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Finger and mouse positions depend on the screen size, so it is measured before the first
    // event.
    state->MeasureWindow();
}

SdlInput::~SdlInput() {
    // The gamepads have to be closed while their subsystem still runs.
    for (SDL_GameController* gamepad : state->gamepads) SDL_GameControllerClose(gamepad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event) {
    Input& input = state->input;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return state->OnKey(event.key);
        case SDL_TEXTINPUT: return input.Send(device::Text{event.text.text});
        case SDL_MOUSEMOTION: return state->OnMouseMove(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return state->OnMouseButton(event.button);
        case SDL_MOUSEWHEEL: return input.Send(device::Scroll{Vec2(event.wheel.x, event.wheel.y)});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return state->OnFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return input.Send(
                device::Button{LookUp(kGamepadButtons, event.cbutton.button), event.cbutton.state == SDL_PRESSED});
        case SDL_CONTROLLERAXISMOTION: return state->OnAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: return state->OpenGamepad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return state->CloseGamepad(event.cdevice.which);
        case SDL_WINDOWEVENT: return state->OnWindow(event.window);
        default: return;
    }
}

void SdlInput::SyncWindow() {
    const Input& input = state->input;
    const bool locked = input.IsCursorLocked();
    if (std::exchange(state->cursorLocked, locked) != locked) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        // Warping takes points, not pixels: 1600 by 1200 pixels at scale 2 puts the freed cursor
        // at (400, 300).
        const glm::ivec2 centre = input.ScreenSize() / state->pixelsPerPoint / 2.0f;
        if (!locked) SDL_WarpMouseInWindow(state->window, centre.x, centre.y);
    }
    SDL_ShowCursor(input.LastDevice() == InputDevice::Gamepad ? SDL_DISABLE : SDL_ENABLE);

    // Text entry stays off in play, or an input method would take the movement keys.
    if (input.IsTextEntry() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    // Reached only when SDL's state differs from the wish, so starting and stopping happen once a
    // change.
    if (input.IsTextEntry())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace pundo
