/*
 * Checks how device reports become action values, menu steps, touches and a pointer, one frame at
 * a time. Most tests send made-up reports straight to the input, step a frame and then ask what
 * the actions and the input say; the window tests go through SDL events and the bridge that
 * translates them. Both kinds share one set of actions, defined as text and enabled before each
 * test. Presses and deltas last a single frame, so the order of reports, steps and checks matters
 * throughout.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/SdlInput.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// Space is bound to both Jump and Confirm, to show that actions share a key. The entries with a
// part belong to the composite above them, and its scale of 0.5 does not apply to the stick, which
// is a binding of its own.
constexpr const char* kActions = R"(
asset: InputActionSet
maps:
  - name: Play
    actions:
      - name: Move
        bindings:
          - {id: keys, composite: true, scale: 0.5, unscaledWith: Run}
          - {id: up, part: Up, path: <Keyboard>/w}
          - {part: Right, path: <Keyboard>/d}
          - <Gamepad>/leftStick
      - {name: Run, bindings: [<Keyboard>/leftShift]}
      - {name: Look, bindings: [{path: <Mouse>/delta, scale: 2}]}
      - {name: Jump, bindings: [<Keyboard>/space, <Gamepad>/buttonSouth]}
      - {name: Confirm, bindings: [<Keyboard>/space]}
      - {name: Fire, bindings: [<Mouse>/leftButton]}
  - name: Menu
    actions:
      - name: Navigate
        bindings:
          - {id: arrows, composite: true}
          - {part: Up, path: <Keyboard>/upArrow}
          - {part: Down, path: <Keyboard>/downArrow}
)";

class InputTest : public AppTest {
protected:
    InputTest() {
        Define("Actions", kActions);
        actions = Resources::Load<InputActionSet>("Actions");
        actions->SetEnabled(true);
    }

    // Sends the reports in the order given and then steps once, so Down before Up is a tap within
    // one frame. Without reports it just lets a frame pass, which ends whatever lasts only one.
    template <class... Reports>
    void Frame(Reports... reports) {
        (input.Send(reports), ...);
        Step();
    }
    static device::Button Down(Control control) { return {control, true}; }
    static device::Button Up(Control control) { return {control, false}; }
    InputAction& Action(std::string_view name) const { return *actions->FindAction(name); }

    Input& input = World<Input>();
    Ref<InputActionSet> actions;
};

TEST(Controls, EveryOneHasAPathThatLeadsBackToIt) {
    for (Control control : Control::All()) {
        EXPECT_EQ(Control::FromPath(control.Path()), control) << control.Index();
        EXPECT_FALSE(control.DisplayName().empty()) << control.Path();
    }
    // No path at all, a key without a device, a key on the wrong device and a device without a key
    // all give an empty control.
    for (const char* path : {"", "e", "<Gamepad>/e", "<Keyboard>/"}) EXPECT_FALSE(Control::FromPath(path)) << path;
}

TEST_F(InputTest, APressAndReleaseInOneFrameBothCountForEveryActionOnTheKey) {
    Frame(Down(Key::Space), Up(Key::Space));
    for (const char* name : {"Jump", "Confirm"})
        EXPECT_TRUE(Action(name).Pressed() && Action(name).Released() && !Action(name).Held()) << name;
    EXPECT_TRUE(input.Pressed(Key::Space) && input.Released(Key::Space));

    Frame();
    EXPECT_FALSE(Action("Jump").Pressed() || Action("Jump").Released());
}

// A quick tap on a slow frame still moves the focus by one step, and only one.
TEST_F(InputTest, AnArrowTappedWithinOneFrameMovesTheMenuFocusOnce) {
    input.SetMenuActions(*actions);
    Frame(Down(Key::Down), Up(Key::Down));
    EXPECT_EQ(input.MenuStep(), glm::ivec2(0, -1));
    Frame();
    EXPECT_EQ(input.MenuStep(), glm::ivec2(0, 0));
    Frame(Down(Key::Up));
    EXPECT_EQ(input.MenuStep(), glm::ivec2(0, 1)) << "a press held on moves it as before";
    Frame(Up(Key::Up));
    EXPECT_EQ(input.MenuStep(), glm::ivec2(0, 0));
}

TEST_F(InputTest, CompositesAreNormalisedAndScaledUnlessTheirModifierIsHeld) {
    Frame(Down(Key::W), Down(Key::D));
    // Up and right together make (1, 1), which is normalised to length 1 before the scale of 0.5;
    // without that the length would be 0.71.
    EXPECT_NEAR(Length(Action("Move").Vector()), 0.5f, 1e-5);
    Frame(Up(Key::D), Down(Key::LeftShift));
    EXPECT_EQ(Action("Move").Vector(), Vec2(0, 1));

    // A stick at 0.1 is taken as centred, and it must not change which device was used last
    // either.
    Frame(Up(Key::W), device::Stick{GamepadStick::Left, {0.1f, 0}});
    EXPECT_EQ(Action("Move").Vector(), Vec2(0));
    EXPECT_EQ(input.LastDevice(), InputDevice::Keyboard) << "a drifting stick is no input";
}

TEST_F(InputTest, AButtonAlreadyDownCountsOnlyFromItsNextPress) {
    const std::function<void()> interruptions[] = {
        [&] { actions->SetEnabled(false), actions->SetEnabled(true); },
        [&] { Action("Jump").Reset(); },
        [&] { input.SetCursorLocked(true); },
    };
    // Space stays down through each interruption, yet the action lets go of it and reports no
    // release when it comes up. The press that opens the following round shows that the action
    // listens again.
    for (const auto& interrupt : interruptions) {
        Frame(Down(Key::Space));
        EXPECT_TRUE(Action("Jump").Pressed());
        interrupt();
        Frame();
        EXPECT_FALSE(Action("Jump").Held());
        Frame(Up(Key::Space));
        EXPECT_FALSE(Action("Jump").Released());
    }
}

TEST_F(InputTest, TheFreeMouseIsATouchAndAFingerIsTheMouseWithoutFeedingItsActions) {
    Frame(device::MouseMove{{10, 20}, {5, 5}}, Down(MouseButton::Left), Up(MouseButton::Left));
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].stage, TouchStage::Began);
    EXPECT_EQ(input.Touches()[0].position, Vec2(10, 20));
    EXPECT_EQ(Action("Look").Vector(), Vec2(0));
    Frame();
    // The press and release came in one frame, so the touch shows Began first and its end is kept
    // for the next frame.
    EXPECT_EQ(input.Touches()[0].stage, TouchStage::Ended);

    Frame(device::Finger{4, {300, 200}, true}, device::Finger{5, {900, 100}, true});
    EXPECT_EQ(input.Touches().size(), 2u);
    EXPECT_TRUE(input.Pressed(MouseButton::Left));
    EXPECT_EQ(input.PointerPosition(), Vec2(300, 200));
    // The first finger stands in for the left button and the pointer, but an action bound to that
    // button does not hear it. Lifting the second finger leaves the button held.
    EXPECT_FALSE(Action("Fire").Pressed());
    Frame(device::Finger{5, {900, 100}, false});
    EXPECT_TRUE(input.Held(MouseButton::Left));
}

TEST_F(InputTest, TheLockedMouseLooksAndFiresFromTheCentre) {
    input.SetCursorLocked(true);
    Frame(device::MouseMove{{}, {3, 1}}, device::MouseMove{{}, {2, 0}}, Down(MouseButton::Left));
    // Moves within a frame add up before scaling: (3, 1) + (2, 0) = (5, 1), times 2 is (10, 2).
    EXPECT_EQ(Action("Look").Vector(), Vec2(10, 2));
    EXPECT_TRUE(Action("Fire").Pressed());
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.PointerPosition(), input.ScreenSize() / 2.0f);
    Frame();
    EXPECT_EQ(Action("Look").Vector(), Vec2(0));
}

TEST_F(InputTest, TheGamepadsPointerStaysOnScreenAndItsPressIsOnlyAClick) {
    // One report is enough, as a stick keeps its value until the next. The pointer stops at 1279,
    // the last pixel of a 1280 wide screen.
    input.Send(device::Stick{GamepadStick::Right, {1, 0}});
    StepSeconds(3);
    EXPECT_EQ(input.PointerPosition(), Vec2(1279, 360));

    Frame(Down(GamepadButton::South));
    EXPECT_TRUE(input.Pressed(MouseButton::Left));
    EXPECT_EQ(input.Touches().size(), 1u);
    EXPECT_FALSE(Action("Jump").Pressed() || input.MenuSubmitPressed());

    // With the stick let go and the focus moved by the pad, the same button submits in the menu
    // instead of clicking.
    Frame(device::Stick{GamepadStick::Right, {}}, Up(GamepadButton::South), Down(GamepadButton::DpadDown));
    EXPECT_EQ(input.MenuStep(), glm::ivec2(0, -1));
    Frame(Down(GamepadButton::South));
    EXPECT_TRUE(input.MenuSubmitPressed());
    EXPECT_FALSE(input.Pressed(MouseButton::Left));
}

TEST_F(InputTest, TypingAndCapturedKeysFeedNoAction) {
    input.SetTextEntry(true);
    Frame(Down(Key::Space), device::Text{" "}, Up(Key::Space));
    EXPECT_FALSE(Action("Jump").Pressed());
    // The key press and the text are a keystroke each; the release adds none.
    ASSERT_EQ(input.Keystrokes().size(), 2u);
    EXPECT_EQ(input.Keystrokes()[1].text, " ");
    input.SetTextEntry(false);

    Control captured;
    input.CaptureNextButton(Unowned([&](Control control) { captured = control; }));
    Frame(Down(Key::Space), Up(Key::Space));
    EXPECT_EQ(captured, Key::Space);
    // The capture swallows the release as well as the press, so neither the actions nor the key
    // itself show a trace of it.
    EXPECT_FALSE(Action("Jump").Pressed() || Action("Jump").Released() || input.Pressed(Key::Space));
}

TEST_F(InputTest, OnScreenControlsFeedActionsByName) {
    // The bare name and the on-screen path reach the same action, so these two calls are a tap
    // within one frame.
    input.Feed("Jump", {1, 0});
    input.Feed("<OnScreen>/Jump", {});
    input.Feed("Move", {0, 0.7f});
    input.FeedDelta("Look", {2, 0});
    input.FeedDelta("Look", {3, 0});
    Frame();
    EXPECT_TRUE(Action("Jump").Pressed() && Action("Jump").Released());
    EXPECT_EQ(Action("Look").Vector(), Vec2(5, 0));
    Frame();
    EXPECT_EQ(Action("Look").Vector(), Vec2(0));
    // A fed value stays until it is fed again, while fed deltas add up (2 + 3 = 5) and last one
    // frame. Neither is scaled by the action's bindings.
    EXPECT_EQ(Action("Move").Vector(), Vec2(0, 0.7f));
}

TEST_F(InputTest, OverridesSurviveAsJsonAndBadOnesAreHarmless) {
    actions->Override(Action("Move"), Action("Move").FindBinding("up"), Key::I);
    const std::string json = actions->OverridesAsJson();

    actions->LoadOverrides(R"({"bindings": [{"action": "Fly"}, {"action": "Jump", "id": "keyboard", "path": "?"}]})");
    Frame(Down(Key::I), Down(Key::Space));
    EXPECT_EQ(Action("Move").Vector(), Vec2(0));
    EXPECT_TRUE(Action("Jump").Pressed());

    actions->LoadOverrides(json);
    actions->LoadOverrides("{not json");
    Frame();
    EXPECT_EQ(Action("Move").Vector(), Vec2(0, 0.5f));
}

// Real events, from a window without a display and a virtual gamepad.
class WindowInput : public InputTest {
protected:
    void SetUp() override {
        // The driver has to be chosen before the video subsystem starts, and the override priority
        // wins over one set in the environment. The joystick hint is needed because SDL otherwise
        // drops joystick events while no window has the focus.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("", 0, 0, 800, 600, 0);
        bridge.emplace(input, window);
        Pump();
    }

    void TearDown() override {
        // The bridge was given the window, so it goes first, and the window goes before the
        // subsystem that made it.
        bridge.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) bridge->Handle(event);
        Step();
    }

    SDL_Window* window = nullptr;
    std::optional<SdlInput> bridge;
};

TEST_F(WindowInput, LosingTheFocusMinimisingOrResizingLetsGoOfEverything) {
    for (const auto happening : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESIZED}) {
        bridge->Handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}});
        bridge->Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.25f, .y = 0.25f}});
        Pump();
        EXPECT_TRUE(Action("Move").Held());
        // A finger's place is a fraction measured from the top, the pointer's is in pixels from
        // the bottom: 0.25 * 800 = 200 and 0.75 * 600 = 450.
        EXPECT_EQ(input.PointerPosition(), Vec2(200, 450));

        bridge->Handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(happening)}});
        Pump();
        EXPECT_FALSE(Action("Move").Held() || input.Held(MouseButton::Left)) << happening;
        EXPECT_EQ(input.Touches()[0].stage, TouchStage::Cancelled) << happening;
        // Lets the cancelled touch run out before the next round puts the same finger down again.
        Pump();
    }
}

TEST_F(WindowInput, AGamepadWorksOncePluggedInAndHoldsNothingOnceUnplugged) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump();
    // SDL finds a joystick by its instance only once it is open, so the bridge must have handled
    // its arrival in the pump before this.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    Pump();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's vertical axis grows downwards, so its least value is the stick pushed fully up, (0,
    // 1).
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Pump();
    EXPECT_TRUE(Action("Jump").Held());
    EXPECT_EQ(Action("Move").Vector(), Vec2(0, 1));

    // Nothing is released before the unplugging, so it alone has to let go of the button and the
    // stick.
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_FALSE(Action("Jump").Held() || Action("Move").Held());
}

}  // namespace
}  // namespace pundo
