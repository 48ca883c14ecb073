/*
 * Runs two scripts through the test driver under each of three input schemes. In the first, a
 * small walker turns named actions into eye angles and velocity every frame, and keeps a record of
 * its pushes and of what it used for the test to read back. In the second, click handlers gather
 * the names of menu buttons in the order they were pressed.
 */
#include "support/driver/Driver.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionSet.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// The least that answers the real actions as the player does: a body that walks, and eyes that turn and use things.
class TestWalker : public Component {
public:
    static void Describe(Type<TestWalker>& type) { type.Field("eyes", &TestWalker::eyes); }

    Ref<SceneObject> eyes;
    std::string used;
    // The longest push so far. It never falls, so a check that it is small has to come before the
    // driver sprints.
    float strongestPush = 0;

private:
    void OnCreate() override {
        actions->SetEnabled(true);
        World<Input>().SetCursorLocked(true);
    }

    void OnFrame() override {
        constexpr float kSensitivity = 0.25f;
        // The mouse gives a distance already moved, the controller a rate, so only the latter is
        // multiplied by the frame time: a steady 80 adds 80 * 5 * 0.25 = 100 in a second.
        view += (Read("Mouse Look") + Read("Controller Look") * 5.0f * Time::Delta()) * kSensitivity;
        eyes->SetEuler({-view.y, view.x, 0});

        const Vec2 push = Read("Movement");
        strongestPush = std::max(strongestPush, Length(push));
        // The body's rotation is frozen, so the push is turned by the yaw of the view alone, which
        // keeps the walk level however far the eyes look up or down.
        Get<RigidBody>()->SetVelocity(FromEuler(0, view.x, 0) * Vec3(push.x, 0, push.y) * 5.0f);

        if (!actions->FindAction("Interact")->Released()) return;
        if (const RayHit hit = Physics::Raycast({eyes->Position(), eyes->Forward()}, 3))
            used = hit.collider->Object()->Name();
    }

    Vec2 Read(std::string_view action) const { return actions->FindAction(action)->Vector(); }

    Ref<InputActionSet> actions = Resources::Load<InputActionSet>("Input/PlayerActions");
    Vec2 view{};
};

// The wall spans x -6 to 6 and hides the kettle from the walker's start. The island begins at x 38
// while the ground ends at 15, so no walkable way leads there.
constexpr const char* kYard = R"(
- {name: Ground, at: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}}
- {name: Wall, at: [0, 1.5, -4], BoxCollider: {size: [12, 3, 0.3]}}
- {name: Kettle, at: [1, 0.4, -4.9], BoxCollider: {size: [0.4, 0.8, 0.4]}}
- {name: Island, at: [40, 0, 0], BoxCollider: {size: 4}}
- name: Walker
  at: [0, 0.9, 0]
  CapsuleCollider: {radius: 0.35, height: 1.8}
  RigidBody: {freeze: Rotation}
  TestWalker: ./Eyes
  children: [{name: Eyes, at: [0, 0.7, 0], tag: MainCamera, Camera: {}}]
- name: Hud
  Canvas: {navigable: false}
  children:
    - {name: Look, Rect: {span: [0.4, 0, 1, 1]}, LookArea: Mouse Look}
    - {name: Stick, Rect: {anchor: BottomLeft, at: [80, 80], size: 160}, ScreenStick: {action: Movement}}
    - {name: Hand, Rect: {anchor: BottomRight, at: [-40, 40], size: 100}, ScreenButton: Interact}
)";

constexpr const char* kMenu = R"(
name: Menu
Canvas: {}
children:
  - name: List
    Rect: {size: [300, 200]}
    UiClip: {}
    ScrollView: {}
    children:
      - name: Rows
        Rect: {anchor: Top, fit: Height}
        Column: {}
        children: [{for: 8, name: Row$i, Rect: {height: 60}, Button: {}}]
  - {name: Done, Rect: {anchor: Right, size: [200, 60]}, Button: {}, children: [{name: Label, Text: All done}]}
  - {name: Backdrop, Rect: {anchor: Left, size: 200}, Button: {focusable: false}}
  - {name: Volume, Rect: {anchor: Bottom, size: [400, 40]}, Slider: {}}
)";

class Driving : public AppTest, public testing::WithParamInterface<Scheme> {
protected:
    Driver driver{*this, GetParam()};
};

TEST_P(Driving, WalksRoundAWallToUseWhatIsBehindIt) {
    const auto walker = Build<TestWalker>(kYard);
    Navigation::Bake();
    driver.Use("Kettle");
    EXPECT_EQ(walker->used, "Kettle");
    EXPECT_LT(walker->strongestPush, 0.9f);

    driver.sprint = true;
    driver.WalkTo(Vec3(-3, 0, 8), 0.5f);
    EXPECT_LT(FlatDistance(walker->Position(), {-3, 0, 8}), 0.7f);
    EXPECT_GT(walker->strongestPush, 0.9f);

    EXPECT_THROW(driver.WalkTo("Island"), DriverError);
    EXPECT_THROW(driver.LookAt("Nothing"), DriverError);
}

TEST_P(Driving, PressesButtonsByNameAndTextAndDrags) {
    std::vector<std::string> clicked;
    for (const Ref<Button>& button : Build(kMenu)->GetAllInChildren<Button>())
        button->onClick.Add(button, [&, button] { clicked.push_back(button->Object()->Name()); });

    // The rows are 8 * 60 = 480 tall in a list of 200, so bringing Row6 (360 to 420) into view
    // hides Row0, and the last tap needs the list scrolled back.
    driver.Tap("Row6");
    driver.Tap("Backdrop");
    driver.TapText("done");
    driver.Tap("Row0");
    EXPECT_THAT(clicked, testing::ElementsAre("Row6", "Backdrop", "Done", "Row0"));

    // The slider is 400 wide about the middle of a 1280 wide screen, so it ends at 840; the drag
    // to 900 overshoots and the value stops at 1.
    driver.Swipe({640, 20}, {900, 20});
    EXPECT_EQ(Find<Slider>("Volume")->Value(), 1);

    Find("Done")->SetActive(false);
    EXPECT_THROW(driver.Tap("Done"), DriverError);
}

INSTANTIATE_TEST_SUITE_P(Schemes, Driving, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
