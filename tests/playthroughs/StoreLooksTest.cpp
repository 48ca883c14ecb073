/*
 * Plays three purchases on the stall's PC, each run once by keyboard and mouse and once by pad: a
 * coloured store name, a sticker on the banner and a roof. A test opens an app, tries a change on,
 * answers the question that asks for the money, then compares the money, the managers' state and
 * the scene. The fixture's helpers carry the steps that differ by scheme or need waiting, with
 * ByHand pressing and taking pictures, and Stallkeeper reaching the PC and writing the name. Each
 * test ends by saving and restarting, to show that what was paid for comes back.
 */
#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/customisation/cosmetics/BuildingCosmeticSystem.h"
#include "game/customisation/cosmetics/SignItemData.h"
#include "game/framework/localisation/Language.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/save/OfflineDataManager.h"
#include "support/game/ShoppingTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"
#include "window/Pictures.h"

namespace pundo {
namespace {

// The numbers the sticker manager knows the two stickers by; the list in the app finds the same
// ones by name, as sticker-star and sticker-crown.
constexpr int kStar = 3, kCrown = 11;
// Charged once for applying a name and once for applying stickers, apart from a sticker's own
// price. Money is compared exactly, which holds because whole amounts of this size fit a float
// without rounding.
constexpr float kFee = 25'000;

// The store's name, its stickers and its roof, changed on the PC by the keys and the mouse, and again by the pad alone.
class StoreLooksBy : public ShoppingTest, public testing::WithParamInterface<Scheme> {
protected:
    // Looked up on every call, so that it reads the banner of the scene that is loaded now, be it
    // the stall or the main menu.
    static Ref<Text> BannerName() { return StickerManager::Existing()->bannerText; }
    static std::string Shown(std::string_view path) { return Scenes::FindObject(path)->Get<Text>()->GetText(); }
    static std::string ShownRoof() {
        const auto shown =
            BuildingCosmeticSystem::Existing()->GetContainer(BuildingCosmeticTypeEnum::AtapRumah)->currBuildingCosmetic;
        // With no roof set the result is empty, so a comparison with an item's ID fails as a plain
        // mismatch.
        return shown ? shown->buildingCosmeticItemData->itemID : "";
    }
    // Serves a first opening as well as a second one: the walk to the PC is left out while the
    // desktop still shows.
    void OpenApp(Stallkeeper& player, ByHand& hand, const char* icon, const char* app) {
        if (!Find("PC Desktop")->IsActive()) player.UsePc();
        hand.Press(icon);
        player.driver.WaitUntil("the app is open", [&] { return IsSettled(Find(app)); });
    }
    void Close(Driver& driver, const char* app) {
        // The condition is made while the app is still open and polled after the press; keep this
        // order.
        const auto closed = ScreenClosed();
        driver.Press("CloseMenu");
        driver.WaitUntil(fmt::format("the {} has closed", app), closed);
    }
    // Pure red: by the mouse swept past the ends of the hue and the shade, by the pad pressed through its shades.
    void PickRed(Driver& driver, ByHand& hand) {
        const Ref<SceneObject> picker = Part({"Store Name App", "Name Colour"});
        if (hand.Pad()) {
            hand.Press(picker);  // from white to a pale shade of the same hue
            hand.Press(picker);  // and on to the full one
            return;
        }
        // Both swipes start inside the picker and end 200 outside it, so the values stop at their
        // ends wherever the picker lies. With an area from (300, 100) to (500, 300), the first
        // goes from (320, 114) to (100, 114) and the second from (480, 280) to (700, 500).
        const Area area = picker->Get<Rect>()->ScreenArea();
        driver.Swipe({area.min.x + 20, area.min.y + 14}, {area.min.x - 200, area.min.y + 14});
        driver.Swipe({area.max.x - 20, area.max.y - 20}, {area.max.x + 200, area.max.y + 200});
    }
    // Presses what asks a question, and pictures the question once it shows.
    void Ask(ByHand& hand, Driver& driver, const Ref<SceneObject>& button, const Ref<SceneObject>& answer,
             const std::string& picture) {
        // The caller looks up both parts before this press, so the answer must be findable while
        // its question is still hidden. The question is left open for the caller to answer.
        hand.Press(button);
        driver.WaitUntil("the question at rest", [&] { return IsAtRest(answer); });
        hand.ShootInEveryLanguage(picture);
    }
    void TypeName(Stallkeeper& player, ByHand& hand, std::string_view name) {
        // The hint is checked in the middle of the writing, when the name has been written but
        // WriteStoreName has not yet returned.
        player.onSight = [&](std::string_view what) {
            if (what != "store-name-written") return;
            EXPECT_EQ(Find("Spelling Hint/Line")->IsActive(), hand.Pad()) << "the pad alone is told how to spell";
        };
        player.WriteStoreName(name);
        // The callback refers to this call's hand, so it is replaced by an empty one before
        // returning.
        player.onSight = [](std::string_view) {};
    }
};
// Runs every test of the fixture under both schemes. The scheme's printed name ends the test's
// name, so it has to stay made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, StoreLooksBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// First an unpaid preview is dropped by closing the app, with the money still at 100000. Then the
// same name is typed again, coloured and paid for, which leaves 75000.
TEST_P(StoreLooksBy, ANamePreviewGoesBackOnClosingAndARedNameIsPaidOnceAndShownWhereverTheStoreIsNamed) {
    StartGame({.money = 100000});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ByHand hand(driver, GetParam());
    OpenApp(player, hand, "Store Name Icon", "Store Name App");
    hand.ShootInEveryLanguage("store-name");

    TypeName(player, hand, "Sri");
    hand.Press(Part({"Store Name App", "Preview"}));
    EXPECT_EQ(BannerName()->GetText(), "Sri");
    hand.Shoot("store-name-preview");
    Close(driver, "Store Name App");
    EXPECT_FALSE(Find("Store Name App")->IsActive());
    EXPECT_EQ(BannerName()->GetText(), "PUNDO STORE") << "an unpaid preview goes back";
    EXPECT_EQ(Money(), 100000);

    OpenApp(player, hand, "Store Name Icon", "Store Name App");
    TypeName(player, hand, "Sri");
    PickRed(driver, hand);
    Ask(hand, driver, Part({"Store Name App", "Apply Name"}), Part({"Name Confirm", "Yes"}), "store-name-confirm");
    EXPECT_TRUE(driver.SeesText(TextFormat::CurrencyMoney(kFee))) << "the fee is written as every other price";
    hand.Press(Part({"Name Confirm", "Yes"}));
    EXPECT_EQ(Money(), 100000 - kFee) << "one fee";
    EXPECT_EQ(Save().businessName, "Sri");
    // The save keeps the colour with its leading #, while the parser is given the digits without
    // it.
    EXPECT_EQ(Save().businessNameColor, "#FF0000");
    EXPECT_EQ(BannerName()->GetText(), "Sri");
    EXPECT_EQ(BannerName()->GetColor(), Color::FromHex("FF0000").value());
    EXPECT_EQ(Shown("Drinks Board/Face/Store"), "Sri");
    EXPECT_EQ(Shown("Crackers Board/Face/Store"), "Sri");
    Close(driver, "Store Name App");
    EXPECT_EQ(Money(), 100000 - kFee);

    SaveAndRestart();
    LaunchToMenu();
    // The manager is tested for null first, as there may be none while the menu is still loading.
    ASSERT_TRUE(WaitUntil([] { return StickerManager::Existing() && StickerManager::Existing()->IsMainMenuScene(); }));
    EXPECT_EQ(BannerName()->GetText(), "Sri");
    EXPECT_EQ(BannerName()->GetColor(), Color::FromHex("FF0000").value());
    // The language question may lie over the menu, so it is answered before the picture, and only
    // if it shows.
    if (driver.SeesText("Choose your language")) driver.TapText("OK");
    WaitForPicture(driver);
    hand.Shoot("store-name-main-menu");
}

TEST_P(StoreLooksBy, ABoughtStickerDraggedAndConfirmedStaysAfterARestartAndOneForCrystalIsRefused) {
    StartGame({.money = 100000});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ByHand hand(driver, GetParam());
    OpenApp(player, hand, "Store Name Icon", "Store Name App");
    hand.Press(Part({"Store Name App", "Tab ChangeBanner"}));
    driver.WaitUntil("the stickers' page has come to rest", [this] { return IsSettled(Find("Store Name App")); });
    hand.ShootInEveryLanguage("stickers");

    Ask(hand, driver, Part({"Sticker List", "sticker-star", "Buy"}), Part({"Sticker Confirm", "Yes"}),
        "sticker-confirm");
    hand.Press(Part({"Sticker Confirm", "Yes"}));
    const auto stickers = StickerManager::Existing();
    ASSERT_TRUE(stickers->FindEntry(kStar)->isUnlocked);
    // Taken after the purchase, so that the sticker's own price need not be known here and only
    // the fee is measured below.
    const float afterSticker = Money();
    hand.Press(Part({"Sticker List", "sticker-star", "Put On"}));
    ASSERT_TRUE(stickers->PreviewSticker(kStar));
    // The pad drags with its pointer, as anything is dragged.
    driver.Drag(stickers->PreviewSticker(kStar), Part({"Sticker Preview", "sticker-chilli"}));
    // Kept before paying: the placed sticker must have exactly this offset, both right after the
    // payment and after the restart.
    const Vec2 dragged = stickers->PreviewSticker(kStar)->Get<Rect>()->Offset();
    EXPECT_GT(dragged.x, 100);
    hand.Press(Part({"Store Name App", "Apply Stickers"}));
    driver.WaitUntil("the question", [&] { return Part({"Name Confirm", "Yes"})->IsActive(); });
    hand.Press(Part({"Name Confirm", "Yes"}));
    EXPECT_EQ(Money(), afterSticker - kFee);
    ASSERT_TRUE(stickers->PlacedSticker(kStar));
    EXPECT_EQ(stickers->PlacedSticker(kStar)->Get<Rect>()->Offset(), dragged);
    hand.Shoot("stickers-placed");

    // The crown is sold for Crystal, of which there are none.
    Ask(hand, driver, Part({"Sticker List", "sticker-crown", "Buy"}), Part({"Store Name App", "No Money", "Yes"}),
        "sticker-no-money");
    // Reads the message's ID and not its words, so the check does not depend on the language. It
    // is a function because the same message part is read again for the second refusal.
    const auto refusal = [&] {
        return Part({"Store Name App", "No Money", "Message"})->Get<LanguageText>()->StringID();
    };
    EXPECT_EQ(refusal(), "purchase-no-crystal") << "crystals are not earned by serving";
    hand.Press(Part({"Store Name App", "No Money", "Yes"}));
    EXPECT_FALSE(stickers->FindEntry(kCrown)->isUnlocked);
    EXPECT_EQ(Money(), afterSticker - kFee);
    // The fee that is short afterwards is money again.
    Game().ReduceCurrency(MoneyType::Lp, Money() - kFee);
    hand.Press(Part({"Store Name App", "Apply Stickers"}));
    driver.WaitUntil("the refusal", [&] { return Part({"Store Name App", "No Money", "Yes"})->IsActive(); });
    EXPECT_EQ(refusal(), "purchase-no-money");
    hand.Press(Part({"Store Name App", "No Money", "Yes"}));
    Close(driver, "Store Name App");

    SaveAndRestart();
    // The manager is fetched anew, since the one in stickers was taken before the restart.
    ASSERT_TRUE(StickerManager::Existing()->PlacedSticker(kStar));
    EXPECT_EQ(StickerManager::Existing()->PlacedSticker(kStar)->Get<Rect>()->Offset(), dragged);
    EXPECT_FALSE(StickerManager::Existing()->FindEntry(kCrown)->isUnlocked);
}

TEST_P(StoreLooksBy, ARoofConfirmedTwiceIsPaidOnceAndComesBackAfterAnotherIsTriedOn) {
    StartGame({.money = 1'000'000, .rank = 3});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    ByHand hand(driver, GetParam());
    OpenApp(player, hand, "Style Icon", "Style App");
    hand.Press(Part({"Style App", "Tab roof"}));
    driver.WaitUntil("the roofs' page has come to rest", [this] { return IsSettled(Find("Style App")); });
    hand.ShootInEveryLanguage("style-roof");
    Ask(hand, driver, Part({"Roof Page", "roof-glazed", "Buy"}), Part({"Style App", "Confirm", "Yes"}),
        "style-confirm");
    Save().SetLanguageUsed(Language::Indonesia);
    EXPECT_TRUE(driver.SeesText("Genteng Biru Mengilap"))
        << "the question names the roof in a language picked meanwhile";
    // Back to English before the answer is pressed, so that the later pictures do not keep the
    // other language.
    Save().SetLanguageUsed(Language::English);
    const float before = Money();
    hand.Press(Part({"Style App", "Confirm", "Yes"}));
    // The second confirmation is pressed only if the question still takes one; either way a single
    // price of 250000 may be gone.
    if (Part({"Style App", "Confirm", "Yes"})->IsActive()) hand.Press(Part({"Style App", "Confirm", "Yes"}));
    EXPECT_EQ(Money(), before - 250'000) << "one roof";
    // A question left open is dismissed, so that the next press reaches the roof's page.
    if (Part({"Style App", "Confirm", "No"})->IsActive()) hand.Press(Part({"Style App", "Confirm", "No"}));
    hand.Press(Part({"Roof Page", "roof-glazed", "Use"}));
    EXPECT_EQ(ShownRoof(), "roof-glazed");
    // Pressing the roof's own entry, not its Buy or Use, only tries it on: it shows at once and
    // nothing is paid.
    hand.Press(Part({"Roof Page", "roof-palm"}));
    EXPECT_EQ(ShownRoof(), "roof-palm") << "tried on";
    hand.Shoot("style-roof-preview");
    Close(driver, "Style App");
    driver.WaitUntil("the bought roof is back", [] { return ShownRoof() == "roof-glazed"; });
    EXPECT_EQ(Money(), before - 250'000);
    SaveAndRestart();
    // The roof is read only once the system has its saved data, as before that it could still show
    // another.
    ASSERT_TRUE(WaitUntil([] { return BuildingCosmeticSystem::Existing()->HasLoadData(); }));
    EXPECT_EQ(ShownRoof(), "roof-glazed");
}

}  // namespace
}  // namespace pundo
