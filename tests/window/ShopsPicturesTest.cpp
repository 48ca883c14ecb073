/*
 * Walks one running game through the crate shop, the exclusive store and the advert money app,
 * taking a picture in each language at each stop and checking there that no text is cut off. The
 * stops lead on from one another: a window is closed before the next is opened, and the lamp is
 * claimed only once the pages have been pictured with it unowned. Between the pictures it checks
 * what the screens show, such as the sum of the chances and the detail beside each page.
 */
#include <algorithm>
#include <string>

#include "engine/ui/Rect.h"
#include "engine/ui/UiQueries.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/rewards/exclusive/ExclusiveStoreUIScript.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/driver/Driver.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

using ShopsPictures = ShoppingTest;

// The crate shop, its confirmation and its chances, the exclusive store's pages and the advert money app, in each
// language, with no text cut off.
TEST_F(ShopsPictures, EveryShopScreenInEveryLanguage) {
    StartGame({.money = 250000, .rank = 2});
    Driver driver(*this);
    const auto shoot = [&](const std::string& name) {
        InEveryLanguage([&](Language, const std::string& suffix) {
            WaitForPicture(driver);
            driver.Screenshot(name + "-" + suffix);
            driver.ExpectNoTextCutOff(name);
        });
    };
    const auto screens = GameUIScreensManager::Instance();

    GenericShopLootboxScript::Open();
    shoot("shop-crates");
    driver.Tap("Info");
    shoot("shop-crates-chances");
    // Each card shows its own share of its group's chance, so that together they make the whole.
    float shownChances = 0;
    for (const VisibleText& text : Ui::VisibleTexts()) {
        // The test for empty comes first, since back() on an empty string is undefined. Every
        // visible text ending in % is counted, so another percentage on this screen would spoil
        // the sum.
        if (text.text.empty() || text.text.back() != '%') continue;
        std::string number = text.text.substr(0, text.text.size() - 1);
        // Some languages write a decimal comma, at which std::stof may stop: "12,5" would then
        // count as 12, while "12.5" counts in full.
        std::replace(number.begin(), number.end(), ',', '.');
        shownChances += std::stof(number);
    }
    EXPECT_NEAR(shownChances, 100, 0.1f);
    driver.Tap("Chances/Window/Buttons/Yes");
    driver.Tap("Spin Ten");
    shoot("shop-crates-confirm");
    driver.Tap("Buy Ten/Window/Buttons/No");
    screens->Screen<GenericShopLootboxScript>("lootboxScreen")->SelectCase(1, false);
    shoot("shop-crates-advert");
    // The condition is made while the screen is still open and only waited on after the tap; the
    // store's closing below keeps the same order.
    const auto lootboxClosed = ScreenClosed();
    driver.Tap("Lootbox Screen/Window/Header/Close");
    driver.WaitUntil("the crates have closed", lootboxClosed);

    // Beside each page the detail tells of one of its own tiles.
    const auto detail = [this] { return Find("Exclusive Detail/Name")->Get<LanguageText>()->StringID(); };
    ExclusiveStoreUIScript::Open();
    EXPECT_EQ(detail(), "item-golden-lamp");
    shoot("shop-exclusive-decor");
    driver.Tap("Exclusive Pages/Decor/Goods/Grand Banner/Words");
    EXPECT_EQ(detail(), "item-grand-banner");
    driver.Tap("Exclusive Tabs/Crates");
    EXPECT_EQ(detail(), "exclusive-tab-crates");
    shoot("shop-exclusive-crates");
    driver.Tap("Exclusive Tabs/Offers");
    EXPECT_EQ(detail(), "exclusive-open-ads");
    shoot("shop-exclusive-offers");
    driver.Tap("Exclusive Tabs/Decor");
    // Coming back to the page chooses its first detail again, not the banner tapped earlier.
    EXPECT_EQ(detail(), "item-golden-lamp");

    // A good that is owned shows its tag where its button stood, and nothing of the button around it.
    driver.Tap("Exclusive Pages/Decor/Goods/Lamp/Buy");
    driver.WaitUntil("the claim has come to rest", [] { return IsSettled(Scenes::FindObject("Claim Rewards")); });
    driver.TapText("Claim");
    driver.WaitUntil("the lamp is claimed", [] { return !Scenes::FindObject("Claim Rewards"); });
    const auto lamp = [this](const std::string& part) { return Find("Exclusive Pages/Decor/Goods/Lamp/" + part); };
    EXPECT_TRUE(lamp("Owned")->IsActive());
    EXPECT_FALSE(lamp("Buy")->IsActive()) << "the greyed button would show round the tag";
    const Area tag = lamp("Owned")->Get<Rect>()->ScreenArea();
    // The lamp's own button is hidden by now, so the banner's, in another row, gives the column.
    // For that reason only the left and right edges are compared.
    const Area button = Find("Exclusive Pages/Decor/Goods/Grand Banner/Buy")->Get<Rect>()->ScreenArea();
    EXPECT_TRUE(tag.min.x >= button.min.x && tag.max.x <= button.max.x) << "the tag stands in the buttons' column";
    EXPECT_TRUE(Find("Exclusive Pages/Decor/Goods/Lamp")->Get<Rect>()->ScreenArea().Contains(tag));
    EXPECT_TRUE(tag.Intersection(lamp("Price")->Get<Rect>()->ScreenArea()).IsEmpty());
    shoot("shop-exclusive-owned");
    const auto storeClosed = ScreenClosed();
    driver.Tap("Exclusive Store/Window/Header/Close");
    driver.WaitUntil("the store has closed", storeClosed);

    Stallkeeper(*this).UsePc();
    WaitForPicture(driver);
    driver.Tap("Ads Icon");
    shoot("shop-advert-money");
}

}  // namespace
}  // namespace pundo
