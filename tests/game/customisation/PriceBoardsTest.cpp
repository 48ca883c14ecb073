/*
 * Checks that the boards in the scene show the prices and the store name that the game holds, and
 * that they follow later changes without being rebuilt. The tests change a name or a price through
 * the app or the price manager, then read the text objects by their scene path. Changes are read
 * back with no step in between, so a board has to react within the call that makes the change.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/TextField.h"
#include "game/business_day/products/BaseProductContainer.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customisation/banner/UICustomize.h"
#include "game/customisation/boards/PriceBoards.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/furnishing/FeaturePriceManager.h"
#include "support/game/ShoppingTest.h"

namespace pundo {
namespace {

class PriceBoards : public ShoppingTest {
protected:
    static std::string Shown(std::string_view path) { return Scenes::FindObject(path)->Get<Text>()->GetText(); }
    // Expected texts go through the game's own formatter, so the tests depend on the amounts and
    // not on how money is written.
    static std::string Lp(float amount) { return Game().GetFormattedCurrency(MoneyType::Lp, amount); }
};

TEST_F(PriceBoards, TheMenuBoardsShowUnitPricesAndFollowARename) {
    StartGame({.money = 100000});
    Step(5);
    const auto products = BusinessProductManager::Existing();
    EXPECT_EQ(Shown("Drinks Board/Face/Lines/drink-unta/Price"),
              Lp(products->GetProductContainer("drink-unta")->UnitPrice()));
    EXPECT_EQ(Shown("Crackers Board/Face/Lines/kerupuk-rambak/Price"),
              Lp(products->GetProductContainer("kerupuk-rambak")->UnitPrice()));
    EXPECT_EQ(Shown("Drinks Board/Face/Store"), "PUNDO STORE");

    // The new name is typed into the app and confirmed as a purchase, which is why this game
    // starts with money.
    const auto app = OpenPcApp<UICustomize>("uiCustomize");
    app->Object()->FindDescendant("Name Input")->Get<TextField>()->SetText("BAKSO MAS JOKO");
    app->ChangeButton();
    app->ConfirmPurchase();
    EXPECT_EQ(Shown("Drinks Board/Face/Store"), "BAKSO MAS JOKO");
    EXPECT_EQ(Shown("Crackers Board/Face/Store"), "BAKSO MAS JOKO");
}

TEST_F(PriceBoards, EveryFeatureBoardFollowsEveryPriceChangeAndAnUnknownFeatureIsLeftAlone) {
    StartGame();
    // Hourly is built with perHour and a known feature; Unknown names a feature for which no price
    // is shown, so its placeholder text has to survive.
    const auto board = Build<PriceBoard>(R"(
- {name: Hourly, PriceBoard: {priceContainer: {featureID: Drink, featureText: ./Words, perHour: true}},
   children: [{name: Words, LanguageText: {text: "-"}}]}
- {name: Unknown, PriceBoard: {priceContainer: {featureID: Land, featureText: ./Words}},
   children: [{name: Words, LanguageText: {text: "-"}}]}
)");
    Step(2);
    // With perHour the amount is put into a localised sentence at {val}; the other boards show the
    // bare amount.
    EXPECT_EQ(Shown("Hourly/Words"), Localize("price-board", {{"{val}", Lp(5)}}));
    EXPECT_EQ(Shown("Feature Prices/Face/Prices/Kerupuk/Price"), Lp(2));
    // Two features get different prices, 25 and 8, so a board that took another feature's update
    // would show the wrong one.
    FeaturePriceManager::Existing()->UpdatePrice(static_cast<int>(BusinessFeatureIDEnum::Kerupuk), 25);
    FeaturePriceManager::Existing()->UpdatePrice(static_cast<int>(BusinessFeatureIDEnum::Drink), 8);
    EXPECT_EQ(Shown("Feature Prices/Face/Prices/Kerupuk/Price"), Lp(25));
    EXPECT_EQ(Shown("Feature Prices/Face/Prices/Drink/Price"), Lp(8));
    EXPECT_EQ(Shown("Hourly/Words"), Localize("price-board", {{"{val}", Lp(8)}}));
    EXPECT_EQ(Shown("Unknown/Words"), "-");
    board->Object()->SetActive(false);
    // The 9 is missed because the board is off, and the 10 is missed although it is on again:
    // listening ends with the first switching off, and the text stays at 8.
    FeaturePriceManager::Existing()->UpdatePrice(static_cast<int>(BusinessFeatureIDEnum::Drink), 9);
    board->Object()->SetActive(true);
    FeaturePriceManager::Existing()->UpdatePrice(static_cast<int>(BusinessFeatureIDEnum::Drink), 10);
    EXPECT_EQ(Shown("Hourly/Words"), Localize("price-board", {{"{val}", Lp(8)}})) << "switched off, it listens no more";
}

}  // namespace
}  // namespace pundo
