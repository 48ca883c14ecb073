#include "engine/input/Input.h"
#include "game/kitchen/products/ProductContainers.h"
#include "support/driver/Driver.h"
#include "support/game/KitchenTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using KitchenPictures = KitchenTest;

TEST_F(KitchenPictures, ABowlFromOrderToTable) {
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    StartGame({.rank = 2, .seats = 3, .stock = 14, .gas = 7});
    const Diner diner = SeatDiner();
    SeatDiner();
    SeatDiner();
    driver.WalkTo(Vec3(-3.2f, 0, 10.4f), 0.3f);
    driver.LookAt("Cart Front");
    driver.Wait(0.5f);
    driver.Screenshot("kitchen-cart");

    player.StepUpToCart();
    driver.Screenshot("kitchen-start");
    driver.Tap("Open Recipes");
    player.TakeBowl();
    driver.Screenshot("kitchen-recipe");
    player.FillBowl(diner->CustomerOrder->product);
    driver.Wait(0.5f);
    driver.Screenshot("kitchen-filled");

    driver.Tap("Serve Bowl");
    driver.Tap("Leave Cart");
    driver.Wait(1);
    driver.WalkTo("Server Place", 0.5f);
    driver.LookAt(Table().GetReadyOrder());
    driver.Screenshot("kitchen-served");
}

TEST_F(KitchenPictures, TheTakeAwayTicketsAndTheirPatience) {
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    StartGame({.seats = 2});
    SeatDiner();
    for (int courier = 0; courier < 2; ++courier) Spawner().SpawnCustomer(CustomerCategory::CustomerTakeAway);
    ASSERT_TRUE(WaitUntil([] { return OpenTickets() == 3; }, 40));
    StepSeconds(20);
    player.StepUpToCart();
    driver.Tap("Take Away Tab");
    driver.Wait(1);
    driver.Screenshot("kitchen-take-away");
}

TEST_F(KitchenPictures, EveryTrayAndThePriceList) {
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    StartGame({.rank = 7, .stock = 16});
    player.StepUpToCart();
    driver.TapText("OK");
    driver.Wait(1);
    driver.Tap("Open Recipes");
    driver.Tap("Next Page");
    driver.Tap("Spot of Bowl Pile");
    driver.Wait(0.6f);
    for (const char* tray : {"mie-kuning", "pundo-beranak", "pundo-tahu", "saus-sambal"}) {
        driver.Tap(fmt::format("Spot of Tray {}", tray));
    }
    driver.Wait(1);
    driver.Screenshot("kitchen-every-tray");
    World<Input>().SetScreenSize({960, 720});
    driver.Wait(0.2f);
    driver.Screenshot("kitchen-narrow");
    World<Input>().SetScreenSize({1280, 720});
    driver.Press("CloseMenu");
    driver.Wait(1);

    driver.WalkTo("Menu Board", 2);
    driver.LookAt("Menu Board");
    driver.Screenshot("kitchen-menu-board");
    driver.Press("Interact");
    driver.Wait(0.5f);
    driver.Screenshot("kitchen-price-list");
    driver.Tap("Edit Price");
    driver.Wait(0.5f);
    driver.Screenshot("kitchen-price-editor");
}

}  // namespace
}  // namespace pundo
