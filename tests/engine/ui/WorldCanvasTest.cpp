#include <algorithm>

#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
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

// Kept about a point below its middle, as a mark over a head is, it shrinks towards that point up close: the point
// stays where the world has it, and the rest keeps the size it has at the near end of its span.
TEST_F(WorldCanvases, KeepTheirSizeAboutTheirPoint) {
    Build(R"([{name: Eye, tag: MainCamera, Camera: {}},
        {name: Mark, at: [0, 0, 5], WorldCanvas: {size: [100, 50], unit: 0.01, keepSizeWithin: [3, 0], keepSizeAbout: [0, -60]}},
        {name: Plain, at: [0, 0, 5], WorldCanvas: {size: [100, 50], unit: 0.01}}])");
    Step();
    const Vec2 foot{0, -60};
    const Vec2 top{0, 25};
    const auto at = [&](const char* name, float distance, Vec2 point) {
        Find(name)->SetPosition({0, 0, distance});
        return Find<WorldCanvas>(name)->ToScreen(point).value();
    };
    const auto height = [&](const char* name, float distance) {
        return Distance(at(name, distance, top), at(name, distance, foot));
    };
    for (const float distance : {1.0f, 2.0f, 5.0f}) {
        EXPECT_NEAR(Distance(at("Mark", distance, foot), at("Plain", distance, foot)), 0, 0.5f)
            << "the point stays put at " << distance << " m";
    }
    EXPECT_NEAR(height("Mark", 1), height("Mark", 3), 0.5f);
    EXPECT_NEAR(height("Mark", 2), height("Mark", 3), 0.5f);
    EXPECT_NEAR(height("Mark", 5), height("Plain", 5), 0.5f) << "beyond the span as the world has it";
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

// A canvas faded as a whole is painted anew at that opacity; faded out wholly it is not drawn, while it stays in sight
// so that it may come back.
TEST_F(WorldCanvases, FadeAsAWholeAndCostNothingOnceOut) {
    Build(R"([{name: Eye, tag: MainCamera, Camera: {}},
        {name: Mark, at: [0, 0, 5], WorldCanvas: {marker: true}, Image: {color: white}}])");
    Step();
    const Camera& eye = *Find<Camera>("Eye");
    const Ref<WorldCanvas> mark = Find<WorldCanvas>("Mark");
    const auto alphas = [&] {
        std::vector<int> found;
        for (const DrawVertex& vertex : mark->Picture().Vertices()) found.push_back(vertex.color.a);
        return found;
    };
    ASSERT_FALSE(alphas().empty());
    EXPECT_EQ(std::ranges::max(alphas()), 255);
    mark->SetOpacity(0.5f);
    EXPECT_NEAR(std::ranges::max(alphas()), 128, 1) << "painted anew at half";
    EXPECT_TRUE(mark->IsSeenBy(eye));
    mark->SetOpacity(0);
    EXPECT_FALSE(mark->IsSeenBy(eye));
    EXPECT_TRUE(mark->IsInSightOf(eye));
}

}  // namespace
}  // namespace pundo
