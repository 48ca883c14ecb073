/*
 * Compares a frame of the engine's physics and navigation with the same town run directly on
 * Bullet and Detour, and times the frames that follow the placing of obstacles. Both towns take
 * their blocks, bodies and errands from the same index functions, so their layouts match. The
 * engine's town must be built and baked first, because the library town's crowd walks on that
 * baked mesh. Both benchmarks report an error when a cost passes its limit.
 */
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <ctime>
#include <deque>

#include "engine/data/ProjectFolder.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/geometry/BulletMath.h"
#include "engine/scene/Application.h"

namespace pundo {
namespace {

// `kAgents` must stay below `kFramesPerErrand`, or the remainder tested in Frame never equals it
// and nobody is sent. Up to 81 agents start at different crossings.
constexpr int kScenery = 2000, kBodies = 100, kAgents = 60;
constexpr int kFramesPerErrand = 500;
constexpr int kFramesToSettle = 150;

struct Block {
    Vec3 center;
    Vec3 size;
};

// The ground, and a hundred houses of twenty blocks each with streets between them.
Block SceneryBlock(int index) {
    // The ground is 1 thick and centred at -0.5, so its top lies at 0. It takes the place of the
    // first house's block 0.
    if (index == 0) return {{0, -0.5f, 0}, {120, 1, 120}};
    const int house = index / 20, block = index % 20;
    // Heights run from 1 to 4. Index 21 is house 1, block 1: 147 % 4 = 3, so it is 4 high and
    // centred at (-42.8, 2, -56). Blocks in a house touch, five by four, and the streets between
    // houses are 6 wide.
    const float height = 1 + index * 7 % 4;
    return {{house % 10 * 12 - 56 + block % 5 * 1.2f, height / 2, house / 10 * 12 - 56 + block / 5 * 1.5f},
            {1.2f, height, 1.5f}};
}

// One small cube beside each house, resting on the ground and 0.75 clear of the wall.
Block BodyBlock(int index) {
    return {{index % 10 * 12 - 57.5f, 0.15f, index / 10 * 12 - 54}, Vec3(0.3f)};
}

Vec3 Crossing(int agent, int errand) {
    // 31 shares no factor with 81, so an agent visits every crossing before it repeats one. Agent
    // 5 on errand 1 gets crossing 36, which is (-48, 0, 0).
    const int crossing = (agent + errand * 31) % 81;
    return {crossing % 9 * 12 - 48, 0, crossing / 9 * 12 - 48};
}

// Processor time, so that a busy machine does not count against either side.
template <class Work>
double Milliseconds(Work work) {
    const auto now = [] {
        timespec time;
        // Counts the calling thread alone, so work handed to other threads would not show.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// The town as the game would have it.
class EngineTown {
public:
    EngineTown() {
        for (int i = 0; i < kScenery; ++i) AddBox(SceneryBlock(i));
        for (int i = 0; i < kBodies; ++i) AddBox(BodyBlock(i))->Add<RigidBody>();
        for (int i = 0; i < kAgents; ++i) {
            const Ref<SceneObject> walker = SceneObject::Create("Walker");
            walker->SetPosition(Crossing(i, 0));
            agents.push_back(walker->Add<NavAgent>());
        }
    }

    void Frame() {
        for (int i = 0; i < kAgents; ++i) {
            // Spreads the requests out, one agent a frame: agent 59 leaves in frame 1 and agent 0
            // in frame 60, then again from frame 501 with the next errand. LibraryTown must keep
            // the same test, or the two sides do different work.
            if ((frame + i) % kFramesPerErrand == kAgents) {
                agents[i]->SetDestination(Crossing(i, frame / kFramesPerErrand + 1));
            }
        }
        application.Step(Time::kPhysicsStep);
        ++frame;
    }

private:
    static Ref<SceneObject> AddBox(const Block& block) {
        const Ref<SceneObject> object = SceneObject::Create("Block");
        object->SetPosition(block.center);
        object->Add<BoxCollider>()->SetSize(block.size);
        return object;
    }

    // Declared first, so that it exists before the constructor adds objects and outlives the
    // references in `agents`.
    Application application{{.resourceFolder = ProjectFolder() / "Resources"}};
    std::vector<Ref<NavAgent>> agents;
    int frame = 0;
};

// The same town in Bullet and Detour alone, on the engine's baked mesh.
class LibraryTown {
public:
    explicit LibraryTown(NavSurface& surface) {
        // Bullet otherwise recomputes the bounds of every object in each step, the 2000 still
        // blocks included.
        world.setForceUpdateAllAabbs(false);
        for (int i = 0; i < kScenery; ++i) AddBox(SceneryBlock(i), 0);
        for (int i = 0; i < kBodies; ++i) AddBox(BodyBlock(i), 1);

        // Detour asks for a mesh that is not const, though the query gives a const one. The mesh
        // is shared, not copied, so the surface must outlive this town.
        crowd.init(kAgents, navgrid::kWalkerRadius, const_cast<dtNavMesh*>(surface.Query()->getAttachedNavMesh()));
        const dtCrowdAgentParams walker{.radius = navgrid::kWalkerRadius,
                                        .height = navgrid::kWalkerHeight,
                                        .maxAcceleration = 12,
                                        .maxSpeed = 3.5f,
                                        .collisionQueryRange = 3,
                                        .pathOptimizationRange = 20,
                                        .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS};
        for (int i = 0; i < kAgents; ++i) {
            const Vec3 start = Crossing(i, 0);
            // Detour gives out the first free slot, so the agent added in turn i has index i,
            // which Frame relies on.
            crowd.addAgent(&start.x, &walker);
        }
    }

    void Frame() {
        for (int i = 0; i < kAgents; ++i) {
            if ((frame + i) % kFramesPerErrand == kAgents) Send(i, Crossing(i, frame / kFramesPerErrand + 1));
        }
        // With 0 substeps Bullet takes one step of exactly this length, without accumulating or
        // interpolating time.
        world.stepSimulation(Time::kPhysicsStep, 0);
        crowd.update(Time::kPhysicsStep, nullptr);
        ++frame;
    }

private:
    void AddBox(const Block& block, float mass) {
        // Bullet's box takes half extents.
        btBoxShape& shape = shapes.emplace_back(ToBullet(block.size / 2.0f));
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        // Must come before the body is added, when its bounds are computed: a body of mass 0 is
        // still, and its bounds are not refreshed later.
        body.setWorldTransform(ToBullet(block.center, kNoRotation));
        world.addRigidBody(&body);
    }

    void Send(int agent, Vec3 point) {
        NavSpot spot;
        crowd.getNavMeshQuery()->findNearestPoly(&point.x, crowd.getQueryHalfExtents(), crowd.getFilter(0),
                                                 &spot.polygon, &spot.position.x);
        crowd.requestMoveTarget(agent, spot.polygon, &spot.position.x);
    }

    // The world keeps pointers to the bodies and they to their shapes, so these are deques, whose
    // elements stay put as more are added. Declared before `world`, they are also destroyed after
    // it.
    std::deque<btBoxShape> shapes;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    dtCrowd crowd;
    int frame = 0;
};

void PhysicsAndNavigationFrame(benchmark::State& state) {
    EngineTown engine;
    state.counters["bake_ms"] = Milliseconds(Navigation::Bake);
    LibraryTown libraries(World<NavigationSystem>().area.surface);
    // Stepping both together keeps their frame counts equal. By frame 150 every agent has been
    // sent on its first errand.
    for (int i = 0; i < kFramesToSettle; ++i) {
        engine.Frame();
        libraries.Frame();
    }

    double engineTime = 0, libraryTime = 0;
    for (auto _ : state) {
        engineTime += Milliseconds([&] { engine.Frame(); });
        libraryTime += Milliseconds([&] { libraries.Frame(); });
    }
    state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
    state.counters["libraries_ms"] = {libraryTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engineTime / libraryTime;
    if (engineTime > 1.5 * libraryTime) state.SkipWithError("a frame costs over 1.5 times that of the libraries alone");
}
BENCHMARK(PhysicsAndNavigationFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The cost of each frame while tables are put down one after another.
std::vector<double> TimeFurnishing() {
    constexpr int kTables = 60, kFramesToCatchUp = 20;
    EngineTown town;
    for (int i = 0; i < kFramesToSettle; ++i) town.Frame();
    std::vector<double> frames;
    for (int placed = 0; placed < kTables; ++placed) {
        const Ref<SceneObject> table = SceneObject::Create("Table");
        table->SetPosition(Crossing(placed, 0) + kRight * 2.0f);
        table->Add<NavObstacle>();
        // Only the frame is timed, not the creation of the table, so the figures show what the
        // obstacle costs in the frames after it. The result has 60 x 20 = 1200 entries, in the
        // same order in each run.
        for (int i = 0; i < kFramesToCatchUp; ++i) frames.push_back(Milliseconds([&] { town.Frame(); }));
    }
    return frames;
}

// Every run does the same work, so a frame's best time is its cost without the machine's hiccups.
void PlacingAnObstacle(benchmark::State& state) {
    std::vector<double> best;
    for (auto _ : state) {
        const std::vector<double> frames = TimeFurnishing();
        if (best.empty()) best = frames;
        // A frame that took 5.0, 2.1 and 2.3 ms counts as 2.1; one that is slow in every run stays
        // slow and sets the worst.
        std::ranges::transform(best, frames, best.begin(), std::ranges::min);
    }
    const double worst = std::ranges::max(best);
    state.counters["worst_frame_ms"] = worst;
    if (worst > 4) state.SkipWithError(fmt::format("a frame took {:.1f} ms, over the 4 ms allowed", worst).c_str());
}
// The time reported here includes building and settling a town, so `worst_frame_ms` is the figure
// to watch.
BENCHMARK(PlacingAnObstacle)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pundo
