#include "engine/navigation/Walker.h"

#include <algorithm>
#include <array>

namespace pundo {
namespace {

constexpr float kSnapReach = 5;      // metres within which an agent finds the surface
constexpr float kNudge = 0.5f;       // an outside move up to this slides along the surface; a longer one is a jump
constexpr float kSameGoal = 0.02f;   // metres
constexpr float kSteeringRate = 12;  // per second
constexpr float kShortcutInterval = 0.25f;  // seconds
constexpr float kShortcutRange = 30;        // metres
constexpr float kProgressCheck = 0.6f;      // metres of effort between two checks
constexpr float kShoveTime = 0.6f;          // seconds
constexpr float kNearCorner = 0.5f;
constexpr float kClimbSpeed = 2;  // metres a second, at the least, at which the object takes a step

Vec3 ToVec3(const float* point) {
    return {point[0], point[1], point[2]};
}

}  // namespace

Walker::Walker(NavAgent& agent, WalkableArea& area) : agent(agent), area(area) {
    corridor.init(NavSurface::kLongestPath);
}

void Walker::HeadFor(Vec3 point) {
    area.Prepare();
    const bool located = Locate();
    if (hasPath && Distance(*goal, point) < kSameGoal) return;
    goal = point;
    hasPath = false;
    plannedVersion = -1;
    if (located) Plan();
}

void Walker::Halt() {
    goal.reset();
    hasPath = false;
    pace = 0;
    heading = velocity = Vec3(0);
    if (onSurface) corridor.reset(Here().polygon, corridor.getPos());
}

bool Walker::Warp(Vec3 point) {
    area.Prepare();
    Halt();
    agent.Object()->SetPosition(point);
    onSurface = false;
    if (!Locate()) return false;
    Show(0);
    return true;
}

bool Walker::Locate() {
    const Vec3 position = agent.Position();
    const bool surfaceChanged = std::exchange(locatedVersion, area.surface.Version()) != area.surface.Version();
    if (!onSurface || Distance(position, shown) > kNudge) {
        jumped = true;
        shown = position;
        return StandNear(position - kUp * agent.baseOffset);
    }
    if (surfaceChanged && !area.surface.Contains(Here().polygon)) {
        if (!StandNear(Here().position)) return false;
    } else if (surfaceChanged &&
               !corridor.isValid(NavSurface::kLongestPath, area.surface.Query(), area.surface.Filter())) {
        corridor.reset(Here().polygon, corridor.getPos());
        hasPath = false;
    }
    if (position != shown) MoveTo(Here().position + Flat(position - shown));
    shown = position;
    return true;
}

void Walker::Plan() {
    const NavSpot start = Here();
    NavSpot end = area.ReachableSpot(start, *goal);
    const std::vector<dtPolyRef> polygons = area.surface.FindPolygons(start, end);
    plannedVersion = area.surface.Version();
    hasPath = !polygons.empty();
    if (!hasPath) return;
    if (polygons.back() != end.polygon) {
        // Too long to hold at once: the rest is planned on the way.
        end.position = area.surface.FindCorners(start.position, end.position, polygons).back();
        plannedVersion = -1;
    }
    corridor.setCorridor(&end.position.x, polygons.data(), static_cast<int>(polygons.size()));
    untilShortcut = 0;
}

void Walker::MendPath() {
    if (Locate() && goal && !hasPath) Plan();
}

Vec3 Walker::Destination() const {
    return hasPath ? area.OnGround(ToVec3(corridor.getTarget())) : goal.value_or(agent.Position());
}

float Walker::RemainingDistance() const {
    if (!hasPath) return goal ? kInfinity : 0;
    const std::span polygons(corridor.getPath(), corridor.getPathCount());
    return NavPath{area.surface.FindCorners(Here().position, ToVec3(corridor.getTarget()), polygons)}.Length();
}

Disc Walker::AsDisc() const {
    const bool yields = agent.avoidance && pace > 0;
    return {onSurface ? Here().position : shown, velocity, agent.radius,
            yields ? agent.avoidancePriority : Disc::kNeverYields};
}

void Walker::Walk(float seconds, const Disc& self, std::span<const Disc> everyone) {
    if (!onSurface || !goal) return;
    // A walker whose path has just been cut keeps going for the frame or two until its turn to plan.
    if (hasPath || agent.stopped) {
        const Leg leg = agent.stopped ? Leg{} : LookAhead(seconds);
        const float brakingPace = std::sqrt(2 * agent.acceleration * leg.distanceLeft);
        pace = std::min(
            {MoveTowards(pace, agent.speed, agent.acceleration * seconds), brakingPace, leg.distanceLeft / seconds});
        WatchProgress(seconds);
        const bool shoving = shoveLeft > 0;
        const Vec3 wanted = agent.avoidance && pace > 0 && !shoving
                                ? SteerClear(self, leg.direction, agent.speed, leg.distanceLeft, everyone)
                                : leg.direction;
        // Easing into the last metre would circle the destination.
        const bool direct = shoving || leg.distanceLeft < std::max(1.0f, pace / 4) || heading == Vec3(0);
        heading = direct ? wanted : Lerp(heading, wanted, kSteeringRate * seconds);
    }
    const Vec3 before = Here().position;
    if (pace > 0) MoveTo(before + heading * (pace * seconds));
    velocity = Flat(Here().position - before) / seconds;
}

void Walker::Show(float seconds) {
    if (!onSurface) return;
    if (std::exchange(moved, false)) ground = area.OnGround(Here().position);
    Vec3 position = ground + kUp * agent.baseOffset;
    if (!std::exchange(jumped, false)) {
        position.y = MoveTowards(shown.y, position.y, std::max(kClimbSpeed, pace * 1.5f) * seconds);
    }
    SceneObject& object = *agent.Object();
    if (pace > 0.2f && agent.angularSpeed > 0) {
        const float facing = Yaw(object.Forward()), mostTurn = agent.angularSpeed * seconds;
        const float turn = Clamp(DeltaAngle(facing, Yaw(heading)), -mostTurn, mostTurn);
        object.SetPose(position, AngleAxis(facing + turn, kUp));
    } else if (Distance(position, shown) > 0.0001f) {
        object.SetPosition(position);
    }
    shown = object.Position();
}

NavSpot Walker::Here() const {
    return {corridor.getFirstPoly(), ToVec3(corridor.getPos())};
}

bool Walker::StandNear(Vec3 point) {
    const std::optional<NavSpot> spot = area.StandingSpot(point, kSnapReach);
    onSurface = moved = spot.has_value();
    hasPath = false;
    plannedVersion = -1;
    if (spot) corridor.reset(spot->polygon, &spot->position.x);
    return onSurface;
}

void Walker::MoveTo(Vec3 point) {
    const int polygonsBefore = corridor.getPathCount();
    corridor.movePosition(&point.x, area.surface.Query(), area.surface.Filter());
    if (hasPath && corridor.getPathCount() > polygonsBefore) {
        // Having strayed from its path, it need not go back to where it left it.
        corridor.optimizePathTopology(area.surface.Query(), area.surface.Filter());
        untilShortcut = 0;
    }
    if (!hasPath) corridor.reset(Here().polygon, corridor.getPos());
    moved = true;
}

// Two who make way for each other at a narrow gap can both keep missing it. One who gets nowhere shoves through.
void Walker::WatchProgress(float seconds) {
    shoveLeft -= seconds;
    effort += pace * seconds;
    if (effort < kProgressCheck) return;
    if (FlatDistance(checkpoint, Here().position) < effort / 4) shoveLeft = kShoveTime;
    checkpoint = Here().position;
    effort = 0;
}

Walker::Leg Walker::LookAhead(float seconds) {
    constexpr int kMostCorners = 4;
    std::array<Vec3, kMostCorners> corners;
    std::array<unsigned char, kMostCorners> flags;
    std::array<dtPolyRef, kMostCorners> polygons;
    const auto findCorners = [&] {
        return corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kMostCorners, area.surface.Query(),
                                    area.surface.Filter());
    };
    int count = findCorners();
    if (count == 0) return {};

    // A path can bend at a mere joint between polygons, which a walker would circle.
    const Vec3 here = Here().position;
    untilShortcut -= seconds;
    if (count > 1 && (untilShortcut <= 0 || FlatDistance(here, corners[0]) < kNearCorner)) {
        untilShortcut = kShortcutInterval;
        for (const Vec3& corner : std::span(corners).subspan(1, count - 1)) {
            const float range = std::min(FlatDistance(here, corner), kShortcutRange);
            corridor.optimizePathVisibility(&corner.x, range, area.surface.Query(), area.surface.Filter());
        }
        count = findCorners();
        if (count == 0) return {};
    }
    Leg leg{Normalized(Flat(corners[0] - here)), kInfinity};
    if (flags[count - 1] & DT_STRAIGHTPATH_END) {
        float length = FlatDistance(here, corners[0]);
        for (int i = 1; i < count; ++i) length += FlatDistance(corners[i - 1], corners[i]);
        // It stops just inside the stopping distance, so that a test against that distance passes.
        leg.distanceLeft = std::max(length - agent.stoppingDistance * 0.95f, 0.0f);
    }
    if (leg.distanceLeft < 0.001f) return {};
    return leg;
}

}  // namespace pundo
