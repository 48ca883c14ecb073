/*
 * Draws ten townspeople on a plane, saves the picture and checks that they are posed and cheap.
 */
#include "engine/data/ProjectFolder.h"
#include "engine/render/Graphics.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using PeopleLineUp = AppTest;

TEST_F(PeopleLineUp, TenTownspeopleArePosedAndCheapToDraw) {
    // Ten people 0.7 apart from -3.15 end at 3.15, which centres the row on the camera.
    Build(R"(
        - {at: [0, 1.5, 6.5], rotate: [5, 180, 0], Camera: {fieldOfView: 36}}
        - {Model: [plane 60 clothKhaki]}
        - {for: 10, template: People/Townsperson, at: [-3.15, 0, 0], step: [0.7, 0, 0]})");
    StepSeconds(0.5f);
    const std::filesystem::path folder = ProjectFolder() / "build/screenshots";
    std::filesystem::create_directories(folder);
    World<Graphics>().Screenshot().SavePng(folder / "people-line-up.png");

    EXPECT_NE(Find("ForearmR")->LocalRotation(), kNoRotation) << "drawing poses them";
    const DrawStatistics cost = World<Graphics>().LastStatistics();
    EXPECT_THAT(cost.triangles, testing::AllOf(testing::Gt(5'000), testing::Lt(16'000)));
    // Ten bodies drawn one by one, with the plane, would already take 11 calls.
    EXPECT_LE(cost.drawCalls, 10);
}

}  // namespace
}  // namespace pundo
