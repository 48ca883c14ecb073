/*
 * Plays a shopkeeper who renames the store, lays out its sign, buys a sticker and buys a roof, by
 * tapping the PC's apps through the driver. Pictures are taken along the way, and at each main
 * step the save, the money or the scene's own objects are checked as well. The steps build on one
 * another: the sums count down from one starting amount, and the sticker's place and the roof are
 * compared again after a restart. Wearing a roof is kept apart from trying one on, which must not
 * outlast the app.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/customisation/cosmetics/BuildingCosmeticSystem.h"
#include "game/customisation/cosmetics/SignItemData.h"
#include "game/framework/localisation/Language.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using StorePictures = ShoppingTest;
// The IDs by which StickerManager finds the two stickers. The buttons are found by name instead,
// so "sticker-star" has to be the entry with ID 3 and "sticker-crown" the one with 11.
constexpr int kStar = 3, kCrown = 11;

// Gives the roof that is on the building now, whether worn or just tried on, and "" when there is
// none.
std::string ShownRoof() {
    const auto shown =
        BuildingCosmeticSystem::Existing()->GetContainer(BuildingCosmeticTypeEnum::AtapRumah)->currBuildingCosmetic;
    return shown ? shown->buildingCosmeticItemData->itemID : "";
}

// The store's name, its layout and its stickers, and a new roof, each by the apps' own buttons, in pictures.
TEST_F(StorePictures, TheStoreGetsANameAStickerAndARoofThatStayAfterARestart) {
    // Every sum expected below is written as this amount less what has been bought so far.
    StartGame({.money = 1'000'000, .rank = 3});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // Waits before the picture, so that neither it nor the check for cut-off text meets a
    // half-drawn screen. The name goes into the file name and into the check.
    const auto shoot = [&](const std::string& name) {
        WaitForPicture(driver);
        driver.Screenshot("customise-" + name);
        driver.ExpectNoTextCutOff(name);
    };
    player.UsePc();
    WaitForPicture(driver);

    // The name, red.
    driver.Tap("Store Name Icon");
    shoot("name");
    // The first pair spells out its type, from which the list takes its own, so the second can be
    // bare braces.
    for (const auto& [language, name] : {std::pair(Language::Indonesia, "indonesian"), {Language::Melayu, "malay"}}) {
        // Changes the language under the open app, so the pictures also show that its labels
        // follow without reopening it.
        Save().SetLanguageUsed(language);
        shoot(std::string("name-") + name);
        driver.Tap(Part({"Store Name App", "Tab ChangeBanner"}));
        shoot(std::string("stickers-") + name);
        driver.Tap(Part({"Store Name App", "Tab AdjustText"}));
        shoot(std::string("layout-") + name);
        // Back to the first tab, where the next language starts and where the name is typed after
        // the loop.
        driver.Tap(Part({"Store Name App", "Tab ChangeName"}));
    }
    Save().SetLanguageUsed(Language::English);
    driver.Tap(Part({"Store Name App", "Name Input"}));
    driver.Type("WARUNG BU SRI");
    // The picker's area on the screen, whose y runs upwards: min is the lower left corner and max
    // the upper right one.
    const Area picker = Part({"Store Name App", "Name Colour"})->Get<Rect>()->ScreenArea();
    // Swept past the ends, the hue and the shade stop at pure red.
    driver.Swipe({picker.min.x + 20, picker.min.y + 14}, {picker.min.x - 200, picker.min.y + 14});
    // From just inside the upper right corner to 200 beyond it both ways. With a right edge at 700
    // the pointer would go from 680 to 900.
    driver.Swipe({picker.max.x - 20, picker.max.y - 20}, {picker.max.x + 200, picker.max.y + 200});
    driver.Tap(Part({"Store Name App", "Preview"}));
    // Kept for the layout checks further down, and fetched anew after the restart.
    const Ref<Text> banner = StickerManager::Existing()->bannerText;
    // The preview already writes to the real sign, before anything is paid.
    EXPECT_EQ(banner->GetText(), "WARUNG BU SRI");
    shoot("name-preview");
    driver.Tap(Part({"Store Name App", "Apply Name"}));
    shoot("name-confirm");
    driver.Tap(Part({"Name Confirm", "Yes"}));
    // The preview was free and the confirmed name cost 25'000, which leaves 975'000.
    EXPECT_EQ(Money(), 1'000'000 - 25'000);
    EXPECT_EQ(Save().businessName, "WARUNG BU SRI");
    EXPECT_EQ(Save().businessNameColor, "#FF0000");

    // Larger and higher.
    driver.Tap(Part({"Store Name App", "Tab AdjustText"}));
    // Three taps end at the 15 that is checked below, or 5 a tap from a start at 0.
    for (int i = 0; i < 3; ++i) driver.Tap(Part({"Store Name App", "Layout Controls", "Up"}));
    const Area slider = Part({"Store Name App", "Name Size"})->Get<Rect>()->ScreenArea();
    // A tap four fifths of the way along: on a slider that starts at 500 and is 200 wide, at x
    // 660.
    driver.TapAt({slider.min.x + slider.Size().x * 0.8f, slider.Center().y});
    shoot("layout");
    driver.Tap(Part({"Store Name App", "Apply Layout"}));
    driver.Tap(Part({"Name Confirm", "Yes"}));
    // Read from the sign in the scene and not from the app's controls, so it shows that the layout
    // has reached it.
    EXPECT_EQ(banner->Get<Rect>()->Offset().y, 15);
    EXPECT_GT(banner->Object()->LocalScale().x, 5.5f);

    // A star, bought, put on and dragged to the right of the name.
    driver.Tap(Part({"Store Name App", "Tab ChangeBanner"}));
    shoot("stickers");
    driver.Tap(Part({"Sticker List", "sticker-star", "Buy"}));
    shoot("sticker-confirm");
    driver.Tap(Part({"Sticker Confirm", "Yes"}));
    driver.Tap(Part({"Sticker List", "sticker-star", "Put On"}));
    const auto stickers = StickerManager::Existing();
    // Stops the test here if the sticker was not put on, as the drag below needs it.
    ASSERT_TRUE(stickers->PreviewSticker(kStar));
    // The chilli serves just as a place to drop the star on, to the right of the name.
    driver.Drag(stickers->PreviewSticker(kStar), Part({"Sticker Preview", "sticker-chilli"}));
    driver.Tap(Part({"Store Name App", "Apply Stickers"}));
    driver.Tap(Part({"Name Confirm", "Yes"}));
    ASSERT_TRUE(stickers->PlacedSticker(kStar));
    // Remembered to the exact number, since the sticker has to be at the same place after the
    // restart.
    const Vec2 placed = stickers->PlacedSticker(kStar)->Get<Rect>()->Offset();
    EXPECT_GT(placed.x, 100) << "where it was dragged to";
    shoot("stickers-placed");
    // The crown is sold for Crystal, of which there are none.
    driver.Tap(Part({"Sticker List", "sticker-crown", "Buy"}));
    shoot("sticker-no-money");
    driver.Tap(Part({"Store Name App", "No Money", "Yes"}));
    // Passes with no entry for the crown as well as with a locked one, and looks into the entry
    // only when there is one.
    EXPECT_FALSE(stickers->FindEntry(kCrown) && stickers->FindEntry(kCrown)->isUnlocked);
    driver.Tap("PC Back");

    // A roof, confirmed twice, worn, and another tried on.
    driver.Tap("Style Icon");
    shoot("style-cart");
    driver.Tap(Part({"Style App", "Tab roof"}));
    driver.Tap(Part({"Roof Page", "roof-glazed", "Buy"}));
    shoot("style-confirm");
    driver.Tap(Part({"Style App", "Confirm", "Yes"}));
    // A second Yes for the same roof. The sum below shows that it takes no more money.
    driver.Tap(Part({"Style App", "Confirm", "Yes"}));
    // Three confirmed changes to the sign at 25'000, the star at 5'000 and the roof at 250'000
    // make 330'000, which leaves 670'000. A second roof would leave 420'000.
    EXPECT_EQ(Money(), 1'000'000 - 3 * 25'000 - 5'000 - 250'000) << "one roof";
    driver.Tap(Part({"Style App", "Confirm", "No"}));
    driver.Tap(Part({"Roof Page", "roof-glazed", "Use"}));
    shoot("style-roof");
    // Taps the entry itself, neither its Buy nor its Use, so the palm roof is shown without being
    // owned or worn.
    driver.Tap(Part({"Roof Page", "roof-palm"}));
    EXPECT_EQ(ShownRoof(), "roof-palm");
    shoot("style-roof-preview");
    driver.Tap(Part({"Style App", "Tab sign"}));
    shoot("style-sign");
    for (const auto& [language, name] : {std::pair(Language::Indonesia, "indonesian"), {Language::Melayu, "malay"}}) {
        Save().SetLanguageUsed(language);
        shoot(std::string("style-") + name);
    }
    Save().SetLanguageUsed(Language::English);
    driver.Tap("PC Back");
    WaitForPicture(driver);
    // Leaving the app takes the palm roof off again and brings back the one in use.
    EXPECT_EQ(ShownRoof(), "roof-glazed");
    driver.Tap("PC Exit");
    // Walking and looking have to wait until the PC has let go of the player.
    driver.WaitUntil("the player has left the PC", HasTheHandsBack);

    driver.WalkTo(Vec3(3, 0, -3.5f), 0.8f);
    driver.LookAt(Vec3(3, 4.2f, 7));
    shoot("town");

    SaveAndRestart();
    // Asks for StickerManager again, as what was held from before the restart belongs to the game
    // that has ended.
    EXPECT_EQ(StickerManager::Existing()->bannerText->GetText(), "WARUNG BU SRI");
    ASSERT_TRUE(StickerManager::Existing()->PlacedSticker(kStar));
    EXPECT_EQ(StickerManager::Existing()->PlacedSticker(kStar)->Get<Rect>()->Offset(), placed);
    // The roof comes with data that may load later than the sign, so it is read after the system
    // says that it has it.
    ASSERT_TRUE(WaitUntil([] { return BuildingCosmeticSystem::Existing()->HasLoadData(); }));
    EXPECT_EQ(ShownRoof(), "roof-glazed");

    // Starts once more, this time just as far as the menu, for a picture with the saved store
    // behind it.
    Restart();
    LaunchToMenu();
    ASSERT_TRUE(WaitUntil([] { return BuildingCosmeticSystem::Existing()->HasLoadData(); }));
    // The language screen may stand before the menu, and is confirmed only if it does.
    if (driver.SeesText("Choose your language")) driver.TapText("OK");
    WaitForPicture(driver);
    driver.Screenshot("customise-main-menu");
}

}  // namespace
}  // namespace pundo
