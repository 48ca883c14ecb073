#include "engine/data/ProjectFolder.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

constexpr float kEyeHeight = 1.65f;

class TownViews : public GameTest {
protected:
    // A free camera with the lens that the player's has at the default settings.
    void Start() {
        StartGame();
        camera = Build("{Camera: {fieldOfView: 65, farClip: 85}}")->Get<Camera>();
    }

    void Photograph(std::string_view name, Vec3 eye, Vec3 subject) {
        camera->Object()->SetPose(eye, LookRotation(subject - eye));
        const std::filesystem::path folder = ProjectFolder() / "build/screenshots";
        std::filesystem::create_directories(folder);
        World<Graphics>().Photograph(*camera, {1280, 720}).SavePng(folder / fmt::format("{}.png", name));
        EXPECT_GT(World<Graphics>().LastStatistics().triangles, 5'000) << name;
    }

    Ref<Camera> camera;
};

TEST_F(TownViews, NoViewCostsMoreThanTheBudget) {
    Start();
    Navigation::Bake();
    DrawStatistics most;
    for (const float x : {-57.0f, -38.0f, -20.0f, 0.0f, 24.0f, 40.0f, 57.0f}) {
        for (const float z : {-57.0f, -22.0f, 0.0f, 12.0f, 24.0f, 57.0f}) {
            const std::optional<Vec3> ground = Navigation::NearestPoint({x, 0, z}, 6);
            for (int yaw = 0; ground && yaw < 360; yaw += 45) {
                camera->Object()->SetPose(*ground + kUp * kEyeHeight, FromEuler(0, static_cast<float>(yaw), 0));
                World<Graphics>().Photograph(*camera, {64, 36});
                const DrawStatistics cost = World<Graphics>().LastStatistics();
                EXPECT_LE(cost.triangles, 100'000) << fmt::format("at {}, {} facing {}", x, z, yaw);
                EXPECT_LE(cost.drawCalls, 200) << fmt::format("at {}, {} facing {}", x, z, yaw);
                most = {std::max(most.drawCalls, cost.drawCalls), std::max(most.triangles, cost.triangles)};
            }
        }
    }
    EXPECT_GT(most.triangles, 20'000) << "the town was drawn";
    fmt::print("At most {} triangles and {} draw calls\n", most.triangles, most.drawCalls);
}

}  // namespace
}  // namespace pundo
