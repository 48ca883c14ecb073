/*
 * Feeds raw device reports into the engine's Input and checks what InputManager makes of them:
 * movement, look, item choice, labels and which actions are enabled. Two tests walk through the
 * action set itself and look for bindings that would collide. The Rebinding tests work the
 * settings panel through a Driver and then ask InputManager whether the new keys act. A report
 * lasts until another one changes it, so a key that goes down in one Frame is still held in the
 * next.
 */
#include "game/framework/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/framework/input/OnScreenControlHandler.h"
#include "game/framework/input/RebindActionUI.h"
#include "game/framework/input/RebindSaveLoad.h"
#include "game/framework/input/ResetBind.h"
#include "support/TestApp.h"
#include "support/driver/Driver.h"

namespace pundo {
namespace {

class InputManagerTest : public AppTest {
protected:
    // Sends the reports in argument order and steps once, so that they all arrive within the same
    // frame. Tests of precedence and of quick taps depend on this.
    template <class... Reports>
    void Frame(Reports... reports) {
        (World<Input>().Send(reports), ...);
        Step();
    }
    static device::Button Down(Control control) { return {control, true}; }

    // Belongs to the running app. A test that restarts has to fetch the instance again before it
    // uses this.
    Ref<InputManager> controls = InputManager::Instance();
};

TEST_F(InputManagerTest, TheKeysWalkAndSprintOnlyWithShift) {
    Frame(Down(Key::W));
    // Walking stops at 0.89, just under the 0.9 that the sprint below has to pass. W is still down
    // in the second frame, so shift is tested on a diagonal walk.
    EXPECT_FLOAT_EQ(controls->GetMovementInput().y, 0.89f);
    Frame(Down(Key::D), Down(Key::LeftShift));
    EXPECT_GT(Length(controls->GetMovementInput()), 0.9f);
}

TEST_F(InputManagerTest, TheMouseLookWinsOverTheStickAndCanBeInvertedOrSwitchedOff) {
    World<Input>().SetCursorLocked(true);
    Frame(device::Stick{GamepadStick::Right, {0, 1}});
    EXPECT_EQ(controls->GetLookInput(), Vec2(0, 100));

    // The stick is still pushed up here, yet its 100 does not appear in the result. The mouse
    // movement is halved, so (4, 8) becomes (2, 4), and inversion turns that into (2, -4).
    Frame(device::MouseMove{{}, {4, 8}});
    controls->invertVerticalLook = true;
    EXPECT_EQ(controls->GetLookInput(true, false), Vec2(2, -4));
    controls->disableMouseLook = true;
    EXPECT_EQ(controls->GetLookInput(true, false), Vec2(0));
    // With the flags (false, true) the same movement comes back upright and unblocked, although
    // the look is both inverted and switched off. No frame passes between these reads, so they all
    // see the one movement.
    EXPECT_EQ(controls->GetLookInput(false, true), Vec2(2, 4));
}

TEST_F(InputManagerTest, ItemChoicesHaveAnOrderOfPrecedence) {
    // Both shoulders and two digits go down in one frame. The left shoulder wins with a step back,
    // and the lower digit wins whatever the order of the reports.
    Frame(Down(GamepadButton::LeftShoulder), Down(GamepadButton::RightShoulder), Down(Key::Digit5), Down(Key::Digit3));
    EXPECT_EQ(controls->GetItemChangeInput(), -1);
    EXPECT_EQ(controls->GetSelectItemInput(), 3);
    // The wheel gives a step forward although the left shoulder is still held. For
    // GetItemChangeInput -1 is a step back, but for GetSelectItemInput it means that no slot was
    // chosen, as here with the 7.
    Frame(device::Scroll{{0, 1}}, Down(Key::Digit7));
    EXPECT_EQ(controls->GetItemChangeInput(), 1);
    EXPECT_EQ(controls->GetSelectItemInput(), -1);
}

TEST_F(InputManagerTest, TheClickThatPlacesDoesNotAlsoUseTheHeldItem) {
    controls->SwitchActionMap(InputManager::ActionMapEnum::Main);
    EXPECT_TRUE(controls->nextTabAction->IsEnabled());
    controls->SwitchActionMapBuildMode(true);
    Frame(Down(MouseButton::Left));
    EXPECT_TRUE(controls->placeAction->Pressed());

    // The map changes while the button is still down, so the release arrives when the held item's
    // action is listening again. That action never saw the press and must not report a release, or
    // the item would be used by the click that placed something.
    controls->SwitchActionMapBuildMode(false);
    Frame(device::Button{MouseButton::Left, false});
    EXPECT_FALSE(controls->mainInteractPickableAction->Released());
}

TEST_F(InputManagerTest, LabelsAndListenersFollowTheDeviceButNotTheOnScreenControls) {
    std::vector<bool> changes;
    controls->OnControlDeviceChanged.Add(controls, [&](bool isGamepad) { changes.push_back(isGamepad); });
    EXPECT_EQ(controls->BindingLabel("Interact"), "E");
    EXPECT_EQ(controls->BindingLabel("Place"), "LMB");

    // Any pad button is enough to change the labels. North is not the button of Interact: that one
    // is on buttonWest, whose sprite is named X.
    Frame(Down(GamepadButton::North));
    EXPECT_EQ(controls->BindingLabel("Interact"), R"(<sprite="Gamepad Icons" name="X">)");
    // The touch ends the gamepad's turn and is the second change in the list. The on-screen stick
    // then sends values of its own, and these must not count as another change of device.
    Frame(device::Finger{0, {5, 5}, true});
    const auto stick = Build<OnScreenControlHandler>("{name: Stick, OnScreenControlHandler: <OnScreen>/Movement}");
    stick->SendValue({0, 1});
    Frame();
    EXPECT_EQ(controls->GetMovementInput(), Vec2(0, 1));
    EXPECT_THAT(changes, testing::ElementsAre(true, false));

    // Hiding the stick has to drop its value. Nobody sends a zero here, so a value that was kept
    // would leave the player walking.
    stick->SetActive(false);
    Frame();
    EXPECT_EQ(controls->GetMovementInput(), Vec2(0));
}

TEST_F(InputManagerTest, NoTwoRebindableActionsShareADefaultKey) {
    std::map<std::string, std::string> owners;
    for (const std::string& name : RebindSaveLoad::Instance()->allBindReferences) {
        const InputAction* action = controls->InputActions()->FindAction(name);
        ASSERT_TRUE(action) << name;
        for (const InputBinding& binding : action->Bindings()) {
            // Leaves out bindings without a path and those of other devices, since a pad button
            // may well be shared.
            if (!binding.path || binding.path.Device() != InputDevice::Keyboard) continue;
            // emplace does not overwrite, so a failure means that the key already has an owner,
            // and the message can name both actions.
            EXPECT_TRUE(owners.emplace(binding.path.Path(), name).second)
                << name << " and " << owners[binding.path.Path()];
        }
    }
}

// The maps that are on together while the player plays (UI answers only while a screen holds the controls, and Main
// only while none does). Each button that two of their actions share is listed here with why they never both act.
TEST_F(InputManagerTest, NoTwoActionsThatCanHappenTogetherShareAPadButton) {
    using Shares = std::map<std::string, std::set<std::string>>;
    // Each entry pairs the names of maps that are on together with the exact sharing expected
    // among them. A new clash fails the test, and so does an entry here whose clash no longer
    // exists.
    const std::vector<std::pair<std::vector<std::string>, Shares>> allowed{
        {{"Main", "Interactive Mode"},
         {// Inspect is offered only for a held thing to look at, which is no tool and has no second use.
          {"<Gamepad>/leftTrigger", {"Inspect", "Secondary Interact Held Pickable"}},
          // The look stands still while the inspection turns the item.
          {"<Gamepad>/rightStick", {"Controller Look", "Investigate Rotation"}},
          // Fire only keeps the head from bobbing while the main use is held.
          {"<Gamepad>/rightTrigger", {"Fire", "Main Interact Held Pickable"}}}},
        {{"Main", "Build Mode"},
         {// Nothing is picked up while the hands hold what is being placed, and nothing is used in build mode.
          {"<Gamepad>/buttonNorth", {"Pickup", "Rotate Positive"}},
          {"<Gamepad>/buttonWest", {"Interact", "Rotate Negative"}},
          // Inspection is refused in build mode, and the warnings' button stands aside.
          {"<Gamepad>/leftTrigger", {"Inspect", "Rotate Pickup"}},
          {"<Gamepad>/dpad/up", {"Warnings", "Toggle Snap Grid"}},
          {"<Gamepad>/rightStick", {"Controller Look", "Investigate Rotation"}},
          {"<Gamepad>/rightTrigger", {"Fire", "Place"}}}},
        {{"UI"},
         {// Two names for closing, each read by other screens.
          {"<Gamepad>/buttonEast", {"Cancel", "CloseMenu"}},
          // A cutscene's skip and a screen's second confirm never show together.
          {"<Gamepad>/buttonNorth", {"AdditionalUiConfirm", "Skip Timeline"}},
          // The folding steps are the navigation's steps under other names.
          {"<Gamepad>/dpad/left", {"NavigateLeft", "FoldingLeft"}},
          {"<Gamepad>/dpad/right", {"NavigateRight", "FoldingRight"}}}}};
    InputActionSet& set = *controls->InputActions();
    for (const auto& [together, expected] : allowed) {
        Shares owners;
        for (InputAction* action : set.AllActions()) {
            if (std::ranges::find(together, set.MapOf(*action)->name) == together.end()) continue;
            for (const InputBinding& binding : action->Bindings()) {
                // Collects names in a set, so an action that is bound twice to one button does not
                // count as sharing it with itself.
                if (binding.path && binding.path.Device() == InputDevice::Gamepad)
                    owners[binding.path.Path()].insert(action->Name());
            }
        }
        // Buttons with a single user are of no interest and would make the comparison below fail.
        std::erase_if(owners, [](const auto& owner) { return owner.second.size() < 2; });
        EXPECT_EQ(owners, expected) << fmt::format("{}", fmt::join(together, " and "));
    }
}

class Rebinding : public InputManagerTest {
protected:
    // The wait for a row's text makes sure that the panel is up before a test taps on it. The
    // driver member is already built when this body runs.
    Rebinding() {
        panel = Build<ResetBind>("{name: Screen, Canvas: {}, children: [{template: Input/RebindPanel}]}");
        controls->RefreshUiInputModule();
        driver.WaitForText("Walk forward");
    }

    // The tap makes the row wait for a key, and the next control pressed is offered to it. The key
    // may still be refused, in which case the row goes on waiting.
    void Rebind(const std::string& row, Key key) {
        driver.Tap(row + "/Key");
        driver.PressControl(key);
    }
    std::string Shown(const std::string& row) const { return Find(row + "/Key")->GetInChildren<Text>()->GetText(); }

    Ref<ResetBind> panel;
    Driver driver{*this};
};

TEST_F(Rebinding, ATakenKeyIsRefusedAndAFreeOneWorksAndSurvivesARestart) {
    Rebind("jump", Key::C);
    EXPECT_TRUE(driver.SeesText("for Jump") && driver.SeesText("already in use"));
    EXPECT_EQ(Shown("jump"), "Space");
    // No new tap on the row: after a refusal it is still waiting, so N and then L go to the same
    // request. A free key ends the wait and clears the warning.
    driver.PressControl(Key::N);  // the warnings, which are no row's business to take
    EXPECT_TRUE(driver.SeesText("already in use"));
    driver.PressControl(Key::L);
    EXPECT_FALSE(driver.SeesText("already in use"));
    EXPECT_EQ(Shown("jump"), "L");

    Restart();
    // The old manager went with the old app. The new one must have loaded the changed key, so
    // Space has to be dead and L has to jump.
    controls = InputManager::Instance();
    EXPECT_EQ(controls->BindingLabel("Jump"), "L");
    Frame(Down(Key::Space));
    EXPECT_FALSE(controls->jumpInputAction->Pressed());
    Frame(Down(Key::L));
    EXPECT_TRUE(controls->jumpInputAction->Pressed());
}

TEST_F(Rebinding, EveryWayOutOfTheWaitLeavesTheActionWorking) {
    // The order matters: hiding the panel comes last, because the loop could not tap the row again
    // afterwards.
    const std::function<void()> waysOut[] = {
        [&] { driver.PressControl(Key::Escape); },
        [&] { driver.PressControl(GamepadButton::East); },
        [&] { driver.Tap("RebindOverlay"); },
        [&] { panel->SetActive(false); },
    };
    for (const auto& leave : waysOut) {
        driver.Tap("jump/Key");
        EXPECT_FALSE(controls->jumpInputAction->IsEnabled());
        leave();
        EXPECT_FALSE(Find("RebindOverlay")->IsActiveSelf());
        // Down and up in one frame still counts as a press, and the key is free again for the next
        // round. That Space works also shows that leaving did not bind Escape or the pad button to
        // the jump.
        Frame(Down(Key::Space), device::Button{Key::Space, false});
        EXPECT_TRUE(controls->jumpInputAction->Pressed());
    }
}

TEST_F(Rebinding, ResettingSwapsWithTheVeryBindingThatTookTheKey) {
    Rebind("jump", Key::L);
    // Space is free by now because the jump has moved to L. Resetting the jump therefore finds its
    // default taken and gives the taker, left, the key that the jump gives up. Forward keeps W, so
    // no other direction is touched.
    Rebind("left", Key::Space);
    driver.Tap("jump/Reset");
    EXPECT_EQ(Shown("jump"), "Space");
    EXPECT_EQ(Shown("left"), "L");
    EXPECT_EQ(Shown("forward"), "W");

    Driver gamepad(*this, Scheme::Gamepad);
    gamepad.Tap("interact/Pad");
    gamepad.PressControl(GamepadButton::South);
    EXPECT_EQ(controls->interactInputAction->FirstControl(InputDevice::Gamepad), GamepadButton::South);

    driver.Tap("ResetAll");
    // An empty list means that nothing differs from the defaults, on the keyboard or on the pad.
    EXPECT_EQ(controls->InputActions()->OverridesAsJson(), R"({"bindings":[]})");
}

}  // namespace
}  // namespace pundo
