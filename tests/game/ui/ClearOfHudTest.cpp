#include "game/ui/hud/ClearOfHud.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTest.h"

namespace pundo {
namespace {

bool ClearOfAll(const Area& shown, std::span<const Area> parts) {
    return std::ranges::all_of(parts, [&](const Area& part) { return shown.Intersection(part).IsEmpty(); });
}

// The warnings' button and its plate above the tickets, with the minimap beside: the shortest way off the plate leads
// into the tickets, and from there back up; the marker goes out to the left instead.
TEST(ClearOfHud, LeavesTwoStackedRegionsSidewaysRatherThanBouncingBetweenThem) {
    const Area window{{0, 0}, {1280, 720}};
    const std::vector<Area> regions = {
        {{956, 480}, {1106, 630}}, {{984, 276}, {1264, 472}}, {{1114, 480}, {1264, 630}}};
    const Area marker = Area::Around({1055, 505}, {40, 60});
    const Area moved = marker.Moved(WayClearOf(marker, regions, window));
    EXPECT_TRUE(ClearOfAll(moved, regions)) << moved.min.x << "," << moved.min.y;
    EXPECT_LT(moved.max.x, 956);
}

// Where nothing stands in the way the nearest edge is still the way out, and nothing moves where no way stays inside.
TEST(ClearOfHud, TakesTheShortestWayAndStaysInTheWindow) {
    const Area window{{0, 0}, {1280, 720}};
    const std::vector<Area> one = {{{100, 100}, {300, 200}}};
    EXPECT_EQ(WayClearOf(Area::Around({290, 150}, {20, 20}), one, window), Vec2(23, 0));
    const std::vector<Area> all = {window};
    EXPECT_EQ(WayClearOf(Area::Around({640, 360}, {20, 20}), all, window), Vec2(0));
}

using KeptPaint = UiTest;

// What a sign paints, kept from one call to the next, follows every change that moves, hides or shows a part of it,
// whether or not a frame has passed since.
TEST_F(KeptPaint, FollowsEachChangeThatMovesHidesOrShowsAPart) {
    Show(R"([{name: Sign, Rect: {size: 100}, children: [
        {name: Back, Rect: {size: 80}, Image: {}},
        {name: Badge, Rect: {size: 20, at: [70, 0]}, Image: {}},
        {name: Group, UiGroup: {}, children: [{name: Tail, Rect: {size: 10, at: [0, -90]}, Image: {}}]}]}])");
    Rect& sign = *Find<Rect>("Sign");
    PaintedAreaKept kept;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a bar fills", [&] { Find<Image>("Back")->SetFill(0.5f); }},
        {"a part grows", [&] { Find<Rect>("Badge")->SetSize(Vec2(40, 40)); }},
        {"a part moves", [&] { Find<Rect>("Badge")->SetOffset(Vec2(-90, 0)); }},
        {"a part is switched off", [&] { Find("Badge")->SetActive(false); }},
        {"and on", [&] { Find("Badge")->SetActive(true); }},
        {"its paint clears", [&] { Find<Image>("Badge")->SetAlpha(0); }},
        {"and comes back", [&] { Find<Image>("Badge")->SetAlpha(1); }},
        {"a group hides what is below it", [&] { Find<UiGroup>("Group")->SetAlpha(0); }},
        {"and shows it", [&] { Find<UiGroup>("Group")->SetAlpha(0.5f); }},
        {"a part turns", [&] { Find("Tail")->SetLocalEuler(Vec3(0, 0, 45)); }},
        {"an image is switched off", [&] { Find<Image>("Back")->SetEnabled(false); }},
        {"the sign is scaled", [&] { Find("Sign")->SetLocalScale(Vec3(2, 2, 1)); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(kept.Of(sign), PaintedArea(sign)) << change;
        Step();
        EXPECT_EQ(kept.Of(sign), PaintedArea(sign)) << change << ", a frame later";
        EXPECT_EQ(kept.Of(sign), PaintedArea(sign)) << change << ", once more";
    }
}

}  // namespace
}  // namespace pundo
