/*
 * Furnishes the dining room piece by piece, fills it with diners and pictures it from set places,
 * along with the ride, the street and the cashier. View moves the player, turns the view and takes
 * the picture once it has settled. State runs on through each test: later pictures need the
 * diners, orders and queue that earlier steps left, so the steps can't be freely reordered. The
 * last test walks the player instead, and measures how near the eye comes to a wall and to a
 * diner's head.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/customers/pedestrians/Pedestrian.h"
#include "game/customers/pedestrians/PedestrianSystemManager.h"
#include "game/customers/ride/MechanicalRideMachine.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "support/driver/Driver.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

class DiningRoomLook : public DiningTest {
protected:
    // The player is moved before the view is turned, since the direction to the target depends on
    // where the player stands. The target is aimed at once, so a position given as a point stays
    // put even if the one standing there moves on.
    void View(std::string_view name, Vec3 from, const Target& target) {
        Driver driver(*this);
        PlayerScript::Existing()->TeleportPlayer(from, {}, false, true);
        driver.LookAt(target);
        WaitForPicture(driver);
        driver.Screenshot(name);
    }
};

TEST_F(DiningRoomLook, TwentyFourSeatsTheRideAndTheStreet) {
    StartGame({.seats = 1, .prepare = [](OfflineDataManager& save) { save.npcComplexity = 1; }});
    Place("stool-blue", {-1, 0, 10.88f});
    for (const Vec3 table :
         {Vec3(-3.7f, 0, 10.9f), {-3.7f, 0, 13.4f}, {1.7f, 0, 11.2f}, {1.7f, 0, 13.6f}, {-1, 0, 13.8f}}) {
        Place("table-wood", table);
        // Two seats on each long side. For the table at (1.7, 0, 11.2) the stools stand at x 1.37
        // and 2.03, z 10.48, and the chairs at the same x, z 11.92, turned by 180 to face the
        // table.
        for (const float x : {-0.33f, 0.33f}) {
            Place("stool-red", table + Vec3(x, 0, -0.72f));
            Place("chair-wood", table + Vec3(x, 0, 0.72f), 180);
        }
    }
    // These two get no table, and the count below and the picture of a diner without a table rely
    // on that.
    Place("stool-blue", {-1, 0, 9.6f}, 180);
    Place("stool-blue", {0, 0, 9.6f}, 180);
    // Each seat joins the dining room at once, and its table once the physics has seen them touch.
    ASSERT_TRUE(WaitUntil(
        [] {
            // One seat from the start, the first stool, five tables with four seats each and the
            // two stools without a table make 1 + 1 + 20 + 2 = 24. Less those two, 22 have a
            // table.
            const auto& seats = Furniture().seats;
            return Count(seats) == 24 && std::ranges::count_if(seats, [](const Ref<RestoSeat>& seat) {
                                             return seat->IsSeatActive && seat->Table;
                                         }) == 22;
        },
        3))
        << "the seats took their places";
    PlayerScript::Existing()->TeleportPlayer({-2.3f, 0, 9}, {}, false, true);
    Hold("stool-red");
    PlayerScript::Existing()->pickupScript->TryToggleBuildMode();
    View("dining-table-lines", {-2.3f, 0, 9}, Vec3(-1, 0.8f, 12));
    // The stool was held just for the picture of the table lines, and is gone before the diners
    // are sent for.
    PlayerScript::Existing()->pickupScript->DestroyCurrHeldItem(false);

    // One for each of the 24 seats. The loop below ends when no empty seat is left, so it relies
    // on each diner sent for taking one.
    Spawner().AddSpawnModifier(CustomerSpawnModifierID::MaxSpawnModifier, "test", 24);
    while (Furniture().GetEmptySeat()) SendForDiner();
    ASSERT_EQ(Count(Diners()), 24);
    for (const Diner& diner : Diners()) WaitFor(diner, State::WaitForOrder);
    for (const Diner& diner : Diners()) {
        // Leaves a mix in the room: those with an odd number at a table go on waiting with their
        // order, and the rest are served. Number 3 at a table waits, while number 4, or number 3
        // on a stool without a table, gets a meal.
        if (diner->custNum % 2 == 0 || !diner->TargetSeat()->Table) Serve(diner);
    }
    // Diners seated one behind another along the view: the nearer one's bubble reads, and the one it would cover waits.
    View("dining-24", {0.6f, 0, 7.6f}, Vec3(-1, 1.1f, 12));
    // The check returns how many signs it found showing. Without a least number it would also pass
    // on a view in which hardly any bubble is left to overlap.
    EXPECT_GE(ExpectSignsClearOfTheHudAndOfOneAnother("dining-24"), 6) << "most of the room's bubbles read";
    View("dining-24-aisle", {-5.2f, 0, 12.2f}, Vec3(1, 1, 12));
    EXPECT_GE(ExpectSignsClearOfTheHudAndOfOneAnother("dining-24-aisle"), 6);
    View("dining-without-a-table", {0.2f, 0, 8}, Vec3(-0.5f, 1, 9.6f));

    Spawner().SpawnCustomer(CustomerCategory::CustomerWahanaMangkuk);
    const Ref<MechanicalRideMachine> ride = MechanicalRideMachine::Existing();
    ASSERT_TRUE(WaitUntil([&] { return ride->IsActive; }, 40));
    // Both this place and the walker's below are given in the object's own frame, so the view is
    // right wherever it stands and whichever way it faces.
    View("ride", ride->Object()->PointToWorld({-1.4f, 0, 2.6f}), ride->customerSitPos);
    const Ref<Pedestrian> walker = PedestrianSystemManager::Existing()->Pedestrians().at(0);
    View("pedestrian", walker->Object()->PointToWorld({0.5f, 0, 6}), walker->Position() + kUp);
}

TEST_F(DiningRoomLook, AFullRoomAndTheCashier) {
    StartGame({.seats = 1});
    Driver driver(*this);
    Place("stool-blue", {-1, 0, 10.88f});
    Place("table-wood", {-3.6f, 0, 12.6f}, 90);
    Place("bench-wood", {-4.32f, 0, 12.6f}, 90);
    Place("bench-wood", {-2.88f, 0, 12.6f}, -90);
    Place("table-round", {1.8f, 0, 12.6f});
    Place("chair-padded", {1.05f, 0, 12.6f}, 90);
    Place("chair-wood", {2.55f, 0, 12.6f}, -90);
    Place("decor-vase", {-1.45f, 0.75f, 11.6f});
    Place("decor-lamp", {-0.55f, 0.75f, 11.6f});
    Place("chair-wood", {0, 0, 5});
    Spawner().AddSpawnModifier(CustomerSpawnModifierID::MaxSpawnModifier, "test", 8);

    std::vector<Diner> diners;
    while (Furniture().GetEmptySeat()) diners.push_back(SendForDiner());
    // Pictured before the wait for the whole room, which would take this diner past the moment of
    // deciding.
    WaitFor(diners.front(), State::Deciding);
    View("dining-deciding", diners.front()->Position() + Vec3(0.5f, 0, -2.2f), diners.front());
    for (const Diner& diner : diners) WaitFor(diner, State::WaitForOrder);
    // The last diner is the one who loses patience further down, so the patience is set by hand
    // and not left to how long the steps between take.
    diners.back()->CurrentPatience = 45;
    for (int i = 0; i < 5; ++i) Serve(diners.at(i));
    View("dining-room", {-0.6f, 0, 8.2f}, Vec3(-0.8f, 1.2f, 12));
    View("dining-comfort", {0.6f, 0, 10.9f}, Vec3(-0.8f, 0.74f, 11.6f));

    // The queue builds up as served diners finish, so it is polled until it holds exactly four.
    ASSERT_TRUE(WaitUntil([] { return Count(Line().customerOnQueue) == 4; }, 50));
    View("dining-queue", {-0.5f, 0, 9.5f}, Vec3(2, 1.2f, 6.5f));
    driver.Use(Cashier()->Object()->FindChild("Counter"));
    WaitForPicture(driver);
    driver.Screenshot("cashier-receipt");
    driver.Tap("Receipt");
    WaitForPicture(driver);
    driver.Screenshot("cashier-payment");
    // The button bears the name of the payment method, so the tap follows whichever one this
    // customer pays by.
    driver.Tap(EnumName(Cashier()->CurrentPaymentMethod()));
    WaitForPicture(driver);
    driver.Screenshot("cashier-paid");
    driver.Press("Pickup");

    const Diner impatient = diners.back();
    View("dining-waiting", impatient->Position() + Vec3(0.5f, 0, -2.2f), impatient);
    // Sets off the complaint at once. The place for the last picture is worked out straight after,
    // while the diner is still at the seat.
    impatient->CurrentPatience = 0;
    // Far enough back to see the complaint above the head of one who stands up.
    const Vec3 near = impatient->Position() + Vec3(0.5f, 0, -2.2f);
    View("dining-complaint", impatient->Position() + Vec3(1.6f, 0, -3.2f), impatient->Position() + Vec3(0, 1.8f, 0));
    impatient->Punched(false);
    driver.Wait(0.6f);  // a moment into the fall
    View("dining-knocked-out", near, impatient);
}

// Walked into, a wall of the hall or a diner on the way in stays a little way off: the eye keeps out of walls and
// heads, so that the view shows the wall or the hat rather than a screenful of its texture.
TEST_F(DiningRoomLook, TheEyeKeepsOffAWallAndADinersHat) {
    StartGame({.seats = 4});
    Driver driver(*this);
    PlayerScript& hub = *PlayerScript::Existing();
    const Ref<SceneObject> eye = Camera::Main()->Object();
    // Only what lies on layer 0 within 5 of the eye counts. The eye is read anew at each call, and
    // the hit is empty when nothing is met, so it is tested before its distance or object is used.
    const auto ahead = [&] { return Physics::Raycast({eye->Position(), eye->Forward()}, 5, LayerMask::Only(0)); };

    for (const auto& [name, feet, yaw] : std::vector<std::tuple<std::string, Vec3, float>>{
             {"eye-wall", {-4.5f, 0, 12}, -90}, {"eye-wall-corner", {-4.5f, 0, 13.5f}, -45}}) {
        hub.TeleportPlayer(feet, {0, yaw, 0}, true, true);
        driver.Wait(0.3f);
        driver.Walk({0, 1}, 2);
        driver.Wait(0.3f);
        const RayHit wall = ahead();
        ASSERT_TRUE(wall) << name;
        // Measured along the view and not square to the wall: where the view meets a wall at 45
        // degrees, 0.5 along it is only about 0.35 away from the wall.
        EXPECT_GT(wall.distance, 0.5f) << name << ": the eye is " << wall.distance << " m from " << wall.object->Path();
        driver.Screenshot(name);
    }

    // Walked into from behind, a diner at the first table, head and hat.
    const Diner diner = SeatDiner();
    const Ref<SceneObject> head = diner->Object()->FindDescendant("Head");
    // Starts 1.5 behind the diner on the floor, and the teleport turns the player the way the
    // diner faces, towards the back of the head.
    const Vec3 behind = Flat(diner->Object()->Position() - diner->Object()->Forward() * 1.5f);
    hub.TeleportPlayer(behind, {0, Yaw(diner->Object()->Forward()), 0}, true, true);
    driver.Wait(0.3f);
    float nearest = kInfinity;
    // Twelve short walks instead of one long one: each turns back to the head first, so the player
    // keeps heading for it, and the smallest distance is kept. An approach that came too near and
    // then slid off to the side still fails.
    for (int step = 0; step < 12; ++step) {
        driver.LookAt(head);
        driver.Walk({0, 1}, 0.2f);
        nearest = std::min(nearest, Distance(eye->Position(), head->Position()));
    }
    driver.Screenshot("eye-diner");
    EXPECT_GT(nearest, 0.8f) << "the eye came " << nearest << " m near the diner's head";
}

}  // namespace
}  // namespace pundo
