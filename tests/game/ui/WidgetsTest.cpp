/*
 * Builds small scenes from data strings, lets frames or seconds pass, and checks where objects
 * lie, how large they are and which callbacks ran. Layouts and widgets are hung on a fresh canvas
 * and stepped one frame before they are read, so that a layout has had its turn. Tweens are
 * stepped by fixed spans and compared with places worked out from the durations in the data. Where
 * input matters, a driver plays the pointer, pad or touch, and callbacks append to lists whose
 * exact order is then checked.
 */
#include "engine/render/effects/Polyline.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/animation/AnimationClickDownAndUp.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/animation/BaseTweenAnimation.h"
#include "game/ui/animation/PingPongLoop.h"
#include "game/ui/animation/TweenJumpMovementExtention.h"
#include "game/ui/layout/ContentSizeFitters.h"
#include "game/ui/layout/LineRendererSmoother.h"
#include "game/ui/widgets/ButtonToggle.h"
#include "game/ui/widgets/DragWidgets.h"
#include "game/ui/widgets/SwipeControll.h"
#include "game/ui/widgets/UISelectionOption.h"
#include "game/ui/widgets/UISelectionSwitch.h"
#include "support/HeardSounds.h"
#include "support/TestApp.h"
#include "support/driver/Driver.h"

namespace pundo {
namespace {

// Compares with a tolerance of 0.02, as a tween stepped in frames need not land exactly, and
// prints the actual vector for a failed check. The conversion to Vec3 lets one number stand for
// all three axes: IsAt(3.f) means (3, 3, 3).
MATCHER_P(IsAt, place, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, Vec3(place)) < 0.02f;
}

class GameWidgets : public AppTest {
protected:
    // Takes the data of one object and gives back that object, not the canvas around it. The step
    // comes before the return so that layouts have run once when a caller reads the rects.
    Ref<SceneObject> OnCanvas(const std::string& object) {
        const Ref<SceneObject> canvas = Build("{Canvas: {}, children: [" + object + "]}");
        Step();
        return canvas->Child(0);
    }
    // Rightwards and downwards from the parent's top left corner.
    static Vec2 CornerOf(Ref<SceneObject> child) {
        const Vec2 corner =
            child->Get<Rect>()->ScreenArea().At({0, 1}) - child->Parent()->Get<Rect>()->ScreenArea().At({0, 1});
        // Screen y grows upwards, so a child 110 below its parent's top has a difference of -110;
        // the sign is turned to make that 110.
        return {corner.x, -corner.y};
    }
};

TEST_F(GameWidgets, TheGridKeepsItsCapsAndStopsWhenARowCanTakeNothing) {
    // Where the sixth of seven cells must lie. With three cells in a row it is the third of the
    // second row, and neighbours are 110 apart, hence 2 * 110 = 220 across and 110 down. The
    // paddings move it by 7 and 10. In the last case three columns of two rows hold six cells, so
    // the seventh finds no place and the layout has to give up on it instead of trying further
    // rows for ever.
    const std::pair<const char*, Vec2> sixthCell[] = {
        {"", {220, 110}},
        {"maxRowPerColumnOverride: [1]", {0, 220}},
        {"rowPaddingOverride: [[0, 5, 0, 0]], columnPaddingOverride: [[3, 0, 4, 0]]", {227, 120}},
        {"defaultMaxRowPerColumn: 2", {220, 110}},
    };
    for (const auto& [caps, corner] : sixthCell) {
        // Doubled braces are literal ones for fmt; the single pair takes the caps. The first case
        // is empty and leaves a trailing comma, which the data reader has to accept.
        const auto grid = OnCanvas(fmt::format(
            "{{Rect: {{}}, CustomGridLayout: {{defaultMaxColumnPerRow: 3, {}}}, children: [{{for: 7, Rect: {{}}}}]}}",
            caps));
        EXPECT_EQ(CornerOf(grid->Child(5)), corner) << caps;
    }
}

TEST_F(GameWidgets, AStackAndAFitterFollowTheirContent) {
    // The last brace closes the object that each caller opens, so this text is only whole when
    // appended to one.
    const std::string children = "children: [{Rect: {size: [20, 30]}}, {Rect: {size: [20, 50]}}]}";
    const auto column = OnCanvas("{Rect: {size: 100}, FlexibleLayoutGroup: {}, " + children);
    // The numbers follow from a padding of 10 and a spacing of 10: the second child starts at 10 +
    // 30 + 10 = 50, and the column is 10 + 30 + 10 + 50 + 10 = 110 high, although its data says
    // 100.
    EXPECT_EQ(CornerOf(column->Child(1)), Vec2(10, 50));
    EXPECT_EQ(column->Get<Rect>()->Height(), 110);
    column->Child(0)->SetActive(false);
    Step();
    // An inactive child takes neither room nor spacing: 10 + 50 + 10 = 70.
    EXPECT_EQ(column->Get<Rect>()->Height(), 70);
    const auto row =
        OnCanvas("{Rect: {size: 100}, FlexibleLayoutGroup: {layoutMode: Horizontal, alignment: Center}, " + children);
    // Across, 10 + 20 + 10 = 40. Down, the child of 50 is centred in the row's 100, which leaves
    // 25 above it.
    EXPECT_EQ(CornerOf(row->Child(1)), Vec2(40, 25));

    const auto fitted = OnCanvas(
        "{Rect: {}, Row: {}, ContentSizeFitterEx: {}, ContentSizeFitterScript: {}, "
        "RTForceRebuildLayoutImmediate: {}, children: [{Rect: {size: [2500, 40]}}]}");
    fitted->Get<ContentSizeFitterScript>()->RefreshContentFitters();
    Step(2);
    // The child asks for 2500, but the width ends at 1920; the height of 40 is taken as it is.
    EXPECT_EQ(fitted->Get<Rect>()->Size(), Vec2(1920, 40));
}

TEST_F(GameWidgets, AStepWaitsAddsAndChangesBackAndAnOpenCutsACloseShort) {
    const auto panel = OnCanvas(R"({Rect: {at: [10, 20], size: 10}, AnimationOpenClose: {
        open: {type: LocalMovement, to: [0, 50], add: true, delay: 1, duration: 0.2, changeBack: true},
        close: {type: Scale, from: 2, to: 0, duration: 1}}})");
    const auto anim = panel->Get<AnimationOpenClose>();
    // The close has a start value, which is applied at once, before a frame has passed: the scale
    // is 2 right after the call.
    anim->ButtonAnimationClose();
    EXPECT_EQ(panel->LocalScale(), Vec3(2));
    anim->ButtonAnimationOpen();
    EXPECT_TRUE(anim->IsAnimatingOpen());
    EXPECT_FALSE(anim->IsAnimatingClose()) << "the close was cut short";
    // The open waits 1 second, rises for 0.2 and returns for 0.2. The steps add up to 0.9 (still
    // waiting at 20), 1.26 (risen by 50 to 70) and 1.46 (back at 20). With add set, the 50 counts
    // from the place in the data and x stays 10.
    for (const auto& [seconds, height] : {std::pair{0.9f, 20.f}, {0.36f, 70}, {0.2f, 20}}) {
        StepSeconds(seconds);
        EXPECT_EQ(panel->Get<Rect>()->Offset(), Vec2(10, height));
    }
    // The interrupted close must not switch the panel off later, even though its own duration of 1
    // second has passed by now.
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(anim->IsAnimating());
}

// A panel that fades out is pressed no more, by the pointer or the pad, from the moment it begins: a press goes to what
// it uncovers. Opened again, it takes presses as its data says.
TEST_F(GameWidgets, APanelFadingOutLetsPressesThroughToWhatLiesUnderIt) {
    OnCanvas(R"({Rect: {}, children: [
        {name: Under, Rect: {size: 100}, Image: {}, Button: {}},
        {name: Panel, Rect: {}, UiGroup: {}, AnimationOpenClose: {
         open: {type: Alpha, to: 1, duration: 0.1}, close: {type: Alpha, to: 0, duration: 1, realTime: true}},
         children: [{name: Above, Rect: {size: 100}, Image: {}, Button: {}}]},
        {name: Passing, Rect: {}, UiGroup: {blocks: false}, AnimationOpenClose: {close: {type: Alpha, to: 0, duration: 1}}}]})");
    std::vector<std::string> pressed;
    // Above is drawn over Under at the same place and size, so the list tells which of the two
    // took a press aimed at that spot.
    for (const char* button : {"Under", "Above"})
        Find<Button>(button)->onClick.Add(Unowned([&pressed, button] { pressed.emplace_back(button); }));
    const auto panel = Find<AnimationOpenClose>("Panel");
    Driver driver(*this, Scheme::Gamepad);

    // This first press also puts the pad's focus on Above, which the close then has to move: the
    // next press names no button and goes to whatever has the focus.
    driver.Tap("Above");
    panel->ButtonAnimationClose();
    driver.PressControl(GamepadButton::South);
    EXPECT_TRUE(Find("Panel")->IsActive()) << "still fading";
    EXPECT_EQ(Ui::Focused(), Find<Button>("Under")) << "the focus has gone to what the panel uncovers";
    // A second driver plays the pointer. It taps a place and not a button, so the fading panel has
    // the chance to catch the press if it still blocked.
    Driver(*this).TapAt(Find<Rect>("Under")->ScreenArea().Center());
    EXPECT_THAT(pressed, testing::ElementsAre("Above", "Under", "Under"));

    // Just over the close's duration of 1 second, so the fade has ended and the panel is switched
    // off.
    StepSeconds(1.1f);
    EXPECT_FALSE(Find("Panel")->IsActive());
    panel->ButtonAnimationOpen();
    // Passing runs through a whole close and is opened again to show that the end of a fade
    // restores what the data said, blocks: false, and does not simply turn blocking on.
    Find<AnimationOpenClose>("Passing")->AnimationClose();
    StepSeconds(1.1f);
    Find<AnimationOpenClose>("Passing")->AnimationOpen();
    EXPECT_TRUE(Find<UiGroup>("Panel")->BlocksPointer() && Find<UiGroup>("Panel")->IsInteractable());
    EXPECT_FALSE(Find<UiGroup>("Passing")->BlocksPointer()) << "a group that lets the pointer through still does";
    driver.Tap("Above");
    EXPECT_EQ(pressed.back(), "Above");
}

// However a fading out ends, the panel takes presses again as its group says, and what someone else set on the group
// meanwhile stands: opened again midway, closed at once, switched off, or its animation, which fades another object,
// gone.
TEST_F(GameWidgets, APanelTakesPressesAgainHoweverItsFadingOutEnds) {
    OnCanvas(R"({Rect: {}, children: [
        {name: Panel, Rect: {}, UiGroup: {}, AnimationOpenClose: {
         open: {type: Alpha, to: 1, duration: 0.1}, close: {type: Alpha, to: 0, duration: 1, realTime: true}},
         children: [{name: Above, Rect: {size: 100}, Image: {}, Button: {}}]},
        {name: Fader, Rect: {}, AnimationOpenClose: {target: ../Panel, close: {type: Alpha, to: 0, duration: 1}}}]})");
    const auto panel = Find<AnimationOpenClose>("Panel");
    const auto group = Find<UiGroup>("Panel");
    const auto button = Find<Button>("Above");

    // The lock is set while the fade itself also keeps presses out. Opening after 0.3 of the 1
    // second must lift the fade's hold and leave the lock, so the button comes back only with the
    // second SetInteractable.
    panel->AnimationClose();
    group->SetInteractable(false);
    StepSeconds(0.3f);
    panel->AnimationOpen();
    EXPECT_FALSE(button->IsInteractable()) << "locked by someone else while it faded";
    group->SetInteractable(true);
    EXPECT_TRUE(button->IsInteractable());

    // The same for the pointer: blocking is turned off before the close, and ending the close at
    // once must leave it off.
    group->SetBlocksPointer(false);
    panel->AnimationClose();
    panel->InstantClose(true);
    EXPECT_TRUE(button->IsInteractable() && !group->IsLeaving()) << "closed at once";
    EXPECT_FALSE(group->BlocksPointer());
    group->SetBlocksPointer(true);

    group->SetAlpha(1);
    // Fader animates the panel's group from a different object. When that object is destroyed
    // nobody is left to finish the fade, so the group has to be released by the destruction
    // itself; the step lets it take effect.
    Find<AnimationOpenClose>("Fader")->AnimationClose();
    EXPECT_FALSE(button->IsInteractable()) << "fading through another object's animation";
    Destroy(Find("Fader"));
    Step();
    EXPECT_TRUE(button->IsInteractable()) << "its animation is gone";
    // Longer than the fade would have lasted, to show that nothing left over from it locks the
    // button again.
    StepSeconds(1.1f);
    EXPECT_TRUE(button->IsInteractable());

    panel->AnimationClose();
    Find("Panel")->SetActive(false);
    Find("Panel")->SetActive(true);
    EXPECT_TRUE(button->IsInteractable()) << "switched off midway";
}

TEST_F(GameWidgets, JumpsLoopsAndLinesFollowTheirPaths) {
    const auto bowl = Build("name: Bowl");
    // Two jumps in 2 seconds take 1 second each, with an even pace along x. After each half second
    // x has grown by 1, and the bowl is at the top of a jump (0.5) on odd legs and on the ground
    // on even ones.
    TweenJumpMovementExtention::TweenLocalJump(bowl, {4, 0, 0},
                                               {.jumpCount = 2, .duration = 2, .easeingType = Ease::Linear});
    const auto walker =
        Build("[{TweenWaypointMovement: {waypoints: [[/A, 0.5], [/B, 0.5]]}}, {name: A}, {name: B, at: [0, 0, 2]}]");
    for (int leg = 1; leg <= 4; ++leg) {
        StepSeconds(0.5f);
        EXPECT_THAT(bowl->Position(), IsAt(Vec3(leg, leg % 2 * 0.5f, 0)));
        // The walker has half a second for each waypoint and goes round: at B (z = 2) on odd legs,
        // at A (z = 0) on even ones. The margin is wider than for the bowl.
        EXPECT_NEAR(walker->Position().z, leg % 2 * 2, 0.1f);
    }

    const auto smoother = Build<LineRendererSmoother>("{Polyline: {}, LineRendererSmoother: .}");
    smoother->SetSmoothLine(*Find("A"), *Find("B"));
    const auto& points = smoother->Get<Polyline>()->points;
    // Thirteen points have six on either side of index 6, so that one is the middle: z = 1 between
    // 0 and 2, raised by 0.375.
    ASSERT_EQ(points.size(), 13);
    EXPECT_THAT(points[6], IsAt(Vec3(0, 0.375f, 1)));
}

TEST_F(GameWidgets, SwingsAndOneShotTweensEndWhereTheyAreTold) {
    const auto swing = Build<PingPongLoop>("{at: [5, 0, 0], PingPongLoop: {to: [0, 10, 0], final: 1}}");
    StepSeconds(1);
    // While it loops the target counts from the starting place, so (5, 0, 0) goes to (5, 10, 0).
    // StopLoop puts the object on the target itself, (0, 10, 0). The move to the final value
    // begins here and is checked at the end of the test.
    EXPECT_THAT(swing->Position(), IsAt(Vec3(5, 10, 0)));
    swing->StopLoop();
    EXPECT_THAT(swing->Position(), IsAt(Vec3(0, 10, 0)));
    swing->AnimateToFinal();

    const auto grower = Build<ScaleTween>("{scale: 2, ScaleTween: {to: 4, changeBack: true}}");
    const auto drifter =
        Build<RandomizeMoveTween>("{at: [9, 0, 0], children: [{RandomizeMoveTween: {x: 1, y: 0, z: 0}}]}");
    grower->DoTweenAnimation();
    drifter->DoTweenAnimation();
    // The second call comes while the first move runs and must not add to it: the child starts at
    // 9 through its parent and ends at 10, not 11.
    drifter->DoTweenAnimation();
    StepSeconds(0.5f);
    // Halfway between 2 and 4 after half a second. The tween is then switched off in mid-air, and
    // the scale must still end at its starting 2.
    EXPECT_THAT(grower->Object()->LocalScale(), IsAt(3.f));
    grower->SetActive(false);
    StepSeconds(1);
    EXPECT_THAT(grower->Object()->LocalScale(), IsAt(2.f));
    EXPECT_THAT(drifter->Position(), IsAt(Vec3(10, 0, 0)));
    EXPECT_THAT(swing->Position(), IsAt(1.f));
}

TEST_F(GameWidgets, TogglesKeepOneOnAndADisabledButtonDoesNotShrink) {
    // Each choice that turns on tells the handler on its parent, which turns the other one off.
    // With alwaysToggle a choice that is on stays on when pressed again.
    const auto group = OnCanvas(R"({Row: {}, SelectionToggleHandler: ./*, children: [{for: 2, name: Choice$i,
        ButtonWithSound: {onClick: ButtonToggle.OnToggle, AudioName: Click Select}, AnimationClickDownAndUp: {},
        ButtonToggle: {alwaysToggle: true, onToggleON: [{target: .., call: SelectionToggleHandler.UntoggleOtherButton, with: .}]}}]})");
    Driver driver(*this);
    const HeardSounds heard;
    for (const char* choice : {"Choice0", "Choice1", "Choice1"}) driver.Tap(choice);
    EXPECT_EQ(heard.Count("Click Select"), 3);
    // Choice0 is off because Choice1 was pressed after it. Choice1 outlasts both its second press
    // and this call.
    group->Get<SelectionToggleHandler>()->UntoggleAll();
    EXPECT_FALSE(Find<ButtonToggle>("Choice0")->isToggle);
    EXPECT_TRUE(Find<ButtonToggle>("Choice1")->isToggle);

    Find<AnimationClickDownAndUp>("Choice1")->ShrinkAndGrowOnHover();
    // The pointer's entry is given by hand, so the button is in its hovered state when the holding
    // begins.
    Find<AnimationClickDownAndUp>("Choice1")->OnPointerEnter({});
    // Holds or lets go of the pointer where the last tap left it, then waits for the scale tween
    // to come to rest. The expected values are 0.75 while held and 1.15 while hovered; a disabled
    // button keeps the 1.15 under a press.
    const auto scaleWhen = [&](bool held) {
        driver.SetPointerHeld(held);
        driver.Wait(0.3f);
        return Find("Choice1")->LocalScale().x;
    };
    EXPECT_EQ(scaleWhen(true), 0.75f);
    EXPECT_EQ(scaleWhen(false), 1.15f);
    Find<Button>("Choice1")->SetInteractable(false);
    EXPECT_EQ(scaleWhen(true), 1.15f);
}

TEST_F(GameWidgets, ACarouselStopsAtItsEndsAndASwitchTellsAPressFromCode) {
    const auto carousel = OnCanvas("{template: UI/Carousel}")->Get<UISelectionOption>();
    std::vector<std::pair<int, bool>> changes;
    carousel->OnValueChanged.Add(Unowned([&](int index, bool byPlayer) { changes.emplace_back(index, byPlayer); }));
    std::vector<std::string> entries;
    // Fifteen entries, A to O, each a string of one letter. The first Setup leaves out the last,
    // which makes fourteen, the most for which bars are shown.
    for (char letter = 'A'; letter <= 'O'; ++letter) entries.emplace_back(1, letter);
    Driver driver(*this);

    carousel->Setup({entries.begin(), entries.end() - 1}, 0);
    Step();
    EXPECT_TRUE(Find("Middle/Bars")->IsActive()) << "fourteen bars still fit";
    // At index 0 there is nothing before, so the index stays 0 but the press is still reported.
    // The 20 is cut to the last index, 13, which is N, and is reported as not by the player. Setup
    // itself adds nothing to the list.
    driver.Tap("Previous");
    carousel->SetCustomValue(20);
    EXPECT_TRUE(driver.SeesText("N"));
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(0, true), std::pair(13, false)));
    carousel->Setup(entries, 3);
    EXPECT_FALSE(Find("Middle/Bars")->IsActive());
    carousel->Setup({"A", "B", "C"}, 1);
    const Ref<SceneObject> bars = Find("Middle/Bars");
    EXPECT_TRUE(bars->IsActive());
    // Counts the bars by their own switch: the twelve that are not needed are turned off, not
    // destroyed.
    EXPECT_EQ(std::ranges::count_if(bars->Children(), [](const auto& bar) { return bar->IsActiveSelf(); }), 3);
    EXPECT_EQ(bars->ChildCount(), 15) << "the bars made for the longer list are kept";

    const auto onOff = OnCanvas("{template: UI/OnOff}")->Get<UISelectionSwitch>();
    std::vector<std::pair<bool, bool>> flips;
    onOff->OnValueChanged.Add(Unowned([&](bool on, bool byPlayer) { flips.emplace_back(on, byPlayer); }));
    // Unlike the carousel, the switch reports its Setup, as a change not made by the player. The
    // tap then reports the opposite value with byPlayer set.
    onOff->Setup(true, false);
    Step();
    driver.Tap("On");
    EXPECT_THAT(flips, testing::ElementsAre(std::pair(true, false), std::pair(false, true)));
    EXPECT_TRUE(Find("Off")->IsActive());
}

// Notes the swipes, and leaves after one to the left.
class SwipeRecorder : public Component, public ISwipeListener {
public:
    static void Describe(Type<SwipeRecorder>&) {}

    void OnSwipeLeft() override {
        heard += 'L';
        // Leaves from within the call, so the controller must bear a listener going away while it
        // is telling it of a swipe.
        SwipeControll::Instance()->Unregister(this);
    }
    void OnSwipeRight() override { heard += 'R'; }
    void OnSwipeUp() override { heard += 'U'; }
    void OnSwipeDown() override { heard += 'D'; }
    // A dot for the press and an apostrophe for the release let one string show the order of
    // presses, releases and swipes.
    void OnClickDown(Vec2) override { heard += '.'; }
    void OnClickUp(Vec2) override { heard += '\''; }
    void OnClickHold(Vec2) override { ++holds; }
    // A listener that wants the mouse asks for it itself.
    void OnFrame() override {
        if (readsMouse) SwipeControll::Instance()->HandleMouse();
    }

    std::string heard;
    int holds = 0;
    bool readsMouse = false;
};

TEST_F(GameWidgets, SwipesByTouchOrMouseHaveALeastLengthAndDragsTurnOrSlide) {
    const auto recorder = Build("name: Listener")->Add<SwipeRecorder>();
    SwipeControll::Instance()->Register(recorder);
    SwipeControll::Instance()->EnableSwipe(true);
    Driver driver(*this, Scheme::Touch);
    const Vec2 start{400, 400};
    // A swipe of 49 is too short and 50 is enough. At equal lengths, 60 and 60, the vertical way
    // wins; 61 against 60 is horizontal. The swipe to the left unregisters the recorder, so the
    // last one, to the right, leaves no trace. Each direction is told after the release.
    for (const Vec2 way : {Vec2(0, 49), {0, 50}, {60, -60}, {61, -60}, {-80, 0}, {80, 0}})
        driver.Swipe(start, start + way);
    EXPECT_EQ(recorder->heard, ".'.'U.'D.'R.'L");

    recorder->heard.clear();
    recorder->holds = 0;
    SwipeControll::Instance()->EnableSwipe(false);
    driver.Swipe(start, start + Vec2(0, 80));
    EXPECT_EQ(recorder->heard, "") << "nothing is read while swiping is off";
    // With swiping still off, the recorder asks for the mouse in its own OnFrame. It has to
    // register again because the earlier swipe to the left took it off the list, and this one does
    // so once more.
    recorder->readsMouse = true;
    SwipeControll::Instance()->Register(recorder);
    Driver(*this).Swipe(start, start + Vec2(-80, 10));
    EXPECT_EQ(recorder->heard, ".'L");
    EXPECT_GT(recorder->holds, 3);
    recorder->readsMouse = false;

    OnCanvas("{Image: {}, UIRotateOnDrag: {}}")->Get<UIRotateOnDrag>()->target = recorder->Object();
    driver.Swipe(start, start - Vec2(90, 0));
    EXPECT_NEAR(recorder->Object()->Euler().y, 85, 10);

    std::vector<float> dragged;
    const auto slider = OnCanvas("{Rect: {size: [200, 30]}, Image: {}, Slider: {}, SliderDragHandler: {target: .}}");
    const auto handler = slider->Get<SliderDragHandler>();
    // Both events share one callback, so the first value is from the beginning of the drag and the
    // second from its end.
    for (auto* event : {&handler->onBeginDrag, &handler->onEndDrag})
        event->Add(Unowned([&](float value) { dragged.push_back(value); }));
    const Area track = slider->Get<Rect>()->ScreenArea();
    // From a quarter of the track to its right end: the drag must begin below the middle and end
    // at the full value of 1.
    Driver(*this).Swipe(track.At({0.25f, 0.5f}), track.At({1, 0.5f}), 0.5f);
    ASSERT_EQ(dragged.size(), 2);
    EXPECT_LT(dragged[0], 0.5f);
    EXPECT_EQ(dragged[1], 1);
}

}  // namespace
}  // namespace pundo
