#include "support/driver/Route.h"

#include <queue>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"

namespace pundo {
namespace {

constexpr float kPlanningInterval = 0.5f;  // seconds
constexpr float kCornerRadius = 0.25f;     // metres
constexpr float kLeastProgress = 0.1f;     // metres between two plans
constexpr float kBrakingDistance = 1.5f;   // metres
constexpr float kArmsReach = 1.5f;         // metres beyond the end of the way
// Once people stand in the way for that many plans, the way goes round them: over the surface in steps of a grid.
constexpr int kBlockedBeforeGoingRound = 2;
constexpr float kStep = 0.25f;            // metres
constexpr float kMargin = 6;              // metres round the start and the goal
constexpr float kRoomFromPeople = 0.65f;  // from a person's middle to the walker's: both their widths, and a little
constexpr float kOwnRoom = 0.5f;          // where the walker stands is free, even against someone
constexpr float kOneFloor = 1.5f;         // metres: what differs more in height is another floor
constexpr float kOnTheSurface = 0.02f;    // metres

// Where people stand: everyone who walks the surface, also one who stands at work and has put the walking aside, on
// the floor that the way is on.
std::vector<Vec3> PeopleOn(float ground) {
    std::vector<Vec3> people;
    for (const Ref<NavAgent>& agent : Scenes::FindAll<NavAgent>(Search::WithInactive)) {
        const Vec3 at = agent->Object()->Position();
        if (agent->Object()->IsActive() && std::abs(at.y - ground) < kOneFloor) people.push_back(at);
    }
    return people;
}

// The grid over the ground between the start and the goal, whose cells are free where the surface is walkable and
// nobody stands.
class Grid {
public:
    Grid(Vec3 from, Vec3 to, float ground) : from(from), ground(ground), people(PeopleOn(ground)) {
        low = {std::min(from.x, to.x) - kMargin, std::min(from.z, to.z) - kMargin};
        const Vec2 high{std::max(from.x, to.x) + kMargin, std::max(from.z, to.z) + kMargin};
        width = CeilToInt((high.x - low.x) / kStep);
        depth = CeilToInt((high.y - low.y) / kStep);
        cells.assign(static_cast<std::size_t>(width * depth), Unknown);
    }

    int Count() const { return width * depth; }
    int CellOf(Vec3 point) const {
        const int x = Clamp(static_cast<int>((point.x - low.x) / kStep), 0, width - 1);
        const int z = Clamp(static_cast<int>((point.z - low.y) / kStep), 0, depth - 1);
        return z * width + x;
    }
    Vec3 Middle(int cell) const {
        return {low.x + (static_cast<float>(cell % width) + 0.5f) * kStep, ground,
                low.y + (static_cast<float>(cell / width) + 0.5f) * kStep};
    }
    // The eight cells round it, by index, or -1 past the edge.
    std::array<int, 8> Neighbours(int cell) const {
        const int x = cell % width;
        const int z = cell / width;
        std::array<int, 8> around{};
        int n = 0;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dz == 0) continue;
                const bool inside = x + dx >= 0 && x + dx < width && z + dz >= 0 && z + dz < depth;
                around[n++] = inside ? (z + dz) * width + x + dx : -1;
            }
        }
        return around;
    }
    bool IsFree(int cell) {
        auto& known = cells[static_cast<std::size_t>(cell)];
        if (known == Unknown) known = Look(Middle(cell)) ? Free : Taken;
        return known == Free;
    }
    // Free, or where the walker stands, which it may leave even when it stands against someone.
    bool IsPassable(int cell) { return IsFree(cell) || FlatDistance(Middle(cell), from) < kOwnRoom; }
    // The straight way between the two crosses no cell that cannot be passed.
    bool IsClear(Vec3 a, Vec3 b) {
        const int steps = CeilToInt(FlatDistance(a, b) / (kStep / 2));
        for (int i = 1; i < steps; ++i) {
            if (!IsPassable(CellOf(Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps))))) return false;
        }
        return true;
    }

private:
    enum State : std::int8_t { Unknown, Free, Taken };

    bool Look(Vec3 middle) const {
        // On the surface itself, which keeps a walker's width from walls.
        const std::optional<Vec3> ground = Navigation::NearestPoint(middle, kStep);
        if (!ground || FlatDistance(*ground, middle) > kOnTheSurface || std::abs(ground->y - middle.y) > kOneFloor / 3)
            return false;
        return std::ranges::none_of(people,
                                    [&](Vec3 person) { return FlatDistance(person, middle) < kRoomFromPeople; });
    }

    Vec3 from;
    float ground;
    std::vector<Vec3> people;
    Vec2 low{0};
    int width = 0;
    int depth = 0;
    std::vector<State> cells;
};

// The shortest way round the people who stand between the walker and the goal, over free cells, with its corners cut
// where the way between them is clear; empty when there is none.
NavPath AroundPeople(Vec3 from, const Bounds& goal, float within) {
    Grid grid(from, goal.Center(), goal.min.y);
    const int start = grid.CellOf(from);
    std::vector<float> cost(static_cast<std::size_t>(grid.Count()), kInfinity);
    std::vector<int> cameFrom(static_cast<std::size_t>(grid.Count()), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto guess = [&](int cell) { return FlatDistance(grid.Middle(cell), goal.ClosestPoint(grid.Middle(cell))); };
    cost[static_cast<std::size_t>(start)] = 0;
    open.emplace(guess(start), start);
    int end = -1;
    while (!open.empty()) {
        const auto [estimate, cell] = open.top();
        open.pop();
        if (estimate > cost[static_cast<std::size_t>(cell)] + guess(cell) + 1e-4f) continue;
        if (guess(cell) <= within && grid.IsFree(cell)) {
            end = cell;
            break;
        }
        for (const int next : grid.Neighbours(cell)) {
            if (next < 0 || !grid.IsPassable(next)) continue;
            const float through =
                cost[static_cast<std::size_t>(cell)] + FlatDistance(grid.Middle(cell), grid.Middle(next));
            if (through >= cost[static_cast<std::size_t>(next)]) continue;
            cost[static_cast<std::size_t>(next)] = through;
            cameFrom[static_cast<std::size_t>(next)] = cell;
            open.emplace(through + guess(next), next);
        }
    }
    if (end < 0) return {};
    std::vector<Vec3> cells;
    for (int cell = end; cell != start; cell = cameFrom[static_cast<std::size_t>(cell)])
        cells.push_back(grid.Middle(cell));
    std::ranges::reverse(cells);
    NavPath path{{from}};
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t farthest = i;
        while (farthest + 1 < cells.size() && grid.IsClear(path.corners.back(), cells[farthest + 1])) ++farthest;
        path.corners.push_back(cells[farthest]);
        i = farthest + 1;
    }
    path.complete = true;
    return path;
}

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
    // Someone stands in the way, as the walk's surface does not know: round them, as far as the goal's floor goes.
    // Blocked on that way too, every other plan sidesteps instead.
    const bool goingRound = timesBlocked >= kBlockedBeforeGoingRound && (!sidestepping || timesBlocked % 2 == 0);
    if (goingRound && std::abs(position.y - foot.y) < kOneFloor) {
        if (NavPath around = AroundPeople(position, goal, within)) {
            path = std::move(around);
            nextCorner = 1;
            sidestepping = false;
            return;
        }
    }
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
