/*
 * Walks through one long session with items and takes a picture at each stop: the chest, the bag,
 * the inspection, the placing ghost, the kitchen rack and the old garage. The stops share one
 * game, so what is in the bag and in the hands carries over from one to the next, and a screen
 * must be closed before the player can walk on.
 */
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/player/PlayerScript.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using ItemsLook = ItemsTest;

TEST_F(ItemsLook, ScreensGhostsRacksAndTheOldGarage) {
    StartGame({.money = 50000});
    WaitForGroundItems();
    Driver driver(*this);
    for (const char* id : {"potted-palm", "volcano-painting", "paper-lantern", "side-table", "empty-bottle"}) {
        Inventory().AddItem(Item(id));
    }
    Inventory().AddItem(Item("drink-qamua-stock-box"), InventoryTypeEnum::GlobalBag, 2,
                        BaseStockBox::PropertiesFor(12, false));
    Hold("clay-teapot");

    // The condition is made before the key press and waited for after it, as the press is what
    // closes the screen.
    const auto close = [&] {
        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        try {
            driver.WaitUntil("the screen has closed", closed);
        } catch (...) {
            // Keeps a picture of the screen that would not close, then passes the failure on so
            // that the test still fails.
            driver.Screenshot("debug-items");
            throw;
        }
    };
    driver.LookAt("Bedside Chest");
    WaitForPicture(driver);
    driver.Screenshot("items-prompt");
    driver.Press("Interact");
    driver.WaitUntil("the chest has opened", IsScreenSettled);
    driver.Drag("Bag Slots/Slot5", "Chest Slots/Slot0");
    driver.Tap("Bag Slots/Slot1");
    WaitForPicture(driver);
    driver.Screenshot("items-chest");
    close();
    driver.Press("Inventory");
    driver.WaitUntil("the bag has opened", IsScreenSettled);
    driver.Tap("Organise");
    WaitForPicture(driver);
    driver.Screenshot("items-bag");
    close();
    driver.Press("Inspect");
    driver.WaitForText("Antique Teapot");
    WaitForPicture(driver);
    driver.Screenshot("items-inspection");
    driver.Press("CloseMenu");
    // The inspection is over when the player has the hands back, which the next Hold relies on.
    driver.WaitUntil("the inspection has closed", HasTheHandsBack);

    Hold("side-table");
    driver.WalkTo(Vec3(1, 0, 11), 0.5f);
    driver.Press("Build Mode");
    driver.Press("Toggle Snap Grid");
    driver.LookAt(Vec3(0.3f, 0, 13.6f));
    driver.Screenshot("items-ghost");

    Hold("stock-pundo");
    driver.WalkTo(Vec3(1.3f, 0, 16.6f), 0.4f);
    driver.LookAt("Kitchen Rack/Place0/Put");
    driver.Press("Interact");
    Hold("stock-sohun");
    driver.LookAt("Kitchen Rack/Place3/Put");
    // The first pack was put on Place0 and may still be moving. The second is only held before
    // Place3, so the picture shows one pack placed and one in hand.
    driver.WaitUntil("the pack has come to rest on the rack", [&] { return NothingMovesWithin(Find("Kitchen Rack")); });
    WaitForPicture(driver);
    driver.Screenshot("items-rack");

    PlayerScript::Existing()->TeleportPlayer({-19.5f, 0, -39.5f}, {5, -90, 0}, true, true);
    Hold("empty-bottle");
    driver.Screenshot("items-old-garage");
    driver.Use("Garage Notice");
    driver.WaitForText("The garage has closed for good.");
    WaitForPicture(driver);
    driver.Screenshot("items-notice");
}

}  // namespace
}  // namespace pundo
