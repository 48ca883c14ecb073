/*
 * Exercises the player's body in a physics world by feeding it device input, letting simulated
 * time pass and comparing positions, speeds, view angles and recorded events with measured
 * numbers. Start builds the body, a flat yard and any extra objects from YAML, and each fixture
 * test calls it before touching player or body. Keys and sticks are sent as changes of state, so a
 * key sent down stays down through later steps until its release is sent, and several tests depend
 * on that across phases. Tests that count events attach listeners or a HeardSounds after Start,
 * which keeps the first landing out of their counts.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/input/InputManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerActivator.h"
#include "game/player/controller/extras/AddForcePlatform.h"
#include "game/player/controller/extras/Ladder.h"
#include "game/player/controller/extras/Switcher.h"
#include "game/player/controller/footsteps/PlayerFootsteps.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/controller/view/SmoothLook.h"
#include "game/save/OfflineDataManager.h"
#include "support/HeardSounds.h"
#include "support/TestApp.h"
#include "support/driver/Driver.h"

namespace pundo {
namespace {

using testing::ElementsAre;

// In metres per second, 4 * 0.89 = 3.56. The slow walk is checked as 0.55 of it, about 1.96.
constexpr float kWalkingPace = 4 * 0.89f;  // by the keys

// The real body on a flat yard, at the origin and facing +z.
class Controller : public AppTest {
protected:
    // The overrides land inside the Body's own braces, so they must be a bare "Key: {...}"
    // fragment, while things is appended as further list entries at the left margin. With no
    // overrides the mapping ends in a comma, which YAML flow mappings allow. The yard is 1 m thick
    // and centred at -0.5, so its surface lies at y = 0 and Feet() reads as height above ground.
    void Start(const std::string& things = "", const std::string& overrides = "") {
        player =
            Build<Player>(fmt::format("- {{name: Body, template: Player/Body, at: [0, 0.9, 0], {}}}\n"
                                      "- {{name: Yard, at: [0, -0.5, 0], BoxCollider: {{size: [200, 1, 200]}}}}\n{}",
                                      overrides, things));
        body = player->controller;
        World<Input>().SetCursorLocked(true);
        // Past the first landing's rest, before which it may not jump, and the view's first rise to its height.
        StepSeconds(1.2f);
    }

    void Set(Control control, bool down) { World<Input>().Send(device::Button{control, down}); }
    // The stick isn't centred afterwards, so consecutive calls make one unbroken movement and a
    // tilt of {0, 0} has to be sent to end it.
    void Stick(Vec2 tilt, float seconds) {
        World<Input>().Send(device::Stick{GamepadStick::Left, tilt});
        StepSeconds(seconds);
    }
    float Pace() const { return Length(Flat(player->rigidbody->Velocity())); }
    // Takes the position as the middle of the capsule: a centre at 0.9 with the feet at 0
    // corresponds to a height of 1.8.
    float Feet() const { return player->Position().y - player->capsule->Height() / 2; }
    // On the ground and no longer moving.
    bool IsStanding() const {
        return body->grounded && !body->inWater && Length(player->rigidbody->Velocity()) < 0.01f;
    }
    // Steps until the body stands, after a fall, a push or a walk, and fails the test when it does not within the
    // seconds given.
    void AwaitStanding(float limitSeconds = 3) {
        int frames = 0;  // a teleport leaves the last frame's contact behind, so a frame or two proves nothing
        // Counts consecutive standing frames. One frame of movement or lost contact sets the count
        // back to 0, and five in a row are needed.
        EXPECT_TRUE(WaitUntil([&] { return (frames = IsStanding() ? frames + 1 : 0) >= 5; }, limitSeconds))
            << "the body still moves, at " << Pace() << " m/s with its feet at " << Feet();
    }
    Ref<SceneObject> Eyes() const { return player->playerCamera->Object(); }
    float ViewYaw() const { return Yaw(Eyes()->Forward()); }

    // The furthest that the body strays from where it is now, over a second.
    float Unrest() {
        // Keeps the largest distance rather than the last, so a body that jitters and returns to
        // its place is still noticed. Fifty frames make up the second at a 0.02 s step, so a
        // changed frameSeconds would change the time covered.
        const Vec3 start = player->Position();
        float furthest = 0;
        for (int frame = 0; frame < 50; ++frame, Step())
            furthest = std::max(furthest, Distance(player->Position(), start));
        return furthest;
    }

    // Both handles are empty until Start has run.
    Ref<Player> player;
    Ref<PlayerMovement> body;
    // Presses actions by their names, such as "Crouch", where Set and Stick send raw device
    // events.
    Driver driver{*this};
};

// The rounds repeat within one world so that anything left over from a sprint would show in the
// next walk or sprint.
TEST_F(Controller, WalksOnWAndSprintsWithShiftEveryTime) {
    Start();
    for (int round = 0; round < 3; ++round) {
        Set(Key::W, true);
        StepSeconds(0.6f);
        EXPECT_NEAR(Pace(), kWalkingPace, 0.1f);
        Set(Key::W, false);
        // Two frames with W up make the next W a new press, this time with Shift already down.
        Step(2);

        Set(Key::LeftShift, true);
        Set(Key::W, true);
        StepSeconds(1);
        EXPECT_NEAR(Pace(), 9, 0.11f);
        EXPECT_NEAR(player->playerCamera->fieldOfView, 70, 0.2f);
        Set(Key::W, false);
        Set(Key::LeftShift, false);
        StepSeconds(0.4f);
        EXPECT_LT(Pace(), 0.01f);
    }

    // One press leaves the slow walk on for the walk that follows.
    driver.Press("Slow");
    Set(Key::W, true);
    StepSeconds(0.6f);
    EXPECT_NEAR(Pace(), kWalkingPace * 0.55f, 0.1f);
    // W is still down here, so the flag has to stop a body that is being told to walk. It gets 0.1
    // s to halt and may then stray less than a millimetre.
    body->movementDisabled = true;
    StepSeconds(0.1f);
    EXPECT_LT(Unrest(), 0.001f);
}

// A full tilt of 0.2 s keeps the sprint going when the stick eases to 0.6, whereas after 0.6 s of
// full tilt the same easing ends it. Centring the stick also ends a latched sprint, which resets
// the state for the second half.
TEST_F(Controller, AShortPushLatchesTheSprintAndALongOneDoesNot) {
    Start("", "PlayerMovement: {sprintMode: Both}");
    Stick({0, 1}, 0.2f);
    Stick({0, 0.6f}, 0.2f);
    EXPECT_TRUE(body->sprintActive);
    Stick({0, 0}, 0.1f);
    EXPECT_FALSE(body->sprint);
    Stick({0, 1}, 0.6f);
    EXPECT_TRUE(body->sprintActive);
    Stick({0, 0.6f}, 0.1f);
    EXPECT_FALSE(body->sprint);
}

// W and LeftCtrl stay down to the end, so the second dash has to come from the held key once the
// rest is over.
TEST_F(Controller, ADashFadesEvenlyAndThenRests) {
    Start("", "PlayerMovement: {allowDash: true}");
    Set(Key::W, true);
    StepSeconds(0.3f);
    Set(Key::LeftCtrl, true);
    Step(4);
    float before = Pace();
    EXPECT_NEAR(before, 19, 0.5f);
    // The loop's last clause stores the pace after each step, so every frame is compared with the
    // one before it and not with the peak of about 19.
    for (; body->dashActive; before = Pace()) {
        Step();
        EXPECT_LE(Pace(), before + 0.01f);
    }
    // Waiting in vain uses up the full 1.1 s, and the next wait continues from there. Together
    // they place the end of the rest between 1.1 and 1.5 s after the dash.
    EXPECT_FALSE(WaitUntil([&] { return body->dashActive; }, 1.1f));
    EXPECT_TRUE(WaitUntil([&] { return body->dashActive; }, 0.4f));
}

TEST_F(Controller, JumpsLandsAndReportsDeepFalls) {
    Start();
    std::vector<int> falls;
    int landings = 0;
    body->OnFallDamage.Add(body, [&](int damage) { falls.push_back(damage); });
    body->OnLand.Add(body, [&] { ++landings; });

    // Space stays down for all 75 frames, 1.5 s, yet a single landing is expected: holding the key
    // must not start another jump.
    Set(Key::Space, true);
    float highest = 0;
    for (int frame = 0; frame < 75; ++frame, Step()) highest = std::max(highest, Feet());
    EXPECT_NEAR(highest, 0.72f, 0.06f);
    EXPECT_NEAR(Feet(), 0, 0.01f);
    EXPECT_EQ(landings, 1);
    Set(Key::Space, false);

    // Adding 0.9 to the height puts the feet, not the middle of the body, at 5 m and 6.3 m.
    for (const float height : {5.f, 6.3f}) {
        player->Teleport({0, height + 0.9f, 0});
        // Landings add up over the whole test, so the count is taken after the teleport and only a
        // later landing ends the wait.
        const int before = landings;
        EXPECT_TRUE(WaitUntil([&] { return landings > before; }, 2)) << "the fall from " << height << " m has no end";
        AwaitStanding();
        EXPECT_NEAR(Feet(), 0, 0.01f);
    }
    // The jump and both drops share this list, so exactly one of them may report damage, and it
    // must be 12.
    EXPECT_THAT(falls, ElementsAre(12));
}

// The beam is 1 m high around y = 1.8 and 2 m deep around z = 3, so its underside is at 1.3 and it
// covers z from 2 to 4. A standing body of 1.8 is stopped before it, while a crouched one fits
// below.
TEST_F(Controller, CrouchesUnderABeamAndStandsOnlyBeyondIt) {
    Start("- {name: Beam, at: [0, 1.8, 3], BoxCollider: {size: [4, 1, 2]}}");
    EXPECT_NEAR(Eyes()->Position().y, 1.65f, 0.01f);
    driver.Walk({0, 1}, 1);
    EXPECT_LT(player->Position().z, 2);

    driver.Press("Crouch");
    driver.Wait(0.6f);
    EXPECT_NEAR(Eyes()->Position().y, 0.975f, 0.03f);
    driver.Walk({0, 1}, 0.6f);
    // This press asks to stand up while the beam is overhead, and it has to leave the body
    // crouched.
    driver.Press("Crouch");
    EXPECT_TRUE(body->crouched);

    // No further Crouch press follows. The body has to rise without one after the sprinting walk
    // has taken it out from under the beam.
    driver.sprint = true;
    driver.Walk({0, 1}, 1.5f);
    driver.Wait(0.8f);
    EXPECT_FALSE(body->crouched);
    EXPECT_NEAR(Eyes()->Position().y, 1.65f, 0.02f);
}

// The name also becomes part of the test's name, so it must be unique and consist of letters,
// digits and underscores.
struct Obstacle {
    const char* name;
    const char* yaml;  // it begins 2 m ahead, and ends before z = 9
    float top;         // the height that the feet reach
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Obstacle's namespace.
// PrintToStringParamName relies on it; otherwise the struct would be printed as raw bytes, which
// make no valid test name.
void PrintTo(const Obstacle& obstacle, std::ostream* stream) {
    *stream << obstacle.name;
}

class Crossing : public Controller, public testing::WithParamInterface<Obstacle> {};

// Each obstacle is crossed four times, at a walk and a sprint, straight and at 20 degrees. Over 10
// m the slanted path drifts about 3.6 m sideways, which the 20 m wide obstacles cover. At 3.56 m/s
// it needs about 3 s of the 4.5 s allowed.
TEST_P(Crossing, GoesOverWithoutSticking) {
    Start(GetParam().yaml);
    for (const bool sprint : {false, true}) {
        for (const float yaw : {0.f, 20.f}) {
            SCOPED_TRACE(fmt::format("sprint {}, yaw {}", sprint, yaw));
            player->Teleport({0, 0.9f, 0}, FromEuler(0, yaw, 0));
            Set(Key::LeftShift, sprint);
            Set(Key::W, true);
            StepSeconds(0.2f);
            float highest = 0, leastAdvance = kInfinity;
            // Starting the comparison a step of kForward behind keeps the first check from seeing
            // no advance. If the condition is tested before time passes, the advance then reads as
            // 1 and not 0, which would fail the minimum below.
            Vec3 before = player->Position() - kForward;
            // The condition also does the measuring: each call compares the position with that of
            // the call before, so a single frame stuck against an edge lowers leastAdvance for
            // good.
            const auto crossed = [&] {
                highest = std::max(highest, Feet());
                leastAdvance = std::min(leastAdvance, player->Position().z - before.z);
                before = player->Position();
                return before.z > 10;
            };
            EXPECT_TRUE(WaitUntil(crossed, 4.5f)) << before.z;
            EXPECT_GT(leastAdvance, 0.001f);
            EXPECT_NEAR(highest, GetParam().top, sprint ? 0.2f : 0.1f);
            Set(Key::W, false);
            AwaitStanding();
            EXPECT_NEAR(Feet(), 0, 0.01f);
        }
    }
}

// Boxes centred at y = 0 show half their height, so 0.8 makes a step of 0.4. The stairs' six slabs
// rise by 0.2 to 1.2, and each is 0.62 shorter than the last, leaving treads of 0.31. The door
// jambs leave a gap from x = -0.2 to 0.9: the straight path passes 0.2 m from the left one, and
// the slanted path is at x = 0.73 on reaching them, 0.17 m from the right one.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, Crossing,
    testing::Values(
        Obstacle{"Kerb", "- {at: [0, 0, 4], BoxCollider: {size: [20, 0.3, 4]}}", 0.15f},
        Obstacle{"HighStep", "- {at: [0, 0, 4], BoxCollider: {size: [20, 0.8, 4]}}", 0.4f},
        Obstacle{"Steps",
                 "- {for: 6, at: [0, 0.1, 5], step: [0, 0.2, 0], BoxCollider: {size: [20, 0.2, $(6 - i * 0.62)]}}",
                 1.2f},
        Obstacle{
            "Ramp",
            "- MeshCollider: {points: [{for: {x: [-9, 9]}, do: [[$x, 0, 2], [$x, 1.3, 4], [$x, 1.3, 6], [$x, 0, 8]]}]}",
            1.3f},
        Obstacle{"DoorJamb", "- {for: [-1.35, 2.05], at: [$it, 1, 2], BoxCollider: {size: [2.3, 2, 0.2]}}", 0}),
    testing::PrintToStringParamName());

// The objects stand 10 m apart in x so that each can be tried alone. The stool's top is at 0.45,
// just above the 0.4 step that the crossing test climbs, while the step here rises 0.35.
TEST_F(Controller, RestsAgainstWhatItCannotClimbAndTakesAStepFromAStandstill) {
    Start(R"(
- {name: Corner, for: [45, -45], at: [0, 1, 3], rotate: $it, BoxCollider: {size: [4, 2, 0.2]}}
- {name: Stool, at: [10, 0.225, 2], BoxCollider: {size: [2, 0.45, 0.4]}}
- {name: Cliff, at: [20, 0, 3], rotate: [-60, 0, 0], BoxCollider: {size: [4, 0.2, 8]}}
- {name: Step, at: [30, 0, 1.3], BoxCollider: {size: [2, 0.7, 2]}}
- {name: Slope, at: [40, 0, 0], rotate: [-32, 0, 0], BoxCollider: {size: [4, 0.2, 8]}})");
    // W stays down through all three teleports, so the body is pressing against each obstacle
    // while its rest is measured.
    Set(Key::W, true);
    for (const float x : {0.f, 10.f, 20.f}) {
        SCOPED_TRACE(x);
        player->Teleport({x, 0.9f, 0}, FromEuler(0, 3, 0));
        StepSeconds(1.5f);
        EXPECT_LT(Unrest(), 0.25f);
        EXPECT_NEAR(Feet(), 0, 0.01f);
    }
    Set(Key::W, false);
    AwaitStanding();

    // No key is down now, so any drift on the 32 degree slope would be sliding.
    player->Teleport({40, 1.8f, 1});
    AwaitStanding();
    EXPECT_LT(Unrest(), 0.005f) << "it stays where it came to rest on the slope";

    // The step's face is at z = 0.3, so the body starts right in front of it and has no run-up.
    // Waiting for it to stand first removes any speed left from the drop.
    player->Teleport({30, 0.9f, 0});
    AwaitStanding();
    driver.Walk({0, 1}, 0.4f);
    AwaitStanding();
    EXPECT_NEAR(Feet(), 0.35f, 0.01f);
}

// The bob is switched off first because it would add its own motion to the distances measured
// between frames.
TEST_F(Controller, TheViewMovesEvenlyAtAnyFrameRate) {
    OfflineDataManager::Instance()->headBob = false;
    Start();
    for (const float framesPerSecond : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(framesPerSecond);
        frameSeconds = 1 / framesPerSecond;
        Set(Key::W, true);
        StepSeconds(0.8f);
        // Each frame's distance is turned back into a speed, so one uneven frame fails even if the
        // average is right. At 30 frames per second a step should be about 0.119 m, at 144 about
        // 0.025 m.
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 before = Eyes()->Position();
            Step();
            EXPECT_NEAR(Distance(Eyes()->Position(), before) * framesPerSecond, kWalkingPace, 0.12f);
        }
        Set(Key::W, false);

        World<Input>().Send(device::Stick{GamepadStick::Right, {1, 0}});
        StepSeconds(0.3f);
        // At 30 frames per second the 70 frames turn the view by some 467 degrees, more than a
        // full circle, so the difference is taken with DeltaAngle and not by subtraction.
        for (int frame = 0; frame < 70; ++frame) {
            const float before = ViewYaw();
            Step();
            EXPECT_NEAR(DeltaAngle(before, ViewYaw()) * framesPerSecond, 200, 2);
        }
        // Without centring the stick, the walk at the next frame rate would be made while turning.
        World<Input>().Send(device::Stick{GamepadStick::Right, {}});
    }
}

TEST_F(Controller, TheLookStopsAtItsLimitsAndTurnsTheShortWay) {
    Start();
    const Ref<SmoothLook> look = player->smoothLook;
    // The 0.3 s let the smoothed view catch up with the mouse before it is read.
    const auto swipe = [&](Vec2 pixels) {
        World<Input>().Send(device::MouseMove{{}, pixels});
        StepSeconds(0.3f);
    };
    // Eighty pixels turn the body by 10 degrees, 0.125 degrees each. At that rate 2000 pixels
    // would be 250 degrees, so the vertical look has to stop at 89.
    swipe({80, 2000});
    EXPECT_EQ(look->rotationY, 89);
    EXPECT_NEAR(player->Object()->Euler().y, 10, 0.1f);
    look->verticalSensitivityMultiplier = -1;
    // The negative multiplier turns a swipe of the same sign the other way, and 712 * 0.125 = 89
    // brings the view back to level.
    swipe({0, 712});
    EXPECT_NEAR(Eyes()->Forward().y, 0, 0.01f);

    look->LookAt({9, 0, 0}, 0.1f, 0.2f);
    // The second call has to replace the first at once: the first target lies to the right, and
    // the yaw may not rise above its present 10. From 10 to -45 is 55 degrees by the short way,
    // against 305 by the long one.
    look->LookAt(Eyes()->Position() + Vec3(-1, 0, 1), 0.5f, 0);
    for (int frame = 0; frame < 40; ++frame, Step()) EXPECT_LT(ViewYaw(), 10.1f);
    EXPECT_NEAR(ViewYaw(), -45, 0.1f);

    // Only the yaw of 120 is kept for the view; the pitch of 40 and the roll of 30 are dropped.
    // The eyes must be at the new place after one step.
    player->Teleport({5, 0.9f, 5}, FromEuler(40, 120, 30));
    Step();
    EXPECT_LT(Angle(Eyes()->Rotation(), FromEuler(0, 120, 0)), 0.1f);
    EXPECT_LT(Distance(Eyes()->Position(), {5, 1.65f, 5}), 0.01f);
    // A pitch of 350 has to be understood as -10, not cut off at the upper limit of 89.
    look->SetRotation(350, 30);
    Step();
    EXPECT_LT(Angle(Eyes()->Rotation(), FromEuler(-10, 30, 0)), 0.1f);
}

TEST_F(Controller, TheHeadBobsWhileWalkingAndComesToRest) {
    Start();
    Set(Key::W, true);
    // The box starts as a single point and grows to hold each position of the eyes over 100
    // frames, so its height is the full swing of the bob.
    Bounds reach{Eyes()->Position(), Eyes()->Position()};
    for (int frame = 0; frame < 100; ++frame, Step()) reach.Include(Eyes()->Position());
    EXPECT_NEAR(reach.Size().y, 0.025f, 0.01f);
    Set(Key::W, false);
    StepSeconds(1.5f);
    EXPECT_LT(Distance(Eyes()->Position(), player->Position() + kUp * 0.75f), 0.002f);
    EXPECT_LT(Angle(Eyes()->Rotation(), kNoRotation), 0.1f);
}

// The wall's near face is at x = 0.5, the distance that a full lean moves the eyes. The lean to
// the right is therefore refused, while the one to the left reaches x = -0.5.
TEST_F(Controller, LeansOnlyWhereThereIsRoom) {
    Start("- {at: [0.6, 1, 0], BoxCollider: {size: [0.2, 2, 2]}}");
    driver.SetHeld("Lean Right", true);
    EXPECT_EQ(player->Leaning(), 0);
    driver.SetHeld("Lean Right", false);
    driver.SetHeld("Lean Left", true);
    StepSeconds(1);
    EXPECT_EQ(player->Leaning(), -1);
    EXPECT_NEAR(Eyes()->Position().x, -0.5f, 0.01f);
    EXPECT_LT(Eyes()->Up().x, -0.1f);
}

TEST_F(Controller, ControlIsCountedAndTheBodyComesBackFromBelowTheWorld) {
    Start();
    // Two holds and one release leave a hold in place, so the walk that follows must not move the
    // body.
    Player::SetControl(false, false);
    Player::SetControl(false, false);
    Player::SetControl(true, false);
    driver.Walk({0, 1}, 0.5f);
    EXPECT_NEAR(player->Position().z, 0, 0.001f);
    Player::SetControl(true, false);
    // This is one release more than there were holds. It must not be saved up, or it would cancel
    // the next loss of control, which is checked through Kill.
    Player::SetControl(true, false);
    player->Kill();
    EXPECT_FALSE(Player::CanControl());
    Player::SetControl(true, true);

    player->Get<PlayerActivator>()->Deactivate();
    driver.Walk({0, 1}, 0.5f);
    EXPECT_FALSE(Camera::Main());
    player->Get<PlayerActivator>()->Activate();

    // The yard reaches only 100 m from the origin, so there is no ground at x = 300 and the body
    // falls until it is brought back.
    player->Teleport({300, 0, 0});
    EXPECT_TRUE(WaitUntil(
        [&] {
            return Distance(player->Position(), {0, 0.9f, 0}) < 0.02f;
        },
        4))
        << "the body that fell off the world is not back at its start";

    // Eyes() goes through the player, so the handle is taken before the player is destroyed. It
    // has to turn empty as well, which shows that the camera's object goes with the body.
    const Ref<SceneObject> eyes = Eyes();
    Destroy(player->Object());
    Step(2);
    EXPECT_FALSE(eyes);
    EXPECT_FALSE(Player::Inited());
}

// The planks cover z from 10 to 30 and the yard has no registered texture. Five seconds at walking
// pace make about 17.8 m: ten on the yard, heard as stone, and the rest on wood.
TEST_F(Controller, StepsSoundByTheSurfaceUnlessMuted) {
    Start(R"(
- {SurfaceManager: {registeredTextures: [[1, planks]]}}
- {at: [0, 0, 20], BoxCollider: {size: [4, 0.02, 20]}, Model: [box 4 0.02 20 wood planks]})");
    HeardSounds heard;
    const auto count = [&](std::string_view family) {
        return std::ranges::count_if(heard.names, [&](const std::string& name) { return name.starts_with(family); });
    };
    driver.Walk({0, 1}, 5);
    EXPECT_NEAR(count("Step Stone"), 6, 1);
    EXPECT_NEAR(count("Step Wood"), 4, 1);

    heard.names.clear();
    driver.Hold("Jump", 1);
    EXPECT_EQ(count("Step Wood"), 1);
    player->footsteps->isMuteAllFootsteps = true;
    driver.Walk({0, 1}, 1);
    // The list still holds just the one sound from the jump, so the muted walk added nothing.
    EXPECT_EQ(heard.names.size(), 1u);
}

// The two volumes cover z from 6 to 12 and from 8 to 14, with the surface at y = 6. The body drops
// in at z = 7, where only the first one is, and later swims on into the part that only the second
// covers.
TEST_F(Controller, DivesHoldsItsBreathAndSurfacesBeforeItMayJump) {
    Start("- {for: [9, 11], at: [0, 3, $it], layer: Water, BoxCollider: {size: [8, 6, 6], trigger: true}}");
    std::vector<bool> wet;
    body->OnWater.Add(body, [&](bool inWater) { wet.push_back(inWater); });
    HeardSounds heard;
    player->Teleport({0, 9, 7});
    StepSeconds(2);
    EXPECT_GE(heard.Count("Splash"), 1);
    EXPECT_TRUE(body->belowWater);
    // With no key down the body sinks slowly and does not keep the speed of its fall.
    EXPECT_NEAR(player->rigidbody->Velocity().y, -0.1f, 0.01f);
    StepSeconds(9);
    EXPECT_TRUE(body->drowning);

    driver.SetHeld("Jump", true);
    StepSeconds(3);
    EXPECT_TRUE(body->swimming);
    EXPECT_FALSE(body->belowWater || body->drowning || body->canWaterJump);
    driver.SetHeld("Jump", false);
    // The water jump becomes available on letting go of Jump, so the hold that brought the body up
    // cannot also throw it out.
    EXPECT_TRUE(body->canWaterJump);
    driver.Walk({0, 1}, 2.5f);
    EXPECT_GT(player->Position().z, 12.3f);
    EXPECT_TRUE(body->swimming && !body->belowWater);
    // Passing the end of the first volume at z = 12 while still inside the second must not be
    // reported as leaving the water, so there is no false in the list.
    EXPECT_THAT(wet, ElementsAre(true, true));

    // A teleport takes the body out without swimming through the edge, and gravity and the eyes'
    // height have to be restored all the same.
    player->Teleport({20, 0.9f, 0});
    StepSeconds(1);
    EXPECT_FALSE(body->inWater);
    EXPECT_TRUE(player->rigidbody->UsesGravity());
    EXPECT_NEAR(Eyes()->Position().y, 1.65f, 0.02f);
}

TEST_F(Controller, TheGrabbingPressDoesNotAlsoLetGoOfTheLadder) {
    Start(
        "- {name: Tower, at: [0, 2, 3], BoxCollider: {size: 4}}\n- {template: Player/Ladder, height: 4, at: [0, 0, 1]}",
        "PlayerMovement: {climbOnInteract: true}");
    driver.Walk({0, 1}, 0.5f);
    // With climbOnInteract, walking against the ladder is not enough to take hold of it.
    EXPECT_FALSE(body->IsClimbing());
    // The key stays down well after the grab. If the hold also counted as letting go, the climb
    // that follows would go nowhere.
    driver.Hold("Interact", 0.6f);
    driver.Walk({0, 1}, 0.6f);
    EXPECT_NEAR(Scenes::Find<Ladder>()->PathPosition(player->Position() + kDown * 0.9f), 0.5f, 0.05f);
    // The new press lets go, and holding it for a second must not take hold again.
    driver.Hold("Interact", 1);
    EXPECT_FALSE(body->IsClimbing());
    EXPECT_NEAR(Feet(), 0, 0.01f);

    driver.Hold("Interact", 0.1f);
    ASSERT_TRUE(body->IsClimbing());
    player->Teleport({9, 0.9f, 0});
    driver.LookAt(Vec3(9, 1, -5));
    EXPECT_FALSE(body->IsClimbing());
}

// The player starts 1 m from the lift's centre with the feet at its top, 1.1, so both the lift's
// travel and its turning have to carry the body.
TEST_F(Controller, RidesPlatformsAndIsPushedByPads) {
    Start(R"(
- {name: Lift, at: [10, 1, 0], BoxCollider: {size: [4, 0.2, 4]}, MovingPlatform: {speed: 2, moveOffset: [6, 2, 0], rotate: [0, 30, 0]}}
- name: Draught
  at: [-10, 1, 0]
  BoxCollider: {size: [20, 2, 2], center: [-8, 0, 0], trigger: true}
  AddForcePlatform: {force: [-2, 0, 0], mode: VelocityChange, continuous: true})");
    const Ref<SceneObject> lift = Find("Lift");
    player->Teleport(lift->Position() + Vec3(1, 1, 0));
    StepSeconds(0.5f);
    // The place is kept in the lift's own coordinates, where a rider that is carried properly
    // stays still. The half second before it lets the body settle.
    const Vec3 place = lift->PointToLocal(player->Position());
    StepSeconds(8);
    EXPECT_LT(Distance(lift->PointToLocal(player->Position()), place), 0.15f);

    // The pace grows from about 1 to about 2 because the push goes on, yet OnAddForce may report
    // the visit only once.
    int pushes = 0;
    Find<AddForcePlatform>("Draught")->OnAddForce.Add(body, [&] { ++pushes; });
    player->Teleport({-10, 0.9f, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(Pace(), 1, 0.3f);
    StepSeconds(1);
    EXPECT_NEAR(Pace(), 2, 0.3f);
    EXPECT_EQ(pushes, 1);
}

TEST_F(Controller, PairedPadsDoNotBounceThePlayerBack) {
    Start(R"(
- {name: A, at: [0, 0.9, 2], BoxCollider: {trigger: true}, Teleport: {target: ~B, outClip: Teleport}}
- {name: B, at: [30, 0.9, 0], rotate: 90, BoxCollider: {trigger: true}, Teleport: {target: ~A, playerOnly: false}}
- {name: Lost, Teleport: {}})");
    // A pad with no target switches its object off.
    EXPECT_FALSE(Find("Lost")->IsActive());
    driver.Walk({0, 1}, 0.4f);
    // The player arrives inside the second pad, which leads back to the first, and has to stay
    // there. The yaw of 90 comes from that pad's rotation.
    EXPECT_TRUE(WaitUntil([&] { return player->Position().x > 29.5f; }, 1)) << "the pad did not send the player on";
    EXPECT_NEAR(player->Position().x, 30, 0.5f);
    EXPECT_NEAR(ViewYaw(), 90, 0.1f);
    // Walking off the pad makes it ready again, so stepping back onto it sends the player to the
    // first one.
    driver.Walk({0, 1}, 0.5f);
    driver.Walk({0, -1}, 1.2f);
    EXPECT_NEAR(player->Position().x, 0, 0.1f);

    // The second pad has playerOnly off, so a loose body that falls into it is sent on too.
    const Ref<SceneObject> ball = Build("{at: [30, 3, 0], SphereCollider: {radius: 0.1}, RigidBody: {}}");
    EXPECT_TRUE(WaitUntil([&] { return ball->Position().x < 0.5f; }, 2)) << "the ball stays by the second pad";
}

// The lever spans x from 0.03 to 0.23, so a look straight ahead along x = 0 passes 3 cm beside it
// and must still find it.
TEST_F(Controller, ALeverJustBesideTheAimTogglesOncePerCooldown) {
    Start(
        "- {name: Lever, at: [0.13, 1.65, 1.5], BoxCollider: {size: 0.2}, InteractReceiver: {}, Switcher: {type: "
        "OnOff}}");
    std::vector<bool> states;
    Find<Switcher>("Lever")->OnPress.Add(body, [&](bool on) { states.push_back(on); });
    // The first press switches on, the second comes about 0.3 s later and is ignored, and the
    // third, a second after that, switches off. That gives true, false.
    for (const float pause : {0.3f, 1.f, 1.f}) {
        driver.Press("Interact");
        StepSeconds(pause);
    }
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST(GameUtilsTest, ClampsAnglesAndPoints) {
    // Full turns are taken off before the limits apply: 370 becomes 10 and is not cut to 90.
    EXPECT_EQ(GameUtils::ClampAngle(370, -90, 90), 10);
    EXPECT_EQ(GameUtils::ClampAngle(-370, -90, 90), -10);
    // The line ends at its second point: the nearest point on an endless one would be x = 5, but
    // the result stays at x = 1.
    EXPECT_EQ(GameUtils::GetClosestPointOnLine({5, 1, 0}, Vec3(0), kRight), kRight);
    // With both ends equal, or a ray without direction as below, there is no length to divide by,
    // and the starting point is returned.
    EXPECT_EQ(GameUtils::GetClosestPointOnLine({5, 1, 0}, kUp, kUp), kUp);
    EXPECT_EQ(GameUtils::GetClosestPointOnRay({5, 1, 0}, kUp, Vec3(0)), kUp);
}

}  // namespace
}  // namespace pundo
