/*
 * Drives the widgets through simulated mouse, touch, gamepad and typing, and checks what they
 * report back. Tests build a screen with Show, attach listeners, send input a frame at a time and
 * compare the recorded clicks, values or focus. Listeners have to be attached after Show, as they
 * hang on components that it builds. PointerDiary records raw pointer events in one list per
 * world, while CountClicks gathers the names of clicked buttons in the fixture.
 */
#include "UiTest.h"
#include "engine/data/Resources.h"
#include "engine/input/InputActionSet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"

namespace pundo {
namespace {

using testing::ElementsAre;

// Writes down the pointer events of its object.
class PointerDiary : public Component, public PressHandler, public DragHandler, public DropHandler {
public:
    // A type of its own gives World a key to find it by. All diaries write to the same list, so
    // the order of events between objects can be checked too.
    struct Entries : std::vector<std::string> {};

    static void Describe(Type<PointerDiary>& type) { type.Register(); }

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }

private:
    void Note(const std::string& what) { World<Entries>().push_back(what + " " + Object()->Name()); }
};

class UiWidgets : public UiTest {
protected:
    // Covers the buttons that exist under Screen at the time of the call, inactive ones included.
    void CountClicks() {
        for (const Ref<Button>& button : Find("Screen")->GetAllInChildren<Button>(Search::WithInactive)) {
            button->onClick.Add(button, [this, button] { clicked.push_back(button->Object()->Name()); });
        }
    }
    std::string FocusedName() const { return Ui::Focused() ? Ui::Focused()->Object()->Name() : ""; }

    // Ten rows of 50 make 500 in a view 200 high, so four rows show at once and 300 is left to
    // scroll. Below lies 15 pixels under the view.
    static constexpr const char* kList = R"([{name: View, Rect: {size: [300, 200]}, ScrollView: {}, children: [
        {name: Rows, Rect: {anchor: Top, fit: Height}, Column: {},
         children: [{for: 10, name: Row$i, Rect: {height: 50}, Button: {}}]}]},
        {name: Below, Rect: {at: [0, -140], size: [300, 50]}, Button: {}}])";

    std::vector<std::string> clicked;
};

TEST_F(UiWidgets, AButtonIsPressedByMouseTouchAndGamepad) {
    Show(R"([{name: Buy, Rect: {at: [200, 100], size: 80}, UiGroup: {}, Button: {},
              children: [{name: Label, Text: Buy}]}])");
    CountClicks();
    // With time stopped the button must still work, as in a paused game.
    Time::SetScale(0);
    const Vec2 center = CenterOf("Buy");
    Click(center);
    EXPECT_TRUE(Ui::IsPointerOverUi());
    Swipe(center, center);
    Press(GamepadButton::South);
    EXPECT_EQ(clicked.size(), 3);

    // The finger comes down on the button but lifts 200 pixels away, outside its 80-pixel box.
    Swipe(center, center + 200.f);
    MoveMouse(center);
    Press(MouseButton::Right);
    const Ref<Button> buy = Find<Button>("Buy");
    int refused = 0;
    buy->onRefused.Add(buy, [&] { ++refused; });
    buy->SetInteractable(false);
    Click(center);
    Press(GamepadButton::South);
    EXPECT_EQ(clicked.size(), 3) << "not when let go outside, by another button, or while it is not interactable";
    EXPECT_EQ(refused, 1) << "a click on it greyed says why; the gamepad's focus has left it";

    buy->SetInteractable(true);
    // First only the group forbids the click, then the group and the button both do. In either
    // case the click is silent: onRefused is heard only when the button alone is greyed.
    Find<UiGroup>("Buy")->SetInteractable(false);
    buy->Click();
    buy->SetInteractable(false);
    buy->Click();
    EXPECT_EQ(clicked.size(), 3);
    EXPECT_EQ(refused, 1) << "nor in a group that forbids it";
}

// A real mouse reports the move that carries it onto a button and the press in one frame, before the UI has seen
// where it now points: the click is still the button's alone, and one on open ground still feeds the action.
TEST_F(UiWidgets, AClickThatComesWithTheMoveOntoAButtonFeedsNoAction) {
    // The asset must be defined before it can be loaded by its name.
    Define("Input/Clicks", R"({asset: InputActionSet, maps: [{name: Play, actions: [
        {name: Fire, bindings: [<Mouse>/leftButton]}]}]})");
    InputActionSet& actions = *Resources::Load<InputActionSet>("Input/Clicks");
    actions.SetEnabled(true);
    const InputAction& fire = *actions.FindAction("Fire");
    Show("[{name: Pose, Rect: {at: [-300, 100], size: 80}, Button: {}}]");
    CountClicks();
    Input& input = World<Input>();
    const Vec2 ground(1000, 600);
    // The first round moves from open ground onto the button, the second from the button to the
    // ground. The action must go by where the press lands, not by where the pointer was a frame
    // earlier.
    for (const auto& [from, to, feeds] :
         {std::tuple(ground, CenterOf("Pose"), false), std::tuple(CenterOf("Pose"), ground, true)}) {
        MoveMouse(from);
        // These two reports go straight to Input, because the fixture's Send would run a frame
        // between them.
        input.Send(device::MouseMove{to, to - from});
        input.Send(device::Button{MouseButton::Left, true});
        Step();
        EXPECT_EQ(fire.Pressed(), feeds) << "a click moved to " << to.x << ", " << to.y;
        Send(device::Button{MouseButton::Left, false});
    }
    EXPECT_THAT(clicked, ElementsAre("Pose"));
}

TEST_F(UiWidgets, OverlaysSwallowPressesUnlessTheyLetThemThrough) {
    Show("[{name: Buy, Rect: {size: 80}, Button: {}}]");
    CountClicks();
    // The overlay is fully transparent, yet it takes the press, since its canvas is ordered above
    // the screen. PressPoint then finds no place where Buy could be pressed.
    const Ref<UiGroup> fade =
        Build<UiGroup>("{name: Fade, Canvas: {order: 5}, UiGroup: {}, Image: {color: [0, 0, 0, 0]}}");
    Click(CenterOf("Buy"));
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(Ui::PressPoint(*Find("Buy")));

    fade->SetBlocksPointer(false);
    Click(Ui::PressPoint(*Find("Buy")).value());
    EXPECT_THAT(clicked, ElementsAre("Buy"));
}

TEST_F(UiWidgets, ADropComesBeforeTheDragEnds) {
    Show(
        "[{name: A, Rect: {size: 80}, PointerDiary: {}}, {name: B, Rect: {at: [200, 0], size: 80}, PointerDiary: {}}]");
    // The finger lifts over B, so B hears of the drop while A's drag is still open. A gets no
    // click, as the press had turned into a drag.
    Swipe(CenterOf("A"), CenterOf("B"));
    EXPECT_THAT(World<PointerDiary::Entries>(), ElementsAre("down A", "begin A", "up A", "drop B", "end A"));
}

TEST_F(UiWidgets, CollidersAndWorldCanvasesArePressedWhileTheCursorIsFree) {
    // The sign stands in the box of its own stand, which does not hide it.
    Build(R"([{name: Eye, tag: MainCamera, Camera: {}},
        {name: Balloon, at: [1, 0, 4], SphereCollider: {}, PointerDiary: {}},
        {name: Stand, at: [-1, 0, 4], BoxCollider: {size: [3, 2, 0.5]},
         children: [{name: Sign, rotate: 160, WorldCanvas: {},
                     children: [{name: Knob, Rect: {anchor: Left, size: 40}, PointerDiary: {}}]}]}])");
    Step();
    // The points are taken while both targets can be reached; they are used again once the wall is
    // up and the cursor is locked.
    const Vec2 balloon = Ui::PressPoint(*Find("Balloon")).value();
    Click(balloon);
    const Vec2 knob = Ui::PressPoint(*Find("Knob")).value();
    Click(knob);

    // A wall between the eye and the sign.
    Build("{name: Wall, at: [-1, 0, 2.5], BoxCollider: {size: [2, 2, 0.1]}}");
    Step();
    EXPECT_FALSE(Ui::PressPoint(*Find("Knob")));
    Click(knob);

    // The wall covers x from -2 to 0, while the line to the balloon's middle passes it at about
    // 0.6. It is therefore the locked cursor that silences the balloon.
    World<Input>().SetCursorLocked(true);
    Swipe(balloon, balloon);
    EXPECT_THAT(World<PointerDiary::Entries>(),
                ElementsAre("down Balloon", "up Balloon", "click Balloon", "down Knob", "up Knob", "click Knob"));
}

TEST_F(UiWidgets, AListScrollsWithoutClickingAndStaysInBounds) {
    Show(kList);
    CountClicks();
    const Ref<ScrollView> view = Find<ScrollView>("View");
    // Row9 lies outside the view, which clips it, so it can't be pressed until the list has
    // scrolled.
    EXPECT_FALSE(Ui::PressPoint(*Find("Row9")));
    // The drag covers 150 of the 300 pixels that can be scrolled, and the coasting must do the
    // rest. Position 0 is the bottom of the list.
    Swipe(CenterOf("Row3"), CenterOf("Row0"));
    StepSeconds(2);
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(view->ScrollPosition().y, 0, 1e-3f) << "it coasts to the end";

    MoveMouse(CenterOf("View"));
    // Far more scrolling than the list has, so it must stop with Row0 flush with the top of the
    // view.
    Send(device::Scroll{{0, 99}});
    EXPECT_EQ(AreaOf("Row0").max, AreaOf("View").max);

    // From the bottom, the list shrinks to two rows, 100 high in a view of 200. Content shorter
    // than the view has to go back to the top.
    view->SetVerticalPosition(0);
    for (int row = 2; row < 10; ++row) Find("Rows")->Child(row)->SetActive(false);
    Step();
    EXPECT_EQ(AreaOf("Row0").max, AreaOf("View").max);
}

TEST_F(UiWidgets, TheFocusWalksAListToItsEndBeforeLeavingIt) {
    Show(kList);
    // With nothing focused yet, the first press only picks Row0.
    Press(GamepadButton::DpadDown);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(FocusedName(), fmt::format("Row{}", row));
        // Each focused row must be scrolled wholly into view, also those from Row4 on that start
        // out of sight. Below is close to the view's lower edge, but it must wait until Row9 has
        // been passed.
        EXPECT_TRUE(AreaOf("View").Contains(AreaOf(FocusedName())));
        Press(GamepadButton::DpadDown);
    }
    EXPECT_EQ(FocusedName(), "Below");
    MoveMouse({5, 5});
    EXPECT_EQ(FocusedName(), "");
}

TEST_F(UiWidgets, ADialogTakesTheFocusKeepsItAndGivesItBack) {
    Show(R"([{name: Menu, Rect: {size: [200, 200]}, Column: {}, children: [{for: 3, name: Item$i, Button: {}}]},
        {name: Dialog, active: false, Image: {}, children: [{name: Cancel, Rect: {at: [-300, 0], size: 80}, Button: {}},
            {name: Accept, Rect: {at: [300, 0], size: 80}, Button: {firstFocus: true}}]}])");
    // The two presses focus Item0 and then Item1, which is what has to come back when the dialog
    // closes.
    Press(GamepadButton::DpadDown);
    Press(GamepadButton::DpadDown);
    Find("Dialog")->SetActive(true);
    Step();
    // Cancel comes first in the list, but firstFocus puts Accept ahead of it.
    EXPECT_EQ(FocusedName(), "Accept");
    // The menu's items lie between the two buttons, but the dialog's image covers them, so the
    // focus passes them by.
    Press(GamepadButton::DpadLeft);
    EXPECT_EQ(FocusedName(), "Cancel");
    Find("Dialog")->SetActive(false);
    Step();
    EXPECT_EQ(FocusedName(), "Item1");

    World<Input>().SetCursorLocked(true);
    Step();
    EXPECT_EQ(FocusedName(), "");
}

// The bar below the menu stays in sight while the window is open, and was focused before the item that opened it.
TEST_F(UiWidgets, AWindowOpenedOverTheFocusTakesItRatherThanWhatWasFocusedBeside) {
    Show(R"([{name: Menu, Rect: {size: [200, 150]}, Column: {}, children: [{for: 3, name: Item$i, Button: {}}]},
        {name: Window, active: false, Rect: {size: [400, 400]}, Image: {},
         children: [{name: Close, Rect: {at: [150, 150], size: 60}, Button: {}}]},
        {name: Bar, Rect: {at: [0, -300], size: [200, 50]}, Button: {}}])");
    // The presses go Item0, Item1, Item2 and Bar.
    for (int press = 0; press < 4; ++press) Press(GamepadButton::DpadDown);
    ASSERT_EQ(FocusedName(), "Bar");
    Press(GamepadButton::DpadUp);
    ASSERT_EQ(FocusedName(), "Item2");
    // The window covers the menu but ends above the bar, so Bar could still take the focus. Close
    // must get it instead.
    Find("Window")->SetActive(true);
    Step();
    EXPECT_EQ(FocusedName(), "Close");
    Find("Window")->SetActive(false);
    Step();
    EXPECT_EQ(FocusedName(), "Item2");
}

TEST_F(UiWidgets, ASliderClampsAndNotifiesOfEveryChangeButSilentOnes) {
    Show(R"([{name: Volume, Rect: {size: [200, 40]}, Slider: {max: 100, whole: true, fill: ./Fill},
        children: [{name: Fill, Rect: {}}]}])");
    const Ref<Slider> slider = Find<Slider>("Volume");
    std::vector<float> heard;
    slider->onChanged.Add(slider, [&](float value) { heard.push_back(value); });
    // 500 is held to the maximum of 100 and heard once. Setting 100 again changes nothing, and the
    // silent 10 is not heard.
    slider->SetValue(500);
    slider->SetValue(100);
    slider->SetValueSilently(10);
    // A click a quarter of the way along gives 25, and the fill takes the same share of the
    // 200-pixel width: 50.
    Click(AreaOf("Volume").At({0.25f, 0.5f}));
    EXPECT_EQ(Find<Rect>("Fill")->Width(), 50);
    Press(GamepadButton::South);
    Press(GamepadButton::DpadRight);
    // Lowering the maximum pulls the value from 30 to 20, which counts as a change and is heard.
    slider->SetMax(20);
    EXPECT_THAT(heard, ElementsAre(100, 25, 30, 20));
}

TEST_F(UiWidgets, ExclusiveTogglesKeepExactlyOneOn) {
    Show(R"([{name: Pair, Row: {}, children: [{name: A, Toggle: {on: true, exclusive: true, whenOn: ./Tick},
        children: [{name: Tick}]}, {name: B, Toggle: {exclusive: true}}]}])");
    // The first click turns B on and A off. The second must not turn B off, or none would be left
    // on.
    Click(CenterOf("B"));
    Click(CenterOf("B"));
    EXPECT_TRUE(Find<Toggle>("B")->IsOn());
    EXPECT_FALSE(Find("Tick")->IsActive());
}

TEST_F(UiWidgets, ATextFieldTakesTypingAndTheGamepadAndShowsTagsAsTyped) {
    Show(R"([{name: Name, Rect: {size: [300, 50]}, TextField: {label: ./Label, placeholder: ./Hint, maxLength: 6},
        children: [{name: Label, Text: {}}, {name: Hint, Text: Name}]}])");
    const Ref<TextField> field = Find<TextField>("Name");
    std::vector<std::string> ended;
    field->onEndEdit.Add(field, [&](std::string text) { ended.push_back(text); });
    // Setting the character to 0 drops it from the input.
    field->validator = [](TypedCharacter& typed) { typed.character = typed.character == '!' ? 0 : typed.character; };

    Click(CenterOf("Name"));
    EXPECT_TRUE(World<Input>().IsTextEntry());
    // "!" is dropped and the limit of 6 characters, not bytes, cuts off "z", leaving "<b>éxy".
    // Left puts the caret before "y", so Backspace removes "x".
    Send(device::Text{"<b>é!xyz"});
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(Find<Text>("Label")->PlainText(), "<b>éy");
    EXPECT_FALSE(Find("Hint")->IsActive());
    // Clicking elsewhere ends the editing, which sends the first entry to onEndEdit.
    Click({5, 5});
    EXPECT_FALSE(World<Input>().IsTextEntry());

    field->SetText("");
    using enum GamepadButton;
    // South starts the editing, two presses up bring the first letter to "b", right adds an "a",
    // and South ends it.
    for (GamepadButton button : {South, DpadUp, DpadUp, DpadRight, South}) Press(button);
    EXPECT_THAT(ended, ElementsAre("<b>éy", "ba"));
    EXPECT_FALSE(field->IsEditing());
}

TEST_F(UiWidgets, ADropdownIsChosenFromByMouseAndGamepad) {
    Show(R"([{name: Level, Rect: {size: [200, 50]}, Dropdown: {options: [Low, Medium, High], label: ./Shown},
        children: [{name: Shown, Text: {}}]}])");
    const Ref<Dropdown> dropdown = Find<Dropdown>("Level");
    Click(CenterOf("Level"));
    // Opening the list creates an entry named after each option, which is how High can be found.
    Click(CenterOf("High"));
    EXPECT_EQ(Find<Text>("Shown")->GetText(), "High");

    using enum GamepadButton;
    // The first South opens the list at High, up moves to Medium and South takes it, index 1. Then
    // the list is opened again and moved to Low, but East closes it without choosing.
    for (GamepadButton button : {South, DpadUp, South, South, DpadUp, East}) Press(button);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(FocusedName(), "Level");
}

TEST_F(UiWidgets, AColorPickerKeepsItsHueWhileTheShadeChanges) {
    Show("[{name: Picker, Rect: {size: [300, 240]}, ColorPicker: {color: \"#0000FF\"}}]");
    const Area area = AreaOf("Picker");
    // The finger ends 50 pixels past the right edge, which counts as the edge itself: full
    // saturation at half brightness, so blue becomes 000080.
    Swipe(area.Center(), {area.max.x + 50, area.max.y - 100});
    EXPECT_EQ(Find<ColorPicker>("Picker")->GetColor().ToHex(), "000080");
    // On the hue strip, 100 of 300 pixels is a third of the colour circle, which is green. The
    // shade chosen before is kept, giving 008000.
    Click(area.min + Vec2(100, 10));
    EXPECT_EQ(Find<ColorPicker>("Picker")->GetColor().ToHex(), "008000");
}

TEST_F(UiWidgets, ThreeFingersWorkTheStickTheLookAreaAndAButtonAtOnce) {
    Define("Input/Touch",
           R"({asset: InputActionSet, maps: [{name: Play, actions: [{name: Move}, {name: Look}, {name: Jump}]}]})");
    InputActionSet& actions = *Resources::Load<InputActionSet>("Input/Touch");
    actions.SetEnabled(true);
    // Unlike the pointer on world objects, the touch controls must work while the cursor is
    // locked.
    World<Input>().SetCursorLocked(true);
    const Ref<SceneObject> screen = Show(R"([{name: Pad, LookArea: {action: Look, sensitivity: 1}},
        {name: Stick, Rect: {anchor: BottomLeft, size: 200}, ScreenStick: {action: Move, reach: 50}},
        {name: Hop, Rect: {anchor: BottomRight, size: 100}, ScreenButton: {action: Jump}}])");
    Send(device::Finger{0, {100, 100}, true});
    Send(device::Finger{1, {600, 400}, true});
    Send(device::Finger{2, CenterOf("Hop"), true});
    // The finger moves up 300 from the stick's middle, far beyond its reach of 50, so the result
    // is held to length 1.
    Send(device::Finger{0, {100, 400}, true});
    Send(device::Finger{1, {630, 400}, true});
    Step();
    EXPECT_EQ(actions.FindAction("Move")->Vector(), Vec2(0, 1));
    EXPECT_EQ(actions.FindAction("Look")->Vector(), Vec2(30, 0));
    EXPECT_TRUE(actions.FindAction("Jump")->Held());

    // The three fingers are still down when the screen goes, so the controls themselves must let
    // go of their actions.
    screen->SetActive(false);
    Step();
    EXPECT_EQ(actions.FindAction("Move")->Vector(), Vec2(0));
    EXPECT_FALSE(actions.FindAction("Jump")->Held());
}

}  // namespace
}  // namespace pundo
