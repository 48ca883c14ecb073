#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/player/PlayerScript.h"
#include "support/driver/Driver.h"
#include "support/game/ItemsTest.h"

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
    driver.Wait(0.5f);
    Hold("clay-teapot");

    driver.LookAt("Bedside Chest");
    driver.Wait(0.3f);
    driver.Screenshot("items-prompt");
    driver.Press("Interact");
    driver.Wait(0.4f);
    driver.Drag("Bag Slots/Slot5", "Chest Slots/Slot0");
    driver.Tap("Bag Slots/Slot1");
    driver.Screenshot("items-chest");
    driver.Press("CloseMenu");
    driver.Wait(0.4f);
    driver.Press("Inventory");
    driver.Wait(0.4f);
    driver.Tap("Organise");
    driver.Screenshot("items-bag");
    driver.Press("CloseMenu");
    driver.Wait(0.4f);
    driver.Press("Inspect");
    driver.WaitForText("Antique Teapot");
    driver.Wait(0.4f);
    driver.Screenshot("items-inspection");
    driver.Press("CloseMenu");
    driver.Wait(0.4f);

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
    driver.Wait(0.4f);
    Hold("stock-sohun");
    driver.LookAt("Kitchen Rack/Place3/Put");
    driver.Wait(0.3f);
    driver.Screenshot("items-rack");

    PlayerScript::Existing()->TeleportPlayer({-19.5f, 0, -39.5f}, {5, -90, 0}, true, true);
    Hold("empty-bottle");
    driver.Screenshot("items-old-garage");
    driver.Use("Garage Notice");
    driver.WaitForText("The garage has closed for good.");
    driver.Wait(0.4f);
    driver.Screenshot("items-notice");
}

}  // namespace
}  // namespace pundo
