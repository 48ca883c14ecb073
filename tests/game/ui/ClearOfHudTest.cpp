#include "game/ui/hud/ClearOfHud.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pundo
