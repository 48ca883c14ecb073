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
    driver.Wait(1);
    driver.Press("Crouch");
    driver.Wait(0.6f);
    EXPECT_LT(Body().capsule->Height(), 1.2f);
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
    driver.Wait(0.5f);
    EXPECT_FALSE(Body().inWater);
    EXPECT_NEAR(Feet(), 0, 0.05f);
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
