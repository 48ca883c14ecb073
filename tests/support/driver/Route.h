#pragma once

#include <optional>

#include "engine/navigation/Navigation.h"

namespace pundo {

// The way to a goal that may move, planned afresh every so often, with a sidestep when something blocks it.
class Route {
public:
    explicit Route(float within) : within(within) {}

    // The direction to walk in now; none once the way has ended.
    std::optional<Vec3> Steer(Vec3 position, const Bounds& goal, float seconds);
    // Where the way ended, the goal was near enough to use.
    bool IsInReach() const;
    // The next corner and the goal are far enough that a sprint will not carry the player past them.
    bool HasRoomToRun() const;

private:
    void Plan(Vec3 position, const Bounds& goal);
    float Remaining(Vec3 position) const;

    float within;  // metres
    float distance = kInfinity;
    float toNextCorner = 0;
    NavPath path;
    std::size_t nextCorner = 0;
    float untilPlanning = 0;  // seconds
    std::optional<Vec3> plannedFrom;
    int timesBlocked = 0;
    bool sidestepping = false;
};

}  // namespace pundo
