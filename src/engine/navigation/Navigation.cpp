/*
 * Answers questions about the walkable surface through the NavigationSystem of the current world.
 * Queries go through PreparedArea, so that Prepare has run before any polygon is looked up. A path
 * runs from a standing spot near the start to a reachable spot for the target, and its corners are
 * then put on the ground.
 */
#include "engine/navigation/Navigation.h"

#include <limits>

#include "engine/navigation/NavigationSystem.h"

namespace pundo {
namespace {

constexpr float kStartReach = 5;  // metres
constexpr float kReached = 0.5f;

WalkableArea& PreparedArea() {
    WalkableArea& area = World<NavigationSystem>().area;
    area.Prepare();
    return area;
}

}  // namespace

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float reach) {
    WalkableArea& area = PreparedArea();
    const std::optional<NavSpot> spot = area.StandingSpot(point, reach);
    if (!spot) return std::nullopt;
    return area.OnGround(spot->position);
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    WalkableArea& area = PreparedArea();
    const std::optional<NavSpot> start = area.StandingSpot(from, kStartReach);
    if (!start) return {};
    const NavSpot end = area.ReachableSpot(*start, to);
    NavPath path{area.surface.FindCorners(start->position, end.position, area.surface.FindPolygons(*start, end))};
    if (!path) return {};
    for (Vec3& corner : path.corners) corner = area.OnGround(corner);
    const Vec3 last = path.corners.back();
    // Height is tested apart from the flat distance, so a path ending right below the target by a
    // walker's height or more is not complete. Ending 0.4 m aside is near enough, 0.5 m is not.
    path.complete = FlatDistance(last, to) < kReached && std::abs(last.y - to.y) < navgrid::kWalkerHeight;
    return path;
}

void Navigation::Bake() {
    // An unlimited budget, where the system's own update in each frame allows one tile.
    World<NavigationSystem>().area.Update(std::numeric_limits<int>::max());
}

void Navigation::HoldCarving() {
    World<NavigationSystem>().area.HoldCarving();
}

void Navigation::ReleaseCarving() {
    // Does nothing when the world has no navigation system, so letting go does not depend on one
    // being there.
    if (NavigationSystem* navigation = FindInWorld<NavigationSystem>()) navigation->area.ReleaseCarving();
}

Navigation::TileCounts Navigation::Tiles() {
    const WalkableArea& area = World<NavigationSystem>().area;
    return {area.TilesBaked(), area.TilesFound()};
}

}  // namespace pundo
