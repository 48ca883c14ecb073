#include "game/player/PlayerScript.h"
#include "support/driver/Driver.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

using DiningRoomLook = DiningTest;

TEST_F(DiningRoomLook, AFullRoomAndTheCashier) {
    StartStall();
    Driver driver(*this);
    const auto view = [&](std::string_view name, Vec3 from, const Target& target) {
        PlayerScript::Existing()->TeleportPlayer(from, {}, false, true);
        driver.LookAt(target);
        driver.Wait(0.6f);
        driver.Screenshot(name);
    };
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
    WaitFor(diners.front(), State::Deciding);
    view("dining-deciding", diners.front()->Position() + Vec3(0.5f, 0, -2.2f), diners.front());
    for (const Diner& diner : diners) WaitFor(diner, State::WaitForOrder);
    diners.back()->CurrentPatience = 45;
    for (int i = 0; i < 5; ++i) Serve(diners.at(i));
    view("dining-room", {-0.6f, 0, 8.2f}, Vec3(-0.8f, 1.2f, 12));
    view("dining-comfort", {0.6f, 0, 10.9f}, Vec3(-0.8f, 0.74f, 11.6f));

    ASSERT_TRUE(WaitUntil([] { return Count(Line().customerOnQueue) == 4; }, 50));
    view("dining-queue", {-0.5f, 0, 9.5f}, Vec3(2, 1.2f, 6.5f));
    driver.Use(Cashier()->Object()->FindChild("Counter"));
    driver.Wait(1);
    driver.Screenshot("cashier-receipt");
    driver.Tap("Receipt");
    driver.Wait(0.8f);
    driver.Screenshot("cashier-payment");
    driver.Tap(EnumName(Cashier()->CurrentPaymentMethod()));
    driver.Wait(0.5f);
    driver.Screenshot("cashier-paid");
    driver.Press("Pickup");

    const Diner impatient = diners.back();
    view("dining-waiting", impatient->Position() + Vec3(0.5f, 0, -2.2f), impatient);
    impatient->CurrentPatience = 0;
    driver.Wait(0.3f);
    driver.Screenshot("dining-complaint");
    impatient->Punched(false);
    driver.Wait(1.2f);
    driver.Screenshot("dining-knocked-out");
}

}  // namespace
}  // namespace pundo
