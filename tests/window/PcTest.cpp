/*
 * Opens the PC's apps from their desktop icons, photographs them and checks for cut-off text,
 * first in the starting language and then in Indonesian and Malay, with a separate check of the
 * reviews' title. The first test also places a DIY order and buys two tool upgrades, and there
 * each step needs the one before: the cart is filled before its summary, and the summary leads to
 * the confirmation. An app is left for the desktop before the next icon is tapped.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQueries.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using PcPictures = ShoppingTest;

TEST_F(PcPictures, EveryAppOpensFromItsIconWithNoTextCutOff) {
    StartGame({.money = 500000, .rank = 3, .prepare = [](OfflineDataManager& save) {
                   // These two orders are in the save itself; the four items below are added
                   // through Deliveries() once the game has started.
                   save.Part<DeliveriesSaved>().deliveryOrderDataList = {{"stool-red"}, {"table-wood", "", "", 3, 1}};
               }});
    for (const char* item : {"stock-pundo", "table-plastic", "merch-plushie", "guitar"})
        Deliveries().AddItemOnDelivery(item, 0);
    Driver driver(*this);
    const auto shoot = [&](const std::string& name) {
        WaitForPicture(driver);
        driver.Screenshot("pc-" + name);
        driver.ExpectNoTextCutOff(name);
    };
    driver.WalkTo(Vec3(-9.4f, 0, 3.5f), 0.5f);
    driver.LookAt(Vec3(-9.4f, 0.7f, 8.6f));
    driver.Screenshot("pc-yard");
    driver.WalkTo("PC");
    driver.LookAt("PC");
    driver.Screenshot("pc-desk");
    driver.Press("Interact");
    shoot("desktop");

    for (const std::string app :
         {"SayurCrate", "DIY", "Decor", "Hobbies", "Vending", "Amazin", "Merch", "Minimart", "Tracker", "Prices"}) {
        driver.Tap(app + " Icon");
        shoot(app);
        driver.Tap("PC Back");
    }

    driver.Tap("Hobbies Icon");
    driver.Tap(Part({"Hobbies App", "Tab1"}));
    shoot("hobby-upgrades");
    driver.Tap("PC Back");

    driver.Tap("DIY Icon");
    // One item twice and another once, so the cart has both a repeated and a single entry.
    for (const char* item : {"stool-red", "stool-red", "chair-wood"}) driver.Tap(Part({"DIY App", item, "Add"}));
    // The button itself must exist, as it is dereferenced; what has to be missing is a point where
    // it can be pressed.
    EXPECT_FALSE(Ui::PressPoint(*Part({"DIY App", "chair-padded", "Add"}))) << "the lock covers it";
    driver.Tap(Part({"DIY App", "Sort Toggle"}));
    shoot("sort");
    driver.Tap(Part({"DIY App", "Cart Button"}));
    // Turned on directly, without playing the tutorial up to it. Nothing here turns it off before
    // Checkout is tapped, so that button has to stay within reach.
    PcOpScreen::Existing()->tutorialUiBlocker->ActivateBlocker(TutorialUIBlockerIDEnum::kursiPurchaseBtn);
    shoot("summary");
    driver.Tap(Part({"DIY App", "Checkout"}));
    shoot("confirm");
    driver.Tap(Part({"DIY App", "Confirm Order", "Yes"}));
    driver.Tap(Part({"DIY App", "Close"}));

    driver.Tap("Tools Icon");
    driver.Tap(Part({"Brush Row", "Upgrade"}));
    driver.Tap(Part({"Tool Confirm", "Yes"}));
    driver.Wait(1);  // a moment into the fanfare
    shoot("fanfare");
    driver.Tap(Part({"Brush Row", "Upgrade"}));
    driver.Tap(Part({"Tool Confirm", "Yes"}));
    // The fanfare may take a moment to appear. Without this wait the next one could find none yet,
    // pass at once and let the last picture be taken with the fanfare in it.
    driver.WaitAtMost(1, [] { return static_cast<bool>(Scenes::FindObject("Tool Fanfare")); });
    driver.WaitUntil("the fanfare has gone", [] { return !Scenes::FindObject("Tool Fanfare"); });
    shoot("Tools");
}

// An app's window is titled as its icon names it: the reviews, which had opened as "Ratings".
TEST_F(PcPictures, TheReviewsAppIsTitledAsItsIcon) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.UsePc();
    driver.Tap("Rating Icon");
    WaitForPicture(driver);
    player.ReadTips();
    EXPECT_TRUE(driver.SeesText("Reviews"));
    EXPECT_FALSE(driver.SeesText("Ratings"));
}

// The longer Indonesian and Malay words, in every app of the PC.
TEST_F(PcPictures, EveryAppFitsInIndonesianAndMalay) {
    StartGame({.money = 500000, .rank = 3});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.UsePc();
    // Only the first entry spells out std::pair: it settles the type of the list, which the braced
    // second entry then takes.
    for (const auto& [language, name] : {std::pair(Language::Indonesia, "indonesian"), {Language::Melayu, "malay"}}) {
        Save().SetLanguageUsed(language);
        for (const std::string app :
             {"SayurCrate", "DIY", "Decor", "Hobbies", "Vending", "Amazin", "Merch", "Minimart", "Tracker", "Prices",
              "Blueprint", "Upgrade", "Skill", "Marketing", "Bills", "Tools", "Rating"}) {
            driver.Tap(app + " Icon");
            WaitForPicture(driver);
            // A tip may come up as the app opens, so it is read once the picture has settled, and
            // the picture then settles again before the text is checked.
            player.ReadTips();
            WaitForPicture(driver);
            driver.ExpectNoTextCutOff(fmt::format("{} in {}", app, name));
            driver.Screenshot(fmt::format("pc-{}-{}", name, app));
            driver.Tap("PC Back");
        }
    }
}

}  // namespace
}  // namespace pundo
