/*
 * Photographs the town from set places with a camera of its own and measures what drawing it
 * costs. Start begins the game and gives that camera the player's lens, so that a test sees as
 * much as a player would. SetHour and Photograph then work on the running game, and the tests use
 * them to take the town by hour and by language. The budget test instead turns the camera round at
 * points all over the town and reads the statistics after each drawing.
 */
#include "engine/core/Format.h"
#include "engine/data/ProjectFolder.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/business_day/clock/DayNightManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

// Added to the height of the ground in the budget test, and used as a plain y in the pictures,
// which are taken over ground near height 0.
constexpr float kEyeHeight = 1.65f;

// The fixture for all the views. Start has to come first in a test, since the other methods need
// the game and the camera that it makes.
class TownViews : public GameTest {
protected:
    // A free camera with the lens that the player's has at the default settings.
    void Start() {
        // The player's camera exists once the game has started, and is looked up before a second
        // camera is built.
        StartGame();
        StepSeconds(1);
        const Ref<Camera> players = Camera::Main();
        // Built without a pose, as each picture sets its own.
        camera = Build<Camera>("{Camera: {}}");
        camera->fieldOfView = players->fieldOfView;
        camera->farClip = players->farClip;
        camera->cullingMask = players->cullingMask;
    }

    // Takes the hour as a fraction, so 17.5 is half past five. The short step lets the scene take
    // up the new time before a picture.
    void SetHour(float hour) {
        DayNightManager::Instance()->timeOfDay = hour;
        StepSeconds(0.2f);
    }

    void Photograph(std::string_view name, Vec3 eye, Vec3 subject) {
        // Looks along the line from the eye to the subject: from {17, 1.65, 0.5} to {-10, 3, 3}
        // that is {-27, 1.35, 2.5}, mostly along x and slightly up.
        camera->Object()->SetPose(eye, LookRotation(subject - eye));
        const std::filesystem::path folder = ProjectFolder() / "build/screenshots";
        std::filesystem::create_directories(folder);
        World<Graphics>().Photograph(*camera, {1280, 720}).SavePng(folder / fmt::format("{}.png", name));
        // The statistics are those of the latest drawing, so they are read straight after it. Too
        // few triangles mean that the view missed the town.
        EXPECT_GT(World<Graphics>().LastStatistics().triangles, 5'000) << name;
    }

    // Empty until Start has run.
    Ref<Camera> camera;
};

TEST_F(TownViews, NoViewCostsMoreThanTheBudgetEvenWithAFullHall) {
    Start();
    // The search for ground below asks this mesh, so it has to be baked before the loop.
    Navigation::Bake();
    // Four by three, so twelve townspeople, two apart.
    Build("[{grid: [4, 1, 3], template: People/Townsperson, at: [-3, 0, 10], step: [2, 0, 2]}]");
    DrawStatistics most;
    for (const float x : {-57.0f, -38.0f, -20.0f, 0.0f, 24.0f, 40.0f, 57.0f}) {
        for (const float z : {-57.0f, -22.0f, 0.0f, 12.0f, 24.0f, 57.0f}) {
            // Has no value where there is no ground in reach. The loop over the yaws then ends
            // before its first turn and the place is skipped.
            const std::optional<Vec3> ground = Navigation::NearestPoint({x, 0, z}, 6);
            // Eight directions at each of up to 42 places make at most 336 views.
            for (int yaw = 0; ground && yaw < 360; yaw += 45) {
                camera->Object()->SetPose(*ground + kUp * kEyeHeight, FromEuler(0, static_cast<float>(yaw), 0));
                // The same 16:9 shape as the 1280x720 pictures, so it takes in the same width of
                // view, with a 400th of the pixels to fill.
                World<Graphics>().Photograph(*camera, {64, 36});
                const DrawStatistics cost = World<Graphics>().LastStatistics();
                EXPECT_LE(cost.triangles, 100'000) << fmt::format("at {}, {} facing {}", x, z, yaw);
                EXPECT_LE(cost.drawCalls, 200) << fmt::format("at {}, {} facing {}", x, z, yaw);
                // Each figure keeps its own maximum, so the two that are printed may come from
                // different views.
                most = {std::max(most.drawCalls, cost.drawCalls), std::max(most.triangles, cost.triangles)};
            }
        }
    }
    // Without this, a camera that saw nothing would pass both limits.
    EXPECT_GT(most.triangles, 20'000) << "the town was drawn";
    fmt::print("At most {} triangles and {} draw calls\n", most.triangles, most.drawCalls);
}

TEST_F(TownViews, TheTownAtFourTimesOfDay) {
    Start();
    // The bowl ends up at x 1.4, height 0.75 and z 12.6 - 0.15 = 12.45, which is where the
    // close-up below is aimed.
    Build(R"(
        template: Props/Furniture/Table
        at: [1.4, 0, 12.6]
        children:
          - {template: Props/Food/SoupBowl, at: [0, 0.75, -0.15], rotate: 180}
          - {template: Props/Kitchen/Condiments, at: [-0.2, 0.75, 0.15]}
          - {template: Props/Food/Drink, at: [0.2, 0.75, 0.05]}
          - {template: Props/Furniture/Stool, at: [0, 0, 0.72]})");
    SetHour(7.5f);
    Photograph("town-street-morning", {17, kEyeHeight, 0.5f}, {-10, 3, 3});
    SetHour(12);
    Photograph("town-stall-noon", {2.5f, kEyeHeight, -2}, {-1, 3, 10});
    // A close-up from about 0.25 away. Moving the table or the bowl above means moving both of
    // these points.
    Photograph("town-bowl", {1.42f, 0.98f, 12.26f}, {1.4f, 0.84f, 12.47f});
    Photograph("town-pond", {2, kEyeHeight, 27}, {-4, 3, 50});
    SetHour(17.5f);
    Photograph("town-dining-dusk", {3.2f, kEyeHeight, 14.2f}, {-3, 1.3f, 6});
    SetHour(21);
    Photograph("town-street-night", {-15, kEyeHeight, 0}, {10, 3, 3});
}

// The signposts before the stall, at the square and at a crossing, read from before each face, in each language.
TEST_F(TownViews, TheSignpostsInEveryLanguage) {
    Start();
    SetHour(10);
    InEveryLanguage([&](Language, const std::string& suffix) {
        // Gives the signs time to take up the language that was just set.
        StepSeconds(0.2f);
        for (const char* name : {"Stall", "Square", "MainWest"}) {
            const Ref<SceneObject> post = Find(fmt::format("Signposts/Signpost {}", name));
            for (const char* side : {"Front", "Back"}) {
                const Ref<SceneObject> face = post->FindChild(side);
                // Straight out from the face by 2.2, after which the height is replaced by a
                // standing player's, so the picture shows what can be read from the ground.
                const Vec3 eye = face->Position() + face->Forward() * 2.2f;
                Photograph(fmt::format("town-signpost-{}-{}-{}", ToLower(name), ToLower(side), suffix),
                           {eye.x, kEyeHeight, eye.z}, face->Position());
            }
        }
    });
}

}  // namespace
}  // namespace pundo
