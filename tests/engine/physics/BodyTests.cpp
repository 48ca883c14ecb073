/*
 * Drops, throws, pushes and joins rigid bodies and checks the outcome against figures from simple
 * mechanics. Scenes are built from text, then velocities or pushes are set, and these take effect
 * only when the test steps the simulation. The figures rest on a step of 0.02 s and on gravity of
 * about 9.81. The last tests steer an upright capsule by correcting its velocity before each step,
 * and look at the bounds of its track to find bumps and jitter.
 */
#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

// The top is at y = 0, so a resting box has its centre at half its height.
constexpr char kFloor[] = "{name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [120, 1, 120]}}";

using Bodies = AppTest;

TEST_F(Bodies, PushesWaitForTheNextStep) {
    // Speeds that a push of 10 gives a mass of 2 in a step of 0.02 s: 10 / 2 * 0.02 = 0.1 for a
    // force, 10 * 0.02 = 0.2 for an acceleration, 10 / 2 = 5 for an impulse, and 10 itself for a
    // velocity change.
    const std::pair<Push, float> speeds[] = {
        {Push::Force, 0.1f}, {Push::Acceleration, 0.2f}, {Push::Impulse, 5}, {Push::VelocityChange, 10}};
    const auto body = Build<RigidBody>("{SphereCollider: {}, RigidBody: {mass: 2, gravity: false}}");
    for (const auto& [kind, speed] : speeds) {
        body->SetVelocity({0, 0, 0});
        body->AddForce({10, 0, 0}, kind);
        EXPECT_EQ(body->Velocity().x, 0);
        // The second step shows that a push is used up by the first: a force that stayed on would
        // give 0.2, not 0.1.
        Step(2);
        EXPECT_NEAR(body->Velocity().x, speed, 0.001f);
    }

    body->SetDrag(1, 0);
    // The body still moves at 10 from the last push, and a second of drag 1 leaves 10 / e = 3.7.
    // The impulse of 1 acts 0.5 to the right, a turning push of -0.5 about y; over the sphere's
    // inertia, 0.4 * 2 * 0.5² = 0.2, that makes -2.5, which stays because the angular drag is 0.
    body->AddForceAt(kForward, body->Position() + kRight * 0.5f, Push::Impulse);
    StepSeconds(1);
    EXPECT_NEAR(body->Velocity().x, 3.7f, 0.1f);
    EXPECT_NEAR(body->AngularVelocity().y, -2.5f, 0.01f);
}

TEST_F(Bodies, ASleepingBodyHangsUntilPushedAndCanBeTeleported) {
    const auto body = Build<RigidBody>("{at: [0, 9, 0], CapsuleCollider: {}, RigidBody: {freeze: Rotation}}");
    Step(5);
    body->Sleep();
    const Vec3 asleepAt = body->Position();
    // Gravity does not act on a sleeping body, so it must hang in the air at exactly the same
    // place.
    Step(5);
    EXPECT_EQ(body->Position(), asleepAt);

    // MovePosition takes effect with the next step, while setting the object's pose below is a
    // teleport that must also wake the body: it has to have fallen below 9 afterwards. The frozen
    // rotation holds off the simulation's turns, not those set by hand.
    body->MovePosition({4, 9, 0});
    EXPECT_EQ(body->Position(), asleepAt);
    Step();
    EXPECT_EQ(body->Position().x, 4);
    body->Object()->SetPose({7, 9, 0}, FromEuler(0, 90, 0));
    Step(5);
    EXPECT_EQ(body->Position().x, 7);
    EXPECT_LT(body->Position().y, 9);
    EXPECT_NEAR(body->Object()->Euler().y, 90, 0.01f);
}

TEST_F(Bodies, SmallThingsThrownHardDoNotPassAThinWall) {
    Build(kFloor);
    // At 20 m/s a body travels 0.4 m in a step, ten times the wall's thickness, so checking only
    // the end positions of a step could miss the wall altogether.
    Build("{name: Wall, at: [0, 5, 4], BoxCollider: {size: [100, 10, 0.04]}}");
    std::vector<Ref<RigidBody>> thrown;
    for (const char* shape :
         {"SphereCollider: {radius: 0.03}", "BoxCollider: {size: 0.08}", "BoxCollider: {size: [0.3, 0.02, 0.2]}",
          "CapsuleCollider: {radius: 0.03, height: 0.3}"}) {
        for (int i = 0; i < 20; ++i) {
            // The 80 bodies stand 1 m apart from x = -40 to 39 and so keep clear of each other.
            // The cast is needed because an unsigned 0 - 40 would wrap round. Shifting z by 0.037
            // makes each body meet the wall at a different point within its step.
            thrown.push_back(
                Build<RigidBody>(fmt::format("{{at: [{}, 1.5, {}], rotate: [{}, {}, 0], {}, RigidBody: {{}}}}",
                                             static_cast<int>(thrown.size()) - 40, i * 0.037f, i * 31, i * 17, shape)));
            // The downward speed grows to 13.3 m/s, so the later throws of each shape strike the
            // floor before they get to the wall.
            thrown.back()->AddForce({0, -i * 0.7f, 20}, Push::VelocityChange);
        }
    }
    StepSeconds(2);
    for (const Ref<RigidBody>& body : thrown) {
        EXPECT_LT(body->Position().z, 4) << IndexOf(thrown, body);
        EXPECT_GT(body->Position().y, 0) << IndexOf(thrown, body);
    }
}

TEST_F(Bodies, MaterialsDecideBounceAndGrip) {
    Build(kFloor);
    Build(R"(
- {name: Ball, at: [0, 2.1, 0], SphereCollider: {radius: 0.1, material: Bouncy}, RigidBody: {}}
- {name: Soap, at: [2, 0.5, 0], BoxCollider: {material: Slippery}, RigidBody: {}}
- {name: Brick, at: [4, 0.5, 0], BoxCollider: {}, RigidBody: {}}
)");
    for (const char* name : {"Soap", "Brick"}) Find<RigidBody>(name)->SetVelocity({0, 0, 3});
    StepSeconds(1.1f);
    // A fall of 2 m takes 0.64 s, so at 1.1 s the ball is close to the top of its first bounce,
    // back at about half the height it fell.
    EXPECT_NEAR(Find("Ball")->Position().y, 1.08f, 0.15f);
    EXPECT_NEAR(Find<RigidBody>("Soap")->Velocity().z, 3, 0.01f);
    // Sliding from 3 m/s to a stop in 0.76 m means a friction of 9 / (2 * 9.81 * 0.76) = 0.6.
    EXPECT_NEAR(Find("Brick")->Position().z, 0.76f, 0.1f);

    Find<RigidBody>("Ball")->AddForce({-3, 0, 0}, Push::VelocityChange);
    // A ball on a flat floor has no edge to stop it, so its rolling must die down by itself or it
    // would never sleep.
    EXPECT_TRUE(WaitUntil([&] { return Find<RigidBody>("Ball")->IsSleeping(); }, 15));
    EXPECT_LT(Find("Ball")->Position().x, -3);
}

TEST_F(Bodies, MovingGroundCarriesAndARemovedSupportDrops) {
    Build(kFloor);
    const auto tray = Build<RigidBody>(R"(
- {name: Tray, at: [0, 1, 0], BoxCollider: {size: [2, 0.2, 2]}, RigidBody: {kinematic: true}}
- {name: Cup, at: [0, 1.2, 0], BoxCollider: {size: 0.2}, RigidBody: {}}
)");
    const auto cupRests = [this] { return Find<RigidBody>("Cup")->IsSleeping(); };
    ASSERT_TRUE(WaitUntil(cupRests, 5)) << "the cup settles on the tray";
    for (int i = 0; i < 100; ++i) {
        // The tray is moved through its object and is given no velocity. Its speed has to be
        // derived from the movement, 0.02 m in 0.02 s = 1 m/s, or friction would have nothing to
        // carry the cup along with.
        tray->Object()->SetPosition(tray->Position() + kRight * 0.02f);
        Step();
    }
    EXPECT_NEAR(tray->Velocity().x, 1, 0.01f);
    EXPECT_NEAR(Find("Cup")->Position().x, 2, 0.15f);
    ASSERT_TRUE(WaitUntil(cupRests, 5)) << "and again once the tray stands";
    EXPECT_EQ(tray->Velocity().x, 0);

    // The cup is asleep at this point, so taking the tray away must wake it, or it would hang in
    // the air. It then comes to rest at half its size, 0.1.
    Destroy(tray->Object());
    StepSeconds(1);
    EXPECT_NEAR(Find("Cup")->Position().y, 0.1f, 0.01f);
}

TEST_F(Bodies, ThingsComeToRestOnMeshes) {
    // Given triangles, the floor is an open surface; their index order makes the cross product of
    // the edges point up. The wedge has points only, and its origin lies in its base, so it rests
    // at y = 0.
    Build(R"(
- {MeshCollider: {points: [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]], triangles: [0, 2, 1, 0, 3, 2]}}
- name: Wedge
  at: [1, 1, -2]
  MeshCollider: {points: [[0, 0, 0], [1, 0, 0], [0, 0, 1], [1, 0, 1], [0.5, 0.4, 0.5]]}
  RigidBody: {}
)");
    EXPECT_TRUE(WaitUntil([this] { return Find<RigidBody>("Wedge")->IsSleeping(); }, 6));
    EXPECT_NEAR(Find("Wedge")->Position().y, 0, 0.02f);
}

TEST_F(Bodies, ACompoundBodyComesToRest) {
    Build(kFloor);
    // Two colliders on one object form a single body. The round end can rock and roll against the
    // straight handle, which makes it hard to bring to rest.
    const auto ladle = Build<RigidBody>(R"({at: [0, 1, 0], rotate: [20, 0, 30], RigidBody: {},
        BoxCollider: {size: [0.05, 0.05, 0.6]}, SphereCollider: {radius: 0.08, center: [0, 0, 0.3]}})");
    EXPECT_TRUE(WaitUntil([&] { return ladle->IsSleeping(); }));
}

TEST_F(Bodies, ARagdollFallsInOnePiece) {
    Build(kFloor);
    const auto trunk = Build<RigidBody>(R"(
name: Trunk
at: [0, 1.2, 0]
layer: Ragdoll
BoxCollider: {size: [0.4, 0.6, 0.2]}
RigidBody: {mass: 20, kinematic: true}
children:
  - for: [-0.1, 0.1]
    name: Thigh$i
    at: [$it, -0.3, 0]
    CapsuleCollider: {radius: 0.08, height: 0.45, center: [0, -0.22, 0]}
    RigidBody: {mass: 6, kinematic: true}
    Joint: {}
    children:
      - name: Shin$i
        at: [0, -0.45, 0]
        CapsuleCollider: {radius: 0.07, height: 0.45, center: [0, -0.22, 0]}
        RigidBody: {mass: 4, kinematic: true}
        Joint: {}
)");
    Step(2);
    // All limbs are released between the same two steps, so none falls while still tied to a
    // kinematic neighbour.
    for (const auto& limb : trunk->Object()->GetAllInChildren<RigidBody>()) limb->SetKinematic(false);
    // The trunk alone would reach 100 / 20 = 5 m/s, but the joints share the push among 40 kg,
    // which leaves about 2.5.
    trunk->AddForce({0, 0, 100}, Push::Impulse);
    StepSeconds(3);
    EXPECT_NEAR(trunk->Position().y, 0.15f, 0.1f);
    EXPECT_GT(trunk->Position().z, 1);
    // A shin's local position is measured from its thigh, so any drift from the starting offset is
    // a joint pulled apart.
    EXPECT_LT(Distance(Find("Shin0")->LocalPosition(), {0, -0.45f, 0}), 0.03f);
    EXPECT_LT(Angle(Find("Shin0")->Up(), Find("Thigh0")->Up()), 55);
    Destroy(trunk->Object());
    Step(2);
}

TEST_F(Bodies, APileFallsTheSameWayInEveryRun) {
    // Each run starts the application afresh, so nothing carries over and the order in which the
    // two calls are evaluated does not matter. The 54 positions are compared exactly, without a
    // tolerance.
    const auto run = [this] {
        Restart();
        Build(kFloor);
        const Ref<SceneObject> pile = Build(R"(
children:
  - {grid: [3, 6, 3], at: [0, 1, 0], step: [0.4, 0.6, 0.4], rotate: [$(i * 23), $(i * 41), 0],
     BoxCollider: {size: 0.3}, RigidBody: {}}
)");
        StepSeconds(3);
        std::vector<Vec3> positions;
        for (const Ref<SceneObject>& box : pile->Children()) positions.push_back(box->Position());
        return positions;
    };
    EXPECT_EQ(run(), run());
}

// A capsule that is steered as a first-person walker is: its velocity is set in every step.
class UprightCapsule : public AppTest {
protected:
    void Place(Vec3 feet) {
        // The capsule's centre is half its height above the origin, so the body's position is that
        // of its feet. The slippery material keeps friction from working against the steering.
        body = Build<RigidBody>(fmt::format(R"({{at: [{}, {}, {}], layer: Player, RigidBody: {{freeze: Rotation}},
            CapsuleCollider: {{radius: 0.35, height: 1.8, center: [0, 0.9, 0], material: Slippery}}}})",
                                            feet.x, feet.y, feet.z));
    }

    // Gives the bounds of where it went.
    Bounds Drive(Vec3 velocity, int steps) {
        Bounds track{body->Position(), body->Position()};
        for (int i = 0; i < steps; ++i) {
            // Only the missing part of the velocity is added: a body at full speed gets no push,
            // while one held by a wall is pressed against it anew in every step.
            body->AddForce(Flat(velocity - body->Velocity()), Push::VelocityChange);
            Step();
            track.Include(body->Position());
        }
        return track;
    }

    Ref<RigidBody> body;
};

TEST_F(UprightCapsule, GlidesOverTheSeamsOfAFloorAndAlongThoseOfAWall) {
    Build(R"(
- {grid: [3, 1, 40], at: [49, -0.5, 0], step: [1, 0, 1], BoxCollider: {}}
- {for: 40, at: [51.5, 1, 0], step: [0, 0, 1], BoxCollider: {size: [1, 2, 1]}}
)");
    // The wall's face is at x = 51 and the radius is 0.35, so the capsule touches the wall from
    // the start. The drive's sideways 2 m/s presses it on while 250 steps at 7 m/s take it 35 m,
    // across a seam in every metre.
    Place({50.65f, 0, 0});
    const Bounds track = Drive({2, 0, 7}, 250);
    EXPECT_NEAR(body->Position().z, 35, 0.02f);
    EXPECT_LT(track.Size().y, 0.002f);
    EXPECT_LT(track.Size().x, 0.002f);
}

TEST_F(UprightCapsule, StopsDeadInACornerAndLeavesItFreely) {
    Build(kFloor);
    Build(R"(
- {at: [3.5, 1, 0], BoxCollider: {size: [1, 2, 20]}}
- {at: [0, 1, 4.5], BoxCollider: {size: [20, 2, 1]}}
)");
    Place({0, 0, 0});
    const Bounds approach = Drive({6, 0, 6}, 60);
    // The inner faces are at x = 3 and z = 4, less the radius of 0.35. The track's maximum would
    // also show a brief push into the wall, which the final position could hide.
    EXPECT_NEAR(approach.max.x, 2.65f, 0.003f);
    EXPECT_NEAR(approach.max.z, 3.65f, 0.003f);
    // Pressed into the corner for another second, the capsule must not jitter; then 25 steps at 4
    // m/s must give the full 2 m, so the walls do not hold it back.
    EXPECT_LT(Length(Drive({6, 0, 6}, 50).Size()), 0.001f);
    EXPECT_NEAR(Drive({-4, 0, 0}, 25).Size().x, 2, 0.01f);
}

TEST_F(UprightCapsule, RidesUpAKerbAndARamp) {
    Build(kFloor);
    // The kerb is 0.15 high from z = 2, the ramp climbs 2 m between z = 4 and 8, and a block with
    // its top at 2 m carries on from there. Unhindered, 220 steps at 3 m/s would make 13.2 m, so
    // little may be lost on the way.
    Build(R"(
- {at: [0, 0.075, 12], BoxCollider: {size: [4, 0.15, 20]}}
- {at: [0, 0, 4], MeshCollider: {points: [[-2, 0, 0], [2, 0, 0], [-2, 0, 4], [2, 0, 4], [-2, 2, 4], [2, 2, 4]]}}
- {at: [0, 1, 13], BoxCollider: {size: [4, 2, 10]}}
)");
    Place({0, 0, 0});
    Drive({0, 0, 3}, 220);
    EXPECT_GT(body->Position().z, 11);
    EXPECT_NEAR(body->Position().y, 2, 0.01f);
}

}  // namespace
}  // namespace pundo
