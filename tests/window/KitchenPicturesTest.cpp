/*
 * Plays the kitchen's work at the cart and at the menu board and takes pictures on the way, some
 * of them in each language. A Stallkeeper does the cooking steps, and its driver does the walking,
 * looking and tapping. Steps that set things moving are followed by a wait for them to settle, as
 * a picture taken earlier would differ from run to run. The price list is also measured, at the
 * first and the last rank, by the areas of its window, list and rows.
 */
#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "game/kitchen/products/ProductContainers.h"
#include "support/driver/Driver.h"
#include "support/game/KitchenTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using KitchenPictures = KitchenTest;

TEST_F(KitchenPictures, ABowlFromOrderToTable) {
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    StartGame({.rank = 2, .seats = 3, .stock = 14, .gas = 7});
    // Three diners fill the three seats. Only the first one's order is cooked below, so only that
    // diner is kept.
    const Diner diner = SeatDiner();
    SeatDiner();
    SeatDiner();
    driver.WalkTo(Vec3(-3.2f, 0, 10.4f), 0.3f);
    driver.LookAt("Cart Front");
    WaitForPicture(driver);
    driver.Screenshot("kitchen-cart");

    player.StepUpToCart();
    driver.Screenshot("kitchen-start");
    driver.Tap("Open Recipes");
    player.TakeBowl();
    // The next bowl grows onto the pile and settles.
    driver.WaitUntil("the pile is whole again", [this] { return NothingMovesWithin(Find("Bowl Pile")); });
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "kitchen-recipe");
    player.FillBowl(diner->CustomerOrder->product);
    WaitForPicture(driver);
    driver.Screenshot("kitchen-filled");

    player.ServeBowl();
    player.LeaveCart();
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
    // One seated diner and two couriers make three open tickets. They do not come at once, hence
    // the wait.
    ASSERT_TRUE(WaitUntil([] { return OpenTickets() == 3; }, 40));
    // Lets time pass on the tickets, so that their patience is no longer fresh in the picture.
    StepSeconds(20);
    player.StepUpToCart();
    driver.Tap("Take Away Tab");
    // The tab's tickets slide in under the one pinned above them.
    WaitForStillPicture(driver, "Orders");
    ScreenshotInEveryLanguage(driver, "kitchen-take-away");
}

TEST_F(KitchenPictures, EveryTrayAndThePriceList) {
    Stallkeeper player(*this, Scheme::Gamepad);
    Driver& driver = player.driver;
    StartGame({.rank = 7, .stock = 16});
    player.StepUpToCart();
    player.ReadTips();
    driver.Tap("Open Recipes");
    driver.Tap("Next Page");
    driver.Tap("Spot of Bowl Pile");
    // The working bowl may not exist yet right after the tap, so it is tested before its tweens
    // are asked about. The trays are tapped only when it has come to rest.
    driver.WaitUntil("the bowl has landed",
                     [] { return Cart().WorkingBowl() && !Tween::AnyOn(Cart().WorkingBowl()->Object()); });
    for (const char* tray : {"mie-kuning", "pundo-beranak", "pundo-tahu", "saus-sambal"}) {
        driver.Tap(fmt::format("Spot of Tray {}", tray));
    }
    driver.WaitUntil("everything has landed", [] { return Cart().WorkingBowl()->CanBeServed(); });
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "kitchen-every-tray");
    // A 4:3 window shows the cart's layout with less width. The usual size is set again before the
    // player moves on, or the later pictures would be narrow too.
    World<Input>().SetScreenSize({960, 720});
    WaitForPicture(driver);
    driver.Screenshot("kitchen-narrow");
    World<Input>().SetScreenSize({1280, 720});
    player.LeaveCart();

    driver.WalkTo("Menu Board", 2);
    driver.LookAt("Menu Board");
    WaitForPicture(driver);
    driver.Screenshot("kitchen-menu-board");
    driver.Press("Interact");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "kitchen-price-list");
    driver.Tap("Edit Price");
    WaitForPicture(driver);
    ScreenshotInEveryLanguage(driver, "kitchen-price-editor");
}

// The price list as it opens at the menu board, at a rank: the window, the list and its rows.
class PriceListPictures : public KitchenTest {
protected:
    // Areas on the screen: the window, the part of it in which the list shows, and the full run of
    // rows, which may be taller than that part.
    struct Shown {
        Area window, list, rows;
    };

    // Starts a new game at the given rank and returns the areas once the picture is still. They
    // are read while the list stands open, since the driver is gone when this returns.
    Shown OpenThePriceList(int rank) {
        Stallkeeper player(*this);
        Driver& driver = player.driver;
        StartGame({.rank = rank});
        driver.WalkTo("Menu Board", 2);
        driver.LookAt("Menu Board");
        driver.Press("Interact");
        EXPECT_TRUE(driver.WaitAtMost(2, [this] { return Find("Price List")->IsActive(); }));
        WaitForPicture(driver);
        driver.Screenshot(fmt::format("kitchen-price-list-rank-{}", rank));
        return {Find<Rect>("Price List/Window")->ScreenArea(), Find<Rect>("Dishes")->ScreenArea(),
                Find<Rect>("Dishes/Content")->ScreenArea()};
    }
};

// The first day's two dishes leave no empty sheet under them.
TEST_F(PriceListPictures, TheWindowIsAsHighAsTheFirstDaysDishes) {
    const Shown shown = OpenThePriceList(1);
    // The lower edge is min.y, so this is the empty strip under the last row: rows ending at 140
    // in a window ending at 100 leave 40, which passes.
    EXPECT_LT(shown.rows.min.y - shown.window.min.y, 60) << "the window ends under the last row";
    EXPECT_GE(shown.rows.min.y, shown.window.min.y) << "and holds it";
}

// The last rank's many dishes scroll within a window that stays within the screen.
TEST_F(PriceListPictures, TheLastRanksDishesScrollWithinTheWindow) {
    const Shown shown = OpenThePriceList(7);
    EXPECT_LE(shown.window.Size().y, 641);
    EXPECT_GT(shown.list.min.y, shown.window.min.y);
    // The rows must be over 40 taller than the list that shows them: a list 500 high needs rows of
    // more than 540, so there is truly something to scroll.
    EXPECT_GT(shown.rows.Size().y, shown.list.Size().y + 40) << "more dishes than the window shows";
}

}  // namespace
}  // namespace pundo
