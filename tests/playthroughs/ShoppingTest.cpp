/*
 * Orders goods, upgrades tools and sets prices at the stall's PC, and follows the goods until they
 * land in crates or come out of the mailbox. An order goes from an app's cart through checkout and
 * confirmation to the delivery list, and becomes a crate at once or when enough days have started.
 * The tests tap the widgets a player would and then compare money, crates, tool tiers and prices
 * with what is expected. An app is left before the next one is opened, since the icons are on the
 * desktop.
 */
#include "support/game/ShoppingTest.h"
#include "engine/ui/widgets/TextField.h"
#include "support/game/play/ByHand.h"

#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/furnishing/FeaturePriceManager.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/tools/ToolsManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/ScreenHolds.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Shopping = ShoppingTest;

Ref<BuildItem> Item(const char* id) {
    return DataManager::Instance()->GetBuildItemData(id);
}

// The confirmation says when the order is left beside the stall: at once, the next morning, or in so many days, as
// the longest delivery in the cart; the shop's tag says how long each takes.
TEST_F(Shopping, TheConfirmationSaysWhenTheGoodsAreLeftBesideTheStall) {
    StartGame({.money = 500000, .rank = 7});
    Driver driver(*this);
    driver.Use("PC");
    // Reads the confirmation and then declines it, so nothing is paid and the cart keeps its goods
    // for the next call. That is why the last message asks for Lp115.000: the lantern's 40.000 is
    // still in the cart beside the lamp's 75.000, and the lamp's two days outlast the lantern's
    // one.
    const auto confirming = [&](std::string_view app) {
        CheckOut(driver, app);
        const std::string words = Part({app, "Confirm Order", "Message"})->Get<Text>()->GetText();
        driver.Tap(Part({app, "Confirm Order", "No"}));
        driver.Tap(Part({app, "Order Summary", "Close"}));
        return words;
    };
    driver.Tap("DIY Icon");
    driver.Tap(Part({"DIY App", "stool-red", "Add"}));
    EXPECT_EQ(confirming("DIY App"), "Pay Lp15.000? The goods are left beside the stall at once.");
    driver.Tap("PC Back");

    driver.Tap("Decor Icon");
    EXPECT_EQ(Part({"Decor App", "paper-lantern", "Arrival", "Label"})->Get<Text>()->GetText(), "1-day delivery");
    driver.Tap(Part({"Decor App", "paper-lantern", "Add"}));
    EXPECT_EQ(confirming("Decor App"), "Pay Lp40.000? The goods are left beside the stall tomorrow morning.");
    driver.Tap(Part({"Decor App", "rattan-lamp", "Add"}));
    Save().SetLanguageUsed(Language::Indonesia);
    EXPECT_EQ(confirming("Decor App"), "Bayar Lp115.000? Barang diantar ke samping warung dalam 2 hari.");
}

class ShoppingByScheme : public ShoppingTest, public testing::WithParamInterface<Scheme> {};

TEST_P(ShoppingByScheme, ExactMoneyBuysThreeCratesAndOneLpLessBuysNothing) {
    StartGame();
    // The sum is worked out from the item, so the test holds when the price changes. One Lp short
    // has to be refused and the exact sum accepted, down to a balance of 0: at a price of 100, 299
    // buys nothing and 300 buys three.
    const float total = 3 * Item("stock-pundo")->itemPrice.BuyPrice();
    Game().AddCurrency(MoneyType::Lp, total - 1);
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    driver.Use("PC");
    driver.Tap("SayurCrate Icon");
    for (int unit = 0; unit < 3; ++unit) driver.Tap(Part({"SayurCrate App", "stock-pundo", "Add"}));
    CheckOut(driver, "SayurCrate App");
    driver.Tap(Part({"SayurCrate App", "No Money", "Yes"}));
    EXPECT_EQ(Money(), total - 1);
    EXPECT_TRUE(Deliveries().Orders().empty());

    Game().AddCurrency(MoneyType::Lp, 1);
    // The three units are still in the cart after the refusal, so checkout is tapped again without
    // adding them.
    driver.Tap(Part({"SayurCrate App", "Checkout"}));
    driver.Tap(Part({"SayurCrate App", "Confirm Order", "Yes"}));
    driver.Tap("PC Exit");
    driver.WaitUntil("away from the PC", HasTheHandsBack);
    EXPECT_EQ(Money(), 0);
    ASSERT_TRUE(driver.WaitAtMost(3, [] { return Count(Crates()) == 3; })) << "three crates have landed";

    const auto stock = [] {
        return PundoSystem::Instance()->assemblingSystem->GetIngredientStock(Item("ingredient-pundo"));
    };
    // Unpacking one of the three crates leaves two lying, and using the cart must then raise the
    // stock above this first reading. How much one crate brings is left open.
    const int before = stock();
    player.Unpack("stock-pundo");
    driver.Use("Cart Front");
    driver.WaitUntil("the cart is restocked", [&] { return stock() > before; });
    EXPECT_EQ(Count(Crates()), 2);
}

INSTANTIATE_TEST_SUITE_P(, ShoppingByScheme, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// Days are passed by raising the day-start event instead of playing them. The tracker shows 2, the
// first event makes it 1 and the second lands the crate; before each event there must be no crate
// yet.
TEST_F(Shopping, ATwoDayOrderCountsDownAndLandsOnTheSecondMorningOrAfterTheAdvert) {
    StartGame({.money = 500000});
    Driver driver(*this);
    const auto orderPainting = [&] {
        driver.Tap("Decor Icon");
        driver.Tap(Part({"Decor App", "Tab1"}));
        driver.Tap(Part({"Decor App", "volcano-painting", "Add"}));
        Buy(driver, "Decor App");
        driver.Press("CloseMenu");
    };
    // Leaves the tracker open. The loop goes back to the desktop itself, while the advert part
    // needs the tracker to stay for its Deliver Now button.
    const auto track = [&](const char* expected) {
        driver.Tap("Tracker Icon");
        driver.WaitForText(expected);
    };
    SitAtPc();
    orderPainting();
    for (const char* expected : {"Days left: 2", "Days left: 1"}) {
        track(expected);
        driver.Tap("PC Back");
        EXPECT_TRUE(Crates().empty());
        DayNightManager::Instance()->OnDayStartEvent.Raise();
    }
    EXPECT_TRUE(driver.WaitAtMost(3, [] { return Count(Crates()) == 1; })) << "the crate lands on the second morning";

    orderPainting();
    track("Days left: 2");
    driver.WaitUntil("an advert is loaded", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); });
    driver.Tap("Deliver Now");
    // The first painting's crate was never unpacked, so the second one brings the count to 2. The
    // long limit leaves time for the advert to play.
    driver.WaitUntil(
        "the crate lands", [] { return Count(Crates()) == 2; }, 30);
    EXPECT_TRUE(driver.SeesText("Nothing is on the way"));
}

TEST_F(Shopping, SevenUnopenedCratesComeOutOfTheMailboxAsFiveAndTwo) {
    StartGame();
    for (int crate = 0; crate < 7; ++crate) Deliveries().AddItemOnDelivery("stock-pundo", 0);
    StepSeconds(1);
    // After two restarts no crate lies about, yet the seven must still come out below, none lost
    // and none doubled.
    SaveAndRestart();
    SaveAndRestart();
    EXPECT_TRUE(Crates().empty());

    Driver driver(*this);
    // The counts are running totals: the first use lets out 5, the second the remaining 2, which
    // makes 7. The mailbox's notice stays on while something is left inside, so it is on at 5 and
    // off at 7.
    for (const int expected : {5, 7}) {
        driver.Use("Common Mailbox");
        EXPECT_TRUE(driver.WaitAtMost(8,
                                      [&] {
                                          return Count(Crates()) == expected &&
                                                 Find("Common Mailbox")->FindChild("Notice")->IsActive() ==
                                                     (expected < 7);
                                      }))
            << "the mailbox lets out " << expected << " crates in all";
        EXPECT_EQ(Find("Common Mailbox")->FindChild("Notice")->IsActive(), expected < 7);
        driver.LookAt("Loot Mailbox");
    }
    driver.Use("Common Mailbox");
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return notices.back() == "ui-top-popup-mailbox-empty"; }))
        << "the empty mailbox says so";
}

TEST_F(Shopping, AToolUpgradeWithoutTheMoneyIsRefused) {
    StartGame({.money = 1000});
    Driver driver(*this);
    SitAtPc();
    driver.Tap("Tools Icon");
    driver.Tap(Part({"Brush Row", "Upgrade"}));
    // The refusal comes in place of the confirmation, so Tool Confirm must not be open, and tier
    // and money stay as they were.
    driver.WaitForText("You need more money");
    EXPECT_FALSE(Part({"Tool Confirm"})->IsActive());
    EXPECT_EQ(ToolsManager::Instance()->GetToolCurrTier(ToolTypeEnum::Brush), 0);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(Shopping, AToolIsUpgradedAndAPriceSetInTheirApps) {
    StartGame({.money = 500000});
    Driver driver(*this);
    SitAtPc();
    driver.Tap("Tools Icon");
    driver.Tap(Part({"Brush Row", "Upgrade"}));
    driver.Tap(Part({"Tool Confirm", "Yes"}));
    EXPECT_EQ(ToolsManager::Instance()->GetToolCurrTier(ToolTypeEnum::Brush), 1);
    EXPECT_LT(Money(), 500000);
    EXPECT_TRUE(ScreenHolds::IsEscapeHeld());

    // The last tier needs a higher rank.
    driver.Tap(Part({"Brush Row", "Upgrade"}));
    // The presses below close the refusal and then the app, so Escape has to be free again by now.
    // The wait between them keeps the second press from falling on a refusal that is still
    // closing.
    EXPECT_FALSE(ScreenHolds::IsEscapeHeld());
    const Ref<SceneObject> refusal = Part({"Tool Refusal"});
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return IsSettled(refusal); })) << "refused";
    driver.Press("CloseMenu");
    driver.WaitUntil("the refusal has closed", [&] { return !refusal->IsActive(); });
    driver.Press("CloseMenu");
    driver.WaitUntil("back on the desktop", [this] { return IsAtRest(Find("Prices Icon")); });

    driver.Tap("Prices Icon");
    // Held by reference, so each later CurrentPrice() gives the price as it stands after a tap or
    // an entry.
    const FeatureConfig& feature = FeaturePriceManager::Instance()->featureList.at(0);
    const auto shown = [&] { return Part({"Price Rows", "Current", "Label"})->Get<Text>()->GetText(); };
    EXPECT_EQ(shown(), TextFormat::CurrencyMoney(feature.CurrentPrice()));
    driver.Tap(Part({"Price Rows", "More"}));
    // One tap on More adds a tenth of the default price: from a default of 20 it would be 22.
    EXPECT_FLOAT_EQ(feature.CurrentPrice(), feature.defaultPrice * 1.1f);
    EXPECT_EQ(shown(), TextFormat::CurrencyMoney(feature.CurrentPrice())) << "a changed price is money as before";
    // A decimal comma is read as a point, a currency sign or Lp in front is passed over, 250 comes
    // out as 100, and text that is no number brings back the default price.
    const std::pair<const char*, float> cases[] = {
        {"25,5", 25.5f}, {"NaN", feature.defaultPrice}, {"$250", 100}, {"Lp30", 30}};
    for (const auto& [typed, price] : cases) {
        driver.Tap(Part({"Price Rows", "Typed"}));
        // Clears the field first, or the new text would be joined to the old. Four presses do for
        // these cases; one that leaves a longer price in the field needs more.
        for (int character = 0; character < 4; ++character) driver.PressControl(Key::Backspace);
        driver.Type(typed);
        driver.PressControl(Key::Enter);
        EXPECT_EQ(feature.CurrentPrice(), price) << typed;
    }

    // The first press closes the app, the second the PC.
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsScreenOpen());
    driver.Press("CloseMenu");
    driver.WaitUntil("back on the desktop", [this] { return IsAtRest(Find("Prices Icon")); });
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsScreenOpen());
    const auto closed = ScreenClosed();
    driver.Press("CloseMenu");
    driver.WaitUntil("away from the PC", closed);
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());
}

// The pad alone types a feature's price in the PC's price app, and the press that ends the spelling sets it.
TEST_F(Shopping, ThePadSpellsAFeaturePrice) {
    StartGame();
    Stallkeeper player(*this, Scheme::Gamepad);
    ByHand hand(player.driver, Scheme::Gamepad);
    SitAtPc();
    hand.Press("Prices Icon");
    const FeatureConfig& feature = FeaturePriceManager::Instance()->featureList.at(0);
    const auto field = Part({"Price Rows", "Typed"})->Get<TextField>();
    hand.Press(Part({"Price Rows", "Typed"}));
    EXPECT_TRUE(player.driver.WaitAtMost(1, [this] { return Find("Spelling Hint/Line")->IsActive(); }))
        << "the pad is told how to spell";
    // Erases as many letters as the field holds, since the price it starts with has no fixed
    // length.
    hand.Erase(static_cast<int>(field->GetText().size()));
    hand.Write("42");
    EXPECT_TRUE(player.driver.WaitAtMost(1, [&] { return field->GetText() == "42"; })) << field->GetText();
    hand.Shoot("pc-price");
    // This press has to end the spelling and set the price, and do no more: if the PC took it as
    // well, the app might not stay open.
    player.driver.PressControl(GamepadButton::South);
    EXPECT_TRUE(player.driver.WaitAtMost(1, [&] { return feature.CurrentPrice() == 42; })) << feature.CurrentPrice();
    EXPECT_TRUE(GameUIScreensManager::Instance()->IsScreenOpen()) << "the app stays open";
}

}  // namespace
}  // namespace pundo
