#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/GameTest.h"
#include "support/game/play/FirstDay.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using FirstHourPictures = GameTest;

// How much the middle of the view changes from one pixel to the next but two, in grey levels: about nothing for a sheet
// of one colour, more for a surface that shows its grain.
float Roughness(const Bitmap& picture) {
    float sum = 0;
    int count = 0;
    for (int y = picture.size.y * 3 / 10; y < picture.size.y * 6 / 10; ++y) {
        for (int x = picture.size.x * 3 / 10; x < picture.size.x * 7 / 10; ++x, ++count) {
            const Rgba8 a = picture.At(x, y), b = picture.At(x + 3, y);
            sum += std::abs(static_cast<float>(a.r + a.g + a.b) - static_cast<float>(b.r + b.g + b.b)) / 3;
        }
    }
    return sum / static_cast<float>(count);
}

// Run into the walls of the bedroom, the hall and the street, the eye keeps out of them, as far as the body is wide,
// and sees a wall there: its plaster's grain, not a screen of one flat colour.
TEST_F(FirstHourPictures, TheEyeStaysOutOfTheWallsItRunsInto) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.sprint = true;
    struct Run {
        const char* name;
        Vec3 from;
        float yaw;
    };
    for (const Run& run : {Run{"bedroom", FindPlayerBody()->Position(), 135}, Run{"hall", {-1, 0.1f, 8}, 270},
                           Run{"stall-corner", {-3.2f, 0.1f, 10.9f}, 315}, Run{"street", {-9, 0.1f, 8}, 270}}) {
        PlacePlayer(run.from, {0, run.yaw, 0}, true);
        driver.Walk({0, 1}, 2.5f);
        driver.Screenshot(fmt::format("wall-{}", run.name));
        EXPECT_GT(Roughness(World<Graphics>().Screenshot()), 0.5f) << run.name << ": the wall shows its grain";
        const Ref<SceneObject> eye = Scenes::FindObject("Camera Root/Camera");
        const Vec3 ahead = Normalized(Flat(eye->Forward()));
        const RayHit wall = Physics::Raycast({eye->Position(), ahead}, 2, LayerMask::Only(0), Triggers::Ignore);
        ASSERT_TRUE(wall) << run.name << ": the run ends at a wall";
        EXPECT_GT(wall.distance, 0.25f) << run.name;
        EXPECT_THAT(Physics::OverlapSphere(eye->Position(), 0.15f, LayerMask::Only(0), Triggers::Ignore),
                    testing::IsEmpty())
            << run.name;
    }
}

// A marker whose place lies in view behind the HUD's corners is drawn beside them instead.
TEST_F(FirstHourPictures, TheMarkerKeepsClearOfTheHud) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    FirstDay(player).PlayThrough(7);  // the marker leads to the delivery spot
    const Vec3 from = Scenes::FindObject("Cart Front")->Position();
    const float toward = Yaw(Scenes::FindObject("Delivery Spot")->Position() - from);
    const Ref<SceneObject> pointer = Scenes::FindObject("Quest Pointer");
    ASSERT_TRUE(pointer);
    for (const auto& [region, turn] : std::vector<std::pair<const char*, Vec2>>{
             {"Left Column", {16, 28}}, {"Buttons Region", {16, -28}}, {"Hotbar Region", {-14, 0}}}) {
        PlacePlayer(from, {turn.x, toward + turn.y, 0}, true);
        WaitForPicture(player.driver);
        player.driver.Screenshot(fmt::format("marker-beside-{}", region));
        const Area at = pointer->Get<Rect>()->ScreenArea();
        EXPECT_TRUE(at.Intersection(Scenes::FindObject(region)->Get<Rect>()->ScreenArea()).IsEmpty())
            << "the marker lies on the " << region;
        EXPECT_TRUE(Scenes::FindObject("HUD")->Get<Rect>()->ScreenArea().Contains(at)) << "beside the " << region;
    }
}

// Looking at the stand while the cylinder is carried to the cart, the marker over the cart beside it stays off the
// gauge's "No gas".
TEST_F(FirstHourPictures, TheMarkerKeepsClearOfTheSignsOfThePlaceItPointsTo) {
    StartGame({.tutorial = true});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    FirstDay(player).PlayThrough(5);  // the cylinder is in hand, for the cart
    const Ref<SceneObject> pointer = Scenes::FindObject("Quest Pointer");
    const Ref<SceneObject> sign = Scenes::FindObject("Gas Stand/Gauge/Empty");
    ASSERT_TRUE(pointer && sign);
    const Vec3 stand = Scenes::FindObject("Gas Stand")->Position();
    const Vec3 ahead = Scenes::FindObject("Gas Spot")->Forward();  // the side that it is used from
    for (const auto& [side, away] : std::vector<std::pair<float, float>>{{0, 1.5f}, {30, 1.5f}, {15, 2.5f}}) {
        const Vec3 from = stand + AngleAxis(side, kUp) * ahead * away;
        PlacePlayer(from, {0, Yaw(stand - from), 0}, true);
        driver.LookAt(Target(stand + kUp * 0.4f));
        WaitForPicture(driver);
        ASSERT_TRUE(sign->IsActive() && driver.SeesText("No gas")) << "the gauge says the stand is empty";
        driver.Screenshot(fmt::format("marker-beside-no-gas-{}", RoundToInt(side)));
        ASSERT_TRUE(pointer->IsActive()) << "the marker points at the cart beside the stand";
        const Area gauge = sign->Get<Rect>()->ScreenArea();
        for (const char* part : {"Disc", "Distance"}) {
            EXPECT_TRUE(pointer->FindChild(part)->Get<Rect>()->ScreenArea().Intersection(gauge).IsEmpty())
                << "from " << side << " degrees the marker's " << part << " covers the sign";
        }
    }
}

// The d-pad walks the tool wheel and the bag, so that the button that opened them does not close them on the pad: each
// shows the button that does, whole and clear of the rest.
class FirstHourClosingPictures : public GameTest, public testing::WithParamInterface<Scheme> {};

TEST_P(FirstHourClosingPictures, TheToolWheelAndTheBagShowTheButtonThatClosesThem) {
    StartGame({.day = 2});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    for (const auto& [action, name] :
         std::vector<std::pair<const char*, const char*>>{{"Tool Wheel", "tool-wheel"}, {"Inventory", "bag"}}) {
        driver.Press(action);
        driver.WaitAtMost(2, IsScreenSettled);
        ASSERT_TRUE(GameUIScreensManager::Instance()->IsScreenOpen()) << action;
        driver.Screenshot(fmt::format("closing-{}-{}", name, testing::PrintToString(GetParam())));
        const std::string button = InputManager::Instance()->BindingPicture("CloseMenu");
        ASSERT_FALSE(button.empty());
        bool shown = false;
        for (const VisibleText& text : Ui::VisibleTexts()) {
            EXPECT_FALSE(text.cutOff) << name << ": " << text.text;
            shown = shown || text.component->GetText().find(button) != std::string::npos;
        }
        EXPECT_TRUE(shown) << "the " << name << " shows " << button;
        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        driver.WaitAtMost(2, closed);
        EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen()) << "the button shown closes the " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, FirstHourClosingPictures, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
