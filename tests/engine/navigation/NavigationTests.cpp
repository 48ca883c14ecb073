/*
 * Runs agents over a flat ground, 30 m square, and checks where they end up, how they move on the
 * way and what the path queries answer. A shared fixture lays the ground, spawns agents with speed
 * 2 and can add a wall with one doorway. Each test then sets destinations, lets time pass and
 * compares positions with numbers worked out from the sizes in its scene text. Expected points lie
 * about 0.3 to 0.4 m off walls and edges, because an agent's centre keeps that margin.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

class Navigating : public AppTest {
protected:
    // The box is 1 m thick and centred at y = -0.5, so its top is at y = 0 and it ends at 15 m on
    // each side. Heights and edges expected in the tests count on this.
    Navigating() { Build("{name: Ground, at: [0, -0.5, 0], BoxCollider: {size: [30, 1, 30]}}"); }

    Ref<NavAgent> AgentAt(Vec3 position) {
        // Doubled braces come out of fmt::format as single ones; the three single pairs take the
        // coordinates.
        return Build<NavAgent>(
            fmt::format("{{at: [{}, {}, {}], NavAgent: {{speed: 2}}}}", position.x, position.y, position.z));
    }

    // Sets the destination once and then only watches, so the agent has to finish the way without
    // being told again. The distance is taken to the point asked for, so a point the agent cannot
    // stand on would fail here.
    bool Reaches(Ref<NavAgent> agent, Vec3 point, float within = 0.05f) {
        agent->SetDestination(point);
        return WaitUntil([&] { return Distance(agent->Position(), point) < within; }, 30);
    }

    // A wall across the ground at z = 0, with a doorway 1.1 m wide at x = 0.
    void BuildWall() {
        // Each half is 15 m long and centred 8.05 m out, so it runs from 0.55 to 15.55. The inner
        // ends leave the doorway and the outer ends overhang the ground's edge at 15, which leaves
        // no way round.
        Build("- {for: [-8.05, 8.05], name: Wall$i, at: [$it, 1.5, 0], BoxCollider: {size: [15, 3, 0.2]}}");
    }
};

TEST_F(Navigating, ThirtyAgentsPassOneDoorAndReachTheirChairs) {
    BuildWall();
    const Ref<SceneObject> room = Build(R"(
children:
  - grid: [5, 1, 3]
    at: [-6, 0, 3]
    step: [3, 0, 3]
    NavObstacle: {size: [0.9, 0.8, 0.9], center: [0, 0.4, 0]}
    children:
      - {for: [-0.8, 0.8], at: [$it, 0, 0], BoxCollider: {size: 0.5, center: [0, 0.25, 0]},
         NavObstacle: {size: 0.5, center: [0, 0.25, 0]}}
)");
    std::vector<std::pair<Ref<NavAgent>, Vec3>> guests;
    // Tables carry only a NavObstacle, so a search for colliders finds just the chairs: 5 x 3
    // tables with two chairs each make 30.
    for (const Ref<Collider>& chair : room->GetAllInChildren<Collider>()) {
        const int i = static_cast<int>(guests.size());
        // Integer division fills rows of six behind the wall: i = 13 stands at x = 1 - 2.5 = -1.5
        // and z = -3 - 2 = -5.
        guests.emplace_back(AgentAt({i % 6 - 2.5f, 0, -3 - i / 6}), chair->Position());
        // 7 and 99 share no factor, so the thirty priorities all differ and no two agents tie; i =
        // 15 gets 105 % 99 = 6.
        guests.back().first->avoidancePriority = i * 7 % 99;
    }
    ASSERT_EQ(guests.size(), 30u);

    EXPECT_TRUE(WaitUntil(
        [&] {
            // The same destination is set again on every poll, so repeating an order must not cost
            // an agent its progress.
            for (const auto& [agent, chair] : guests) agent->SetDestination(chair);
            return std::ranges::all_of(guests,
                                       [](const auto& guest) { return guest.first->RemainingDistance() < 0.01f; });
        },
        25));
    for (const auto& [agent, chair] : guests) {
        // Chairs are obstacles themselves, so a guest stops beside its chair: near enough to
        // belong to it, but never inside its 0.25 m half width.
        EXPECT_LT(Distance(agent->Position(), chair), 0.8f);
        EXPECT_GT(Distance(agent->Position(), chair), 0.35f);
    }
}

TEST_F(Navigating, ATableDroppedOnThePathIsWalkedRound) {
    const auto agent = AgentAt({0, 0, -6});
    agent->SetDestination({0, 0, 6});
    StepSeconds(1);
    // The agent has covered at most 2 m by now and is still well short of the origin, where the
    // table lands across its straight path. No new destination is given, so it must find the
    // detour itself.
    const auto table = Build<NavObstacle>("{rotate: 20, NavObstacle: {size: [3, 1, 1]}}");
    EXPECT_TRUE(WaitUntil([&] {
        // In the table's own frame the turned box is upright again, so its half sizes of 1.5 and
        // 0.5 can be compared directly. This is checked on every poll, not just at the end.
        const Vec3 local = glm::abs(table->Object()->PointToLocal(agent->Position()));
        EXPECT_TRUE(local.x > 1.5f || local.z > 0.5f);
        return Distance(agent->Position(), {0, 0, 6}) < 0.05f;
    }));

    // Moving the obstacle must close the old gap and open a new one: the path through the origin
    // is a straight 12 m again, and nothing walkable remains within 0.5 m of the table's new
    // centre.
    table->Object()->SetPosition({8, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(Navigation::FindPath({0, 0, -6}, {0, 0, 6}).Length(), 12, 0.3f);
    EXPECT_FALSE(Navigation::NearestPoint({8, 0, 0}, 0.5f));
}

TEST_F(Navigating, AWalkerWaitsAtAWallAndGoesOnWhenItIsRemoved) {
    BuildWall();
    // At 1.2 m the boards are wider than the 1.1 m doorway, so the two sides of the ground are cut
    // off from each other.
    const Ref<SceneObject> boards = Build("{at: [0, 1.5, 0], BoxCollider: {size: [1.2, 3, 0.2]}}");
    const auto agent = AgentAt({4, 0, -4});
    agent->SetDestination({4, 0, 4});
    StepSeconds(4);
    // With no way through, the agent goes to the closest point on its own side, which is straight
    // ahead at the wall, and the path is marked as incomplete.
    EXPECT_LT(Distance(agent->Position(), {4, 0, -0.45f}), 0.2f);
    EXPECT_FALSE(Navigation::FindPath({4, 0, -4}, {4, 0, 4}).complete);

    // The destination still stands, so opening the doorway is enough to set the agent going again.
    boards->SetActive(false);
    EXPECT_TRUE(WaitUntil([&] { return Distance(agent->Position(), {4, 0, 4}) < 0.05f; }));
    const NavPath path = Navigation::FindPath({4, 0, -4}, {4, 0, 4});
    EXPECT_TRUE(path.complete);
    // Two legs through the middle of the doorway are sqrt(4² + 4²) = 5.66 m each, 11.3 m together;
    // the tolerance leaves room for cutting the corner.
    EXPECT_NEAR(path.Length(), 11.3f, 0.6f);
}

TEST_F(Navigating, StairsLeadToASecondFloorAboveTheFirst) {
    // Step i is 0.2 + 0.2 i high and stands on the ground, so the last one, i = 14, tops out at 3
    // m and ends at z = -0.14. The upper floor begins there with its top at 3 m too, so there is
    // no gap to cross.
    Build(R"(
- {for: 15, at: [6, $(0.1 + i * 0.1), $(-4.2 + i * 0.28)], BoxCollider: {size: [1.4, $(0.2 + i * 0.2), 0.28]}}
- {at: [3, 2.9, 3.86], BoxCollider: {size: [10, 0.2, 8]}}
- {at: [-5, 0.075, -5], BoxCollider: {size: [4, 0.15, 4]}}
)");
    const auto agent = AgentAt({1, 0, 4});
    // The goal lies exactly above the start, so height must tell the two floors apart. The later
    // legs lead down the stairs, onto a low platform and back under the upper floor.
    EXPECT_TRUE(Reaches(agent, {1, 3, 4}));
    EXPECT_NEAR(agent->Position().y, 3, 0.001f);
    EXPECT_TRUE(Reaches(agent, {-5, 0.15f, -5}));
    EXPECT_TRUE(Reaches(agent, {1, 0, 4}));
}

TEST_F(Navigating, PointsOffTheSurfaceResolveToTheNearestReachableOne) {
    BuildWall();
    Build(R"(
- {name: House, at: [8, 3, 8], BoxCollider: {size: 6}}
- {name: Counter, at: [-8, 0.5, 8], BoxCollider: {size: [4, 1, 2]}}
- {name: Flowers, at: [0, 0.1, 8], BoxCollider: {size: [2, 0.2, 2], walkable: false}}
- {name: Bench, at: [5, 0.3, 0.5], NavObstacle: {size: [3, 0.6, 0.8]}}
)");
    const auto agent = AgentAt({0, 0, -3});
    // Each pair is the point asked for and the one expected. The house's near face is at z = 5,
    // hence 4.6; the counter's top has no way up, so its point goes to the ground in front. The
    // bench touches the wall's face at z = 0.1, so only its far side, 0.9 plus the margin, is
    // left.
    const std::pair<Vec3, Vec3> cases[] = {
        {{8, 0, 6}, {8, 0, 4.6f}},     {{-8, 1, 7.5f}, {-8, 0, 6.6f}}, {{0, 0.2f, 7.5f}, {0, 0, 6.6f}},
        {{5, 0, 0.35f}, {5, 0, 1.2f}}, {{90, 0, 3}, {14.7f, 0, 3}},
    };
    for (const auto& [asked, expected] : cases) {
        agent->SetDestination(asked);
        EXPECT_LT(Distance(agent->Destination(), expected), 0.25f) << asked.x;
    }
    // The middle of the house is 3 m from its walls, so a search of 2 m finds nothing, not even
    // the ground under the house.
    EXPECT_FALSE(Navigation::NearestPoint({8, 0, 8}, 2));
}

TEST_F(Navigating, AnAgentOwnsItsObjectOnlyWhileEnabled) {
    const auto agent = AgentAt({0, 0.3f, 0});
    agent->stoppingDistance = 1;
    agent->SetDestination({6, 0, 0});
    EXPECT_NEAR(agent->RemainingDistance(), 6, 0.1f);
    StepSeconds(1);
    EXPECT_NEAR(Length(agent->Velocity()), 2, 0.01f);
    EXPECT_NEAR(agent->Object()->Euler().y, 90, 3);

    // Moving the object by hand off the ground's edge must not strand the agent: one step puts it
    // back on the nearest surface point, and it keeps its destination.
    agent->Object()->SetPosition({6, 1, 17});
    Step();
    EXPECT_LT(Distance(agent->Position(), {6, 0, 14.7f}), 0.2f);
    EXPECT_TRUE(WaitUntil([&] { return Length(agent->Velocity()) == 0; }, 12)) << "it stops short";
    EXPECT_NEAR(agent->RemainingDistance(), 0.95f, 0.05f);

    // A warp sets the agent down on the surface, so the height of 0.5 is dropped, and it clears
    // the path.
    EXPECT_TRUE(agent->Warp({-5, 0.5f, 0}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LT(Distance(agent->Position(), {-5, 0, 0}), 0.01f);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    // Once disabled, the agent no longer pulls its object to the surface, so a point 2 m up in the
    // air holds exactly.
    agent->Object()->SetPosition({1, 2, 3});
    Step(5);
    EXPECT_EQ(agent->Position(), Vec3(1, 2, 3));
}

TEST_F(Navigating, AnAgentTurnsNoFasterThanItsAngularSpeed) {
    const auto turner = AgentAt({-3, 0, 0}), steady = AgentAt({3, 0, 0});
    turner->angularSpeed = 90;
    steady->angularSpeed = 0;
    turner->SetDestination({-3, 0, -8});
    steady->SetDestination({3, 0, -8});
    StepSeconds(1);
    // The goal is straight behind, a half turn away. One second at 90 degrees per second allows
    // 90, with 1 to spare; taking the absolute value accepts a turn to either side.
    const float turned = std::abs(DeltaAngle(0, turner->Object()->Euler().y));
    EXPECT_GT(turned, 60);
    EXPECT_LE(turned, 91);
    StepSeconds(2);
    EXPECT_NEAR(std::abs(DeltaAngle(0, turner->Object()->Euler().y)), 180, 1);
    EXPECT_EQ(steady->Object()->Rotation(), Quat(1, 0, 0, 0));
    EXPECT_LT(steady->Position().z, -1) << "it walks all the same";
}

TEST_F(Navigating, APathIsPendingUntilThereIsASurface) {
    const auto agent = AgentAt({300, 0, 0});
    agent->SetDestination({304, 0, 0});
    Step();
    EXPECT_TRUE(agent->IsPathPending());
    // An unknown distance reads as infinity and not 0, so a test such as "less than 0.01" cannot
    // mistake waiting for arrival.
    EXPECT_EQ(agent->RemainingDistance(), kInfinity);

    Build("{at: [300, -0.5, 0], BoxCollider: {size: [12, 1, 12]}, NavRegion: {size: 12}}");
    EXPECT_TRUE(WaitUntil([&] { return agent->RemainingDistance() < 0.01f; }));
    EXPECT_NEAR(agent->Position().x, 304, 0.01f);
}

TEST_F(Navigating, AgentsStepAsideByPriorityAndRoundUncarvedObstacles) {
    // They walk head on along x = 3 and swap places, so any shift in x is a swerve. The lord's
    // priority of 0 makes the servant give way more.
    const auto lord = AgentAt({3, 0, 1}), servant = AgentAt({3, 0, 6.5f});
    lord->avoidancePriority = 0;
    lord->SetDestination({3, 0, 6.5f});
    servant->SetDestination({3, 0, 1});
    float closest = kInfinity, lordSwerve = 0, servantSwerve = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        closest = std::min(closest, Distance(lord->Position(), servant->Position()));
        lordSwerve = std::max(lordSwerve, std::abs(lord->Position().x - 3));
        servantSwerve = std::max(servantSwerve, std::abs(servant->Position().x - 3));
    }
    EXPECT_GT(closest, 0.55f);
    EXPECT_GT(servantSwerve, 2 * lordSwerve);

    // Without carving, the mesh keeps no hole here and the path runs straight through the
    // obstacle, so the agent has to steer round it while walking.
    Build("{at: [3, 0.9, 4], NavObstacle: {radius: 0.4, size: 1.8, carve: false}}");
    servant->SetDestination({3, 0, 9});
    EXPECT_TRUE(WaitUntil([&] {
        EXPECT_GT(Distance(servant->Position(), {3, 0, 4}), 0.6f);
        return servant->RemainingDistance() < 0.01f;
    }));
}

TEST_F(Navigating, NobodyIsHeldUpInAClutteredYard) {
    BuildWall();
    // Odd crates go to positive z and even ones to negative z, so both sides of the wall are
    // cluttered. The offsets of 100 and 200 keep the 70 indices from meeting, so place and width
    // draw on different noise values.
    Build(R"(
- {for: 70, at: [$(noise(i) * 26 - 13), 0.5, $(if(i % 2; 1; -1) * (3 + noise(i + 100) * 11))], rotate: $(i * 45),
   BoxCollider: {size: [$(0.3 + noise(i + 200) * 2), 1, 0.6]}}
)");
    struct Errand {
        Ref<NavAgent> agent;
        float deadline = 0;
    };
    std::vector<Errand> errands;
    for (int i = 0; i < 30; ++i) errands.push_back({AgentAt({i - 15, 0, 1})});
    // Whole multiples of 1.8 m fall on the edges of the mesh's tiles too.
    const auto anywhere = [] { return Vec3(Random::Int(-8, 9), 0, Random::Int(-8, 9)) * 1.8f; };

    for (int frame = 0; frame < 3000; ++frame) {
        for (auto& [agent, deadline] : errands) {
            // A new agent must count as arrived, because its deadline of 0 is replaced only in
            // this branch, ahead of the check below.
            if (agent->RemainingDistance() < 0.05f) {
                agent->speed = Random::Real(1.2f, 6.0f);
                agent->SetDestination(anywhere());
                // The distance is read after the new destination is set, so it is the length of
                // the new path. The time allowed is 1.6 times the ideal plus 2 s: 12 m at 3 m/s
                // gives 2 + 6.4 = 8.4 s.
                deadline = Time::Now() + 2 + 1.6f * agent->RemainingDistance() / agent->speed;
            }
            ASSERT_LT(Time::Now(), deadline) << agent->Position().x << ", " << agent->Position().z;
        }
        Step();
    }
}

TEST_F(Navigating, AFastAgentStopsOnItsMarkAtAnyFrameRate) {
    BuildWall();
    const auto agent = AgentAt({6, 0, -6});
    agent->speed = 10;
    // At speed 10 a frame of 0.3 s covers 3 m, far more than the doorway's width or the tolerance
    // of 0.01, so the agent must follow corners and stop within a single frame.
    for (const float seconds : {0.008f, 0.033f, 0.3f}) {
        frameSeconds = seconds;
        EXPECT_TRUE(Reaches(agent, {5, 0, 2}, 0.01f));
        EXPECT_TRUE(Reaches(agent, {6, 0, -6}, 0.01f));
    }
}

}  // namespace
}  // namespace pundo
