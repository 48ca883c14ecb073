#include "support/driver/Route.h"

namespace pundo {
namespace {

constexpr float kPlanningInterval = 0.5f;  // seconds
constexpr float kCornerRadius = 0.25f;     // metres
constexpr float kLeastProgress = 0.1f;     // metres between two plans
constexpr float kBrakingDistance = 1.5f;   // metres
constexpr float kArmsReach = 1.5f;         // metres beyond the end of the way

}  // namespace

std::optional<Vec3> Route::Steer(Vec3 position, const Bounds& goal, float seconds) {
    untilPlanning -= seconds;
    if (untilPlanning <= 0) Plan(position, goal);
    distance = FlatDistance(position, goal.ClosestPoint(position));

    while (nextCorner < path.corners.size() && FlatDistance(position, path.corners[nextCorner]) < kCornerRadius)
        ++nextCorner;
    // Near as the crow flies is not enough: the goal may be behind a wall or upstairs.
    const bool arrived = distance <= within && Remaining(position) <= within + Length(Flat(goal.Extents()));
    if (arrived || nextCorner >= path.corners.size()) return std::nullopt;

    toNextCorner = FlatDistance(position, path.corners[nextCorner]);
    const Vec3 ahead = Normalized(Flat(path.corners[nextCorner] - position));
    return sidestepping ? AngleAxis(timesBlocked % 2 == 0 ? 80 : -80, kUp) * ahead : ahead;
}

bool Route::IsInReach() const {
    return distance <= within + kArmsReach;
}

bool Route::HasRoomToRun() const {
    return std::min(toNextCorner, distance - within) > kBrakingDistance;
}

void Route::Plan(Vec3 position, const Bounds& goal) {
    untilPlanning = kPlanningInterval;
    sidestepping = plannedFrom && FlatDistance(position, *plannedFrom) < kLeastProgress;
    if (sidestepping) ++timesBlocked;
    plannedFrom = position;

    const Vec3 foot{goal.Center().x, goal.min.y, goal.Center().z};
    path = Navigation::FindPath(position, foot);
    if (!path) path.corners = {position, foot};
    nextCorner = 1;
}

float Route::Remaining(Vec3 position) const {
    float length = 0;
    for (std::size_t i = nextCorner; i < path.corners.size(); ++i)
        length += FlatDistance(std::exchange(position, path.corners[i]), path.corners[i]);
    return length;
}

}  // namespace pundo
