#include "engine/physics/Collider.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

// The real player in the real town, moved by one kind of device.
class Movement : public GameTest, public testing::WithParamInterface<Scheme> {
protected:
    static PlayerMovement& Body() { return *Player::Instance()->controller; }
    static float Feet() { return Body().Position().y - Body().capsule->Height() / 2; }

    void Face(Vec3 direction) { driver.LookAt(Body().Position() + kUp * Body().midPos + direction * 50.f); }

    Driver driver{*this, GetParam()};
};

TEST_P(Movement, AWalkThroughTheStallUpTheStairsAndAcrossThePond) {
    StartGame();
    driver.WalkTo("Broth Table Spot");
    driver.WalkTo("Guide Spot", 0.5f);

    driver.Press("Jump");
    driver.WaitUntil(
        "the feet are high in the air", [] { return Feet() > 0.5f; }, 1);
    driver.WaitUntil(
        "landed again", [] { return Body().grounded && !Body().jumping && !Body().falling; }, 2);
    driver.Press("Crouch");
    EXPECT_TRUE(driver.WaitAtMost(1, [] { return Body().capsule->Height() < 1.2f; })) << "crouched";
    driver.Press("Crouch");

    driver.WalkTo(Vec3(-6.9f, 3.6f, 14.2f), 0.5f, 12);
    EXPECT_NEAR(Feet(), 3.6f, 0.02f);

    driver.WalkTo(Vec3(0, 0, 0), 0.5f);
    Face(kRight);
    driver.sprint = true;
    const Vec3 start = Body().Position();
    driver.Walk({0, 1}, 2);
    EXPECT_NEAR(FlatDistance(start, Body().Position()), 17, 0.7f);
    driver.WalkTo(Vec3(1, 0, 29), 0.4f, 20);
    driver.sprint = false;

    driver.WalkTo(Vec3(2.3f, 0, 31), 0.4f);
    Face(kForward);
    driver.Walk({0, 1}, 1.5f);
    driver.Hold("Jump", 1.5f);
    EXPECT_TRUE(Body().swimming && !Body().belowWater);

    Face(Normalized(Flat(Find("Pond Ladder")->Position() - Body().Position())));
    for (int stroke = 0; stroke < 20 && !Body().IsClimbing(); ++stroke) driver.Walk({0, 1}, 0.3f);
    ASSERT_TRUE(Body().IsClimbing());
    driver.Walk({0, 1}, 1);
    EXPECT_TRUE(driver.WaitAtMost(1, [] { return !Body().inWater && Body().grounded; })) << "out on the bank";
    EXPECT_FALSE(Body().inWater);
    EXPECT_NEAR(Feet(), 0, 0.05f);
}

// A walk or a look that ends in an error, here because what it went to was taken away on the way, lets go of the
// stick and the view: the player stops where it was, rather than walking on by itself while the next step waits.
TEST_P(Movement, AWalkOrALookLeftByAnErrorLetsGoOfTheStick) {
    StartGame();
    driver.WalkTo(Vec3(0, 0, 0), 0.5f);
    for (const bool walking : {true, false}) {
        const Ref<SceneObject> goal = Build("{name: Far Goal, at: [30, 1, 0]}");
        int frames = 0;
        afterEachFrame = [&] {
            if (++frames == (walking ? 40 : 2) && goal) Destroy(goal);
        };
        if (walking)
            EXPECT_THROW(driver.WalkTo("Far Goal", 0.5f), DriverError);
        else
            EXPECT_THROW(driver.LookAt("Far Goal"), DriverError);
        afterEachFrame = nullptr;
        // The view's smoothing runs out within a few frames of the last turn.
        driver.Wait(0.3f);
        const Vec3 stopped = Body().Position();
        const float heading = Yaw(Body().Object()->Forward());
        driver.Wait(1.5f);
        EXPECT_LT(FlatDistance(Body().Position(), stopped), 1) << (walking ? "the walk" : "the look") << " went on";
        EXPECT_LT(std::abs(DeltaAngle(heading, Yaw(Body().Object()->Forward()))), 5)
            << (walking ? "the walk" : "the look") << " went on turning";
        driver.LookAt(Body().Position() + kUp * Body().midPos - kForward * 50.f);
    }
}

TEST_P(Movement, NoDoorOrCornerOfTheStallHoldsThePlayerUp) {
    StartGame();
    for (const bool sprint : {false, true}) {
        driver.sprint = sprint;
        for (const char* spot : {"Bed Spot", "Broth Table Spot", "PC Spot", "Cashier Spot", "Wash Basin Spot",
                                 "Delivery Spot", "Shelf Spot", "Trash Spot", "Gas Spot", "Fridge Spot"}) {
            driver.WalkTo(spot, 1.2f, 12);
            driver.LookAt(spot);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, Movement, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

using BackRoomDoor = GameTest;

// The back room's door opens on its own for whoever comes near, and its leaf stands open into the back room, square to
// the wall. Walked into from every side, along either face of the leaf and into the corner that it makes with the wall,
// or dropped onto its top edge, the leaf never holds the body up nor pins it: the feet come down to the floor, and a
// walk back leads away again.
TEST_F(BackRoomDoor, ItsOpenLeafHoldsNobody) {
    StartGame();
    Driver driver(*this);
    PlayerMovement& body = *Player::Instance()->controller;
    const auto feet = [&] { return body.Position().y - body.capsule->Height() / 2; };
    const Ref<SceneObject> door = Scenes::FindObject("Back Room Door");
    Scenes::FindObject("PlacedObjects/SideTable")->SetActive(false);  // it would close the corner by the leaf
    PlacePlayer(door->Position() + door->Forward() * 0.8f, {0, 0, 0}, true);
    const Ref<Collider> leafCollider = door->FindChild("Leaf")->Get<Collider>();
    // The wall runs along x: open, the leaf reaches across z.
    driver.WaitUntil(
        "the door stands open", [&] { return leafCollider->WorldBounds().Size().z > 1.25f; }, 3);
    driver.Wait(0.5f);  // the rest of its swing
    const Bounds leaf = leafCollider->WorldBounds();
    const Vec3 middle = Flat(leaf.Center());
    for (int side = 0; side < 8; ++side) {
        const Vec3 toward{std::sin(Radians(side * 45.f)), 0, std::cos(Radians(side * 45.f))};
        for (const float aside : {-0.5f, 0.f, 0.5f}) {
            const Vec3 across{toward.z, 0, -toward.x};
            const Vec3 start = middle - toward * 1.1f + across * aside;
            PlacePlayer(start + kUp * 0.9f, {0, Yaw(toward), 0}, true);
            driver.Wait(0.2f);
            driver.Walk({0, 1}, 1.2f);
            driver.Wait(0.5f);
            const std::string where = fmt::format("walked in from {} degrees, {} m aside, to {:.2f}, {:.2f}", side * 45,
                                                  aside, body.Position().x, body.Position().z);
            EXPECT_LT(feet(), 0.05f) << where;
            const Vec3 stopped = body.Position();
            driver.Walk({0, -1}, 0.8f);
            EXPECT_GT(FlatDistance(body.Position(), stopped), 0.5f) << where << ": the walk back is held";
        }
    }
    for (float along = 0.05f; along < 1.3f; along += 0.25f) {
        for (const float across : {-0.25f, 0.f, 0.25f}) {
            PlacePlayer(Vec3(middle.x + across, 2.6f, leaf.min.z + along), {0, 0, 0}, false);
            EXPECT_TRUE(driver.WaitAtMost(1.5f, [&] { return feet() < 0.05f; }))
                << fmt::format("dropped on the leaf {:.2f} m along it, {:.2f} m aside", along, across);
        }
    }
}

using Pond = GameTest;

TEST_F(Pond, TheRaftCarriesThePlayerAndTheStepsLeadOut) {
    StartGame();
    Driver driver(*this);
    const Ref<Player> player = Player::Instance();
    const Ref<SceneObject> raft = Find("Raft");
    player->Teleport(raft->Position() + kUp);
    driver.Wait(14);
    EXPECT_LT(FlatDistance(player->Position(), raft->Position()), 0.3f);
    EXPECT_FALSE(player->controller->inWater);

    player->Teleport({4.9f, -0.6f, 38}, FromEuler(0, 180, 0));
    driver.Walk({0, 1}, 3.5f);
    EXPECT_LT(player->Position().z, 32);
    EXPECT_NEAR(player->Position().y, 0.9f, 0.05f);
}

}  // namespace
}  // namespace pundo
