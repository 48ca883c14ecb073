#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace pundo {
namespace {

using WorldCanvases = UiTest;

// A label that keeps its size on screen within a span of distances: as large up close as at the near end, and as
// large far off as at the far end, while in between it shrinks with the distance as the world would have it.
TEST_F(WorldCanvases, KeepTheirSizeOnScreenWithinTheirSpan) {
    Build(R"([{name: Eye, tag: MainCamera, Camera: {}},
        {name: Sign, at: [0, 0, 5], WorldCanvas: {size: [100, 50], unit: 0.01, faceCamera: true, keepSizeWithin: [2, 10]}},
        {name: Plain, at: [0, 0, 5], WorldCanvas: {size: [100, 50], unit: 0.01, faceCamera: true}}])");
    Step();
    const auto widthAt = [&](const char* name, float distance) {
        Find(name)->SetPosition({0, 0, distance});
        const auto canvas = Find<WorldCanvas>(name);
        return canvas->ToScreen({50, 0}).value().x - canvas->ToScreen({-50, 0}).value().x;
    };
    EXPECT_NEAR(widthAt("Sign", 1), widthAt("Sign", 2), 0.5f);
    EXPECT_NEAR(widthAt("Sign", 0.5f), widthAt("Sign", 2), 0.5f);
    EXPECT_NEAR(widthAt("Sign", 5), widthAt("Plain", 5), 0.5f) << "in between as the world has it";
    EXPECT_NEAR(widthAt("Sign", 20), widthAt("Sign", 10), 0.5f);
    EXPECT_NEAR(widthAt("Plain", 1), 2 * widthAt("Plain", 2), 1) << "a plain one grows as the eye comes near";
}

// Markers go all at once, and come back so; the other canvases stay.
TEST_F(WorldCanvases, MarkedAsMarkersHideTogether) {
    Build(R"([{name: Eye, tag: MainCamera, Camera: {}},
        {name: Mark, at: [0, 0, 5], WorldCanvas: {marker: true}},
        {name: Sign, at: [0, 0, 5], WorldCanvas: {}}])");
    Step();
    const Camera& eye = *Find<Camera>("Eye");
    const auto seen = [&](const char* name) { return Find<WorldCanvas>(name)->IsSeenBy(eye); };
    ASSERT_TRUE(seen("Mark"));
    World<UiSystem>().ShowMarkers(false);
    EXPECT_FALSE(seen("Mark"));
    EXPECT_TRUE(seen("Sign"));
    World<UiSystem>().ShowMarkers(true);
    EXPECT_TRUE(seen("Mark"));
}

}  // namespace
}  // namespace pundo
