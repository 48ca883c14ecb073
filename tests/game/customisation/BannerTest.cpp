/*
 * Exercises the stall's banner from the PC app to the saved game: the name's text, colour, place
 * and size, the stickers, their prices, and how the main menu and a restart bring it all back.
 * Changes go first to a preview or a provisional state; a confirmed payment makes them last, and
 * closing the app unpaid puts the name and its layout back. StickerManager holds the placed and
 * previewed stickers, CustomizeSystem the name's layout and the fee, and the app's tabs drive
 * both. Tests usually ask with ChangeButton or PurchaseSticker and then answer with
 * ConfirmPurchase, in that order.
 */
#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "game/customisation/CustomisationSaveData.h"
#include "game/customisation/banner/CustomizeSystem.h"
#include "game/customisation/banner/DraggableSticker.h"
#include "game/customisation/banner/StickerItemData.h"
#include "game/customisation/banner/StickerManager.h"
#include "game/customisation/banner/UICustomize.h"
#include "game/customisation/banner/UICustomizeBanner.h"
#include "game/customisation/banner/UIStickerEntry.h"
#include "game/customisation/cosmetics/BuildingCosmeticSystem.h"
#include "game/customisation/cosmetics/SignItemData.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "support/HeardSounds.h"
#include "support/game/ShoppingTest.h"

namespace pundo {
namespace {

using Direction = CustomizeSystem::TextMoveDirection;
// Item ids as the sticker data knows them. A new game already owns the first two; the star costs
// Lp 5.000 and the crown 5 crystals.
constexpr int kBowl = 1, kChilli = 2, kStar = 3, kCrown = 11;

// Gives the tests the shared managers and short ways to the app, its sticker panel and the panel's
// entries.
class Banner : public ShoppingTest {
protected:
    // The base class goes first, because the managers and the banner text are taken from the game
    // it sets up.
    void Arrange(const GameStart& start) override {
        ShoppingTest::Arrange(start);
        stickers = StickerManager::Instance();
        banner = CustomizeSystem::Instance();
        text = stickers->bannerText;
    }
    static Ref<UICustomize> App() { return GameUIScreensManager::Instance()->Screen<UICustomize>("uiCustomize"); }
    static Ref<UICustomizeBanner> Panel() { return Scenes::FindObject("Sticker Panel")->Get<UICustomizeBanner>(); }
    // Opens the store-name app on the PC as its icon does.
    void OpenApp() { OpenPcApp<UICustomize>("uiCustomize"); }
    // Looks the entry up by item id on each call. An unknown id gives an empty reference, which
    // the tests do not check before using it.
    Ref<UIStickerEntry> Entry(int id) {
        for (const Ref<UIStickerEntry>& entry : Panel()->Entries()) {
            if (entry->ItemData()->ItemID == id) return entry;
        }
        return {};
    }
    // Place and size are kept apart: this is the rectangle's offset, while the size is the
    // object's scale.
    Vec2 TextAt() const { return text->Get<Rect>()->Offset(); }

    // After a restart the tests fetch the managers again instead of going on with these members.
    Ref<StickerManager> stickers;
    Ref<CustomizeSystem> banner;
    Ref<Text> text;
};

TEST_F(Banner, ANewGameShowsTheNameSmallestInTheMiddleWithTheTwoDefaultStickersOnceOnly) {
    StartGame();
    EXPECT_EQ(text->GetText(), "PUNDO STORE");
    EXPECT_EQ(TextAt(), Vec2(0));
    // 3 is the lower end of the name's scale, the same value that the input 1 gives in the scaling
    // test below.
    EXPECT_EQ(text->Object()->LocalScale(), Vec3(3));
    EXPECT_TRUE(stickers->PlacedSticker(kBowl) && stickers->PlacedSticker(kChilli));
    EXPECT_TRUE(stickers->PreviewSticker(kBowl)) << "the preview shows what the banner shows";
    SaveAndRestart();
    // The text moves in two dimensions, so a stored depth of 2 could easily be lost when the
    // layout is written back.
    EXPECT_EQ(Save().Part<BannerLayoutSaved>().customizeSystemData.textPosition, Vec3(0, 0, 2))
        << "an unchanged layout keeps its stored z";
    EXPECT_EQ(
        std::ranges::count(Save().Part<CustomisationSaved>().stickerSaveDataList, kBowl, &StickerSaveData::stickerID),
        1);
    // Loads the very list that was just loaded. Entries have to be matched by id, or the two
    // defaults would become four.
    StickerManager::Instance()->LoadStickers(Save().Part<CustomisationSaved>().stickerSaveDataList);
    EXPECT_EQ(StickerManager::Instance()->Entries().size(), 2u) << "loading again adds nothing";
    EXPECT_EQ(StickerManager::Instance()->PlacedSticker(kBowl)->Get<Rect>()->Offset(), Vec2(-190, 20));
    EXPECT_EQ(Save().equippedSignId, "");
    EXPECT_TRUE(Save().unlockedSignId.empty());
}

TEST_F(Banner, TheNameMovesWithinItsBoundsAndScalesInTwoHalves) {
    StartGame();
    struct Move {
        Vec2 from;
        Direction direction;
        Vec2 to;
    };
    // Limits are 85 up and 60 to either side. From 82 a step of 5 would reach 87 and is held at
    // 85; from 90, already outside, a step down lands on 85. A sideways move leaves the height
    // alone, even at -84.
    for (const Move& move : {Move{{0, 82}, Direction::Up, {0, 85}}, Move{{0, 85}, Direction::Up, {0, 85}},
                             Move{{0, 90}, Direction::Down, {0, 85}}, Move{{58, 0}, Direction::Right, {60, 0}},
                             Move{{-58, -84}, Direction::Left, {-60, -84}}}) {
        text->Get<Rect>()->SetOffset(move.from);
        banner->AdjustTextPosition(5, move.direction);
        EXPECT_EQ(TextAt(), move.to);
        EXPECT_EQ(banner->CurrentTextPosition, Vec3(move.to, 0));
    }
    // Inputs 1 to 50 map to scales 3 to 5.5, and 50 to 100 to 5.5 to 8. So 25.5, halfway through
    // the first part, gives 4.25, and 75 gives 6.75. Inputs beyond either end are held at 3 and 8.
    const std::pair<float, float> scales[] = {{1, 3},   {25.5f, 4.25f}, {50, 5.5f}, {75, 6.75f},
                                              {100, 8}, {0, 3},         {200, 8}};
    for (const auto& [input, scale] : scales) {
        banner->AdjustTextScale(input);
        EXPECT_NEAR(text->Object()->LocalScale().x, scale, 1e-4f) << input;
    }
    // Just below the joint between the halves: 3 + 2.5 * 48.9 / 49 is about 5.495, so the size
    // does not jump there.
    banner->AdjustTextScale(49.9f);
    EXPECT_NEAR(text->Object()->LocalScale().y, 5.495f, 1e-3f);
    banner->ResetTextPosition();
    EXPECT_EQ(banner->CurrentTextPosition, Vec3(0));
    EXPECT_EQ(banner->CurrentTextScale, 49.9f) << "a reset leaves the size";
    EXPECT_EQ(CustomizeSystem::ParseNameColor("#FF0000"), Color::FromHex("FF0000"));
    // Text that is no hex colour falls back to black.
    EXPECT_EQ(CustomizeSystem::ParseNameColor("red"), kBlack);
}

// A sticker is checked against, and paid in, its own money; a refused payment changes nothing.
TEST_F(Banner, AStickerIsPaidInItsOwnMoneyAndARefusedPaymentChangesNothing) {
    StartGame({.money = 50000});
    OpenApp();
    App()->SelectTab(static_cast<int>(CustomizeOption::ChangeBanner));
    // One crystal short of the price, with plenty of the other money, so a check against the wrong
    // balance would let this through.
    Game().SetCurrency(MoneyType::Crystal, 4);
    HeardSounds heard;
    Panel()->PurchaseSticker(Entry(kCrown));
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_FALSE(Panel()->ConfirmPopup()->Object()->IsActiveSelf()) << "Lp 50.000 does not pay for a Crystal sticker";

    Game().SetCurrency(MoneyType::Crystal, 5);
    Panel()->PurchaseSticker(Entry(kCrown));
    ASSERT_TRUE(Panel()->ConfirmPopup()->Object()->IsActiveSelf()) << "a balance equal to the price is enough";
    Game().SetCurrency(MoneyType::Crystal, 2);  // spent elsewhere while the question was open
    // The balance is checked again at the moment of confirming. With 2 crystals left, nothing is
    // unlocked, charged or announced.
    Panel()->ConfirmPurchase();
    Step(10);
    EXPECT_FALSE(Entry(kCrown)->IsOwned());
    // The manager may have no entry for a sticker never bought, so the lookup is tested before its
    // flag is read.
    EXPECT_FALSE(stickers->FindEntry(kCrown) && stickers->FindEntry(kCrown)->isUnlocked);
    EXPECT_EQ(Money(MoneyType::Crystal), 2);
    EXPECT_EQ(Money(), 50000);
    EXPECT_FALSE(Contains(notices, std::string("popup-stiker-purchased-successfully")));

    // The same purchase with enough crystals shows that the refusal above left nothing behind that
    // blocks a second try.
    Game().SetCurrency(MoneyType::Crystal, 5);
    Panel()->PurchaseSticker(Entry(kCrown));
    Panel()->ConfirmPurchase();
    Step(10);
    EXPECT_TRUE(Entry(kCrown)->IsOwned());
    EXPECT_EQ(Money(MoneyType::Crystal), 0);
    EXPECT_EQ(Money(), 50000) << "no fee on top of a sticker";
    EXPECT_TRUE(Contains(notices, std::string("popup-stiker-purchased-successfully")));
}

TEST_F(Banner, StickersPutOnThePreviewReachTheBannerOnlyWhenConfirmedAndStayAfterARestart) {
    StartGame({.money = 100000});
    OpenApp();
    App()->SelectTab(static_cast<int>(CustomizeOption::ChangeBanner));
    Panel()->PurchaseSticker(Entry(kStar));
    Panel()->ConfirmPurchase();
    Panel()->EquipSticker(Entry(kStar));
    Panel()->EquipSticker(Entry(kStar));
    const Ref<SceneObject> preview = stickers->PreviewSticker(kStar);
    ASSERT_TRUE(preview);
    const Vec2 landed = preview->Get<Rect>()->Offset();
    // A newly equipped sticker lands near the middle but not on a fixed point, so up to 2 units
    // are allowed on each axis.
    EXPECT_LE(std::abs(landed.x), 2.f);
    EXPECT_LE(std::abs(landed.y), 2.f);
    EXPECT_EQ(stickers->PreviewStickerCount(), 3) << "equipping twice adds one";
    EXPECT_FALSE(stickers->PlacedSticker(kStar));

    // Placed directly instead of dragged, to have an exact position to find again on the banner
    // and after the restart.
    preview->Get<Rect>()->SetOffset({100, 30});
    stickers->PreviewSticker(kChilli)->Get<DraggableSticker>()->OnPointerClick({});
    stickers->PreviewSticker(kChilli)->FindChild("Take Off")->Get<Button>()->Click();
    EXPECT_FALSE(stickers->PreviewSticker(kChilli));
    EXPECT_TRUE(stickers->PlacedSticker(kChilli)) << "until the change is confirmed";

    // Read after the star was paid for, so the difference below is the banner fee alone.
    const float before = Money();
    EXPECT_EQ(Panel()->BannerFee(), banner->FeeAmount()) << "the fee that the question names is the one charged";
    // One fee covers the whole arrangement: the star added, its new place, and the chilli taken
    // off.
    App()->ChangeButton();
    App()->ConfirmPurchase();
    Step(10);
    EXPECT_EQ(Money(), before - banner->FeeAmount());
    EXPECT_FALSE(stickers->PlacedSticker(kChilli));
    ASSERT_TRUE(stickers->PlacedSticker(kStar));
    EXPECT_EQ(stickers->PlacedSticker(kStar)->Get<Rect>()->Offset(), Vec2(100, 30));

    // The test asks for no save of its own before restarting, so the confirmed stickers must
    // already be stored.
    RestartGame();
    const auto again = StickerManager::Instance();
    ASSERT_TRUE(again->PlacedSticker(kStar));
    EXPECT_EQ(again->PlacedSticker(kStar)->Get<Rect>()->Offset(), Vec2(100, 30));
    EXPECT_FALSE(again->PlacedSticker(kChilli));
    EXPECT_TRUE(again->FindEntry(kChilli)->isUnlocked) << "taken off, still owned";
}

TEST_F(Banner, ARemovalTakesEveryStickerOffAndARefillPutsTheBoughtOnesOnThePreview) {
    StartGame({.money = 100000});
    OpenApp();
    App()->SelectTab(static_cast<int>(CustomizeOption::ChangeBanner));
    // Removing everything asks first, through its own popup. After the yes it reaches banner,
    // preview and save directly, without the confirming step that equipping needs.
    Find("Sticker Panel")->FindDescendant("Remove All")->Get<Button>()->Click();
    Find("Sticker Reset")->FindDescendant("Yes")->Get<Button>()->Click();
    EXPECT_FALSE(stickers->PlacedSticker(kBowl) || stickers->PlacedSticker(kChilli));
    EXPECT_FALSE(stickers->PreviewSticker(kBowl));
    EXPECT_FALSE(stickers->FindEntry(kBowl)->isEquipped);
    EXPECT_FALSE(Entry(kBowl)->IsEquipped());
    // Taking a sticker off changes only whether it is equipped; ownership stays.
    EXPECT_TRUE(Entry(kBowl)->IsOwned());
    const auto saved = Save().Part<CustomisationSaved>().stickerSaveDataList;
    EXPECT_TRUE(std::ranges::none_of(saved, &StickerSaveData::isEquipped)) << "saved at once";

    Panel()->PurchaseSticker(Entry(kStar));
    Panel()->ConfirmPurchase();
    // The refill is limited to purchases of this visit, so the star comes back while the bowl,
    // owned since the start, stays off.
    Find("Sticker Panel")->FindDescendant("New Only")->Get<Button>()->Click();
    ASSERT_TRUE(stickers->PreviewSticker(kStar)) << "what was bought in this visit";
    // The refill puts the sticker exactly in the middle, so no tolerance is needed here.
    EXPECT_EQ(stickers->PreviewSticker(kStar)->Get<Rect>()->Offset(), Vec2(0));
    EXPECT_FALSE(stickers->PreviewSticker(kBowl));
}

TEST_F(Banner, TheTabActionsLeaveTheLayoutOutAndTheSizeGoesByWholeSteps) {
    StartGame();
    OpenApp();
    auto app = App();
    // The layout tab can be selected directly, but stepping never lands on it. From there next
    // leads to the name tab and previous to the banner tab, and those two alternate.
    app->SelectTab(static_cast<int>(CustomizeOption::AdjustText));
    app->NextPrevTab(true);
    EXPECT_EQ(app->CurrentTab(), static_cast<int>(CustomizeOption::ChangeName));
    app->NextPrevTab(false);
    EXPECT_EQ(app->CurrentTab(), static_cast<int>(CustomizeOption::ChangeBanner));
    app->NextPrevTab(true);
    EXPECT_EQ(app->CurrentTab(), static_cast<int>(CustomizeOption::ChangeName));
    app->SelectTab(static_cast<int>(CustomizeOption::AdjustText));
    // Slider values are rounded to whole steps, with halves going to the even neighbour: 2.5
    // becomes 2, but 3.5 becomes 4.
    for (const auto& [value, stepped] : {std::pair(2.5f, 2.f), {3.5f, 4.f}, {80.2f, 80.f}}) {
        app->OnScaleValueChange(value);
        EXPECT_EQ(banner->CurrentTextScale, stepped);
    }
    app->ResetAllAdjustment();
    EXPECT_EQ(banner->CurrentTextScale, 1) << "back to the size the tab was entered with";
}

TEST_F(Banner, DraggingKeepsTheWholeStickerOnThePreview) {
    StartGame();
    OpenApp();
    App()->SelectTab(static_cast<int>(CustomizeOption::ChangeBanner));
    Step(5);
    const auto sticker = stickers->PreviewSticker(kBowl)->Get<DraggableSticker>();
    sticker->OnBeginDrag({});
    // A pull far past the corner must stop where the sticker's edge meets the preview's. With half
    // sizes of 240 by 80 for the preview and 22 for the sticker, its centre stops at (218, 58).
    sticker->OnDrag({.delta = Vec2(5000, 5000)});
    EXPECT_EQ(sticker->Get<Rect>()->Offset(), Vec2(240 - 22, 80 - 22));
    sticker->OnDrag({.delta = Vec2(-50000, -50000)});
    EXPECT_EQ(sticker->Get<Rect>()->Offset(), Vec2(-240 + 22, -80 + 22));
    // Letting go must not move the sticker away from the place the drag ended at.
    sticker->OnEndDrag({});
    EXPECT_EQ(sticker->Get<Rect>()->Offset(), Vec2(-240 + 22, -80 + 22));
}

// Each question before a payment names the price with its money, a crystal sticker's too.
TEST_F(Banner, EveryConfirmationNamesThePriceInItsMoney) {
    // Both balances cover every price asked about, so each question really opens instead of being
    // refused. None of them is confirmed.
    StartGame({.money = 100000});
    Game().SetCurrency(MoneyType::Crystal, 5);
    OpenApp();
    const auto message = [&](const char* popup) {
        return Find(popup)->FindDescendant("Message")->Get<Text>()->GetText();
    };
    struct Case {
        const char* what;
        // Unlike a plain function pointer, std::function can also hold the rows that capture the
        // fixture.
        std::function<void()> ask;
        const char* popup;
        std::string shown;
    };
    const Case cases[] = {
        {"the name",
         [] {
             App()->Object()->FindDescendant("Name Input")->Get<TextField>()->SetText("WARUNG BU SRI");
             App()->ChangeButton();
         },
         "Name Confirm", "Make this change to the banner for Lp25.000?"},
        {"the layout",
         [] {
             App()->SelectTab(static_cast<int>(CustomizeOption::AdjustText));
             App()->ChangeButton();
         },
         "Name Confirm", "Keep this place and size of the name for Lp25.000?"},
        {"a sticker for money", [&] { Panel()->PurchaseSticker(Entry(kStar)); }, "Sticker Confirm",
         "Buy this sticker for Lp5.000?"},
        {"a sticker for crystals", [&] { Panel()->PurchaseSticker(Entry(kCrown)); }, "Sticker Confirm",
         "Buy this sticker for " + TextFormat::GetPrefix(MoneyType::Crystal) + " 5?"},
        {"the stickers put on", [] { Panel()->OpenConfirmPopup(); }, "Sticker Confirm",
         "Put these stickers on the banner for Lp25.000?"},
    };
    for (const Case& each : cases) {
        // Compared as string views, because == on two char pointers would compare addresses.
        // Sticker questions belong to the banner tab, so that tab has to be selected before
        // asking.
        if (std::string_view(each.popup) == "Sticker Confirm") {
            App()->SelectTab(static_cast<int>(CustomizeOption::ChangeBanner));
        }
        each.ask();
        EXPECT_EQ(message(each.popup), each.shown) << each.what;
        // The two popups are closed in different ways: the sticker panel closes its own, while the
        // name popup is closed through its component.
        if (std::string_view(each.popup) == "Sticker Confirm") {
            Panel()->CloseConfirmPopup();
        } else {
            Find(each.popup)->Get<OpenClosePopUp>()->CloseMenu();
        }
        // Lets the closing finish before the next row opens a question, possibly in the same
        // popup.
        Step(30);
    }
}

TEST_F(Banner, ANamePreviewGoesBackOnClosingAndAConfirmedOneIsPaidOnceAndSaved) {
    StartGame({.money = 100000});
    OpenApp();
    auto app = App();
    // The field is kept while the app closes and opens again, and the second half of the test
    // types into the same one.
    const auto input = app->Object()->FindDescendant("Name Input")->Get<TextField>();
    input->SetText("WARUNG BU SRI");
    // A preview writes the typed name on the real banner without paying for it or saving it.
    app->PreviewButton();
    EXPECT_EQ(text->GetText(), "WARUNG BU SRI");
    // The sticker tab's eye shows the saved name again, on the banner and on the tab's own preview.
    app->SelectTab(static_cast<int>(CustomizeOption::ChangeBanner));
    Step(10);
    Find("Sticker Panel")->FindDescendant("Saved Name")->Get<Button>()->Click();
    EXPECT_EQ(text->GetText(), "PUNDO STORE");
    EXPECT_EQ(Find("Sticker Preview")->FindDescendant("Banner Name")->Get<Text>()->GetText(), "PUNDO STORE");
    app->SelectTab(static_cast<int>(CustomizeOption::ChangeName));
    // Shows the typed name once more, so that closing the app has something to undo.
    app->PreviewButton();
    app->BackBtnPressed();
    Step(30);
    EXPECT_EQ(text->GetText(), "PUNDO STORE");

    OpenApp();
    input->SetText("WARUNG BU SRI");
    // Name and colour are changed together, and a single fee is expected for both.
    app->Object()->FindDescendant("Name Colour")->Get<ColorPicker>()->SetColor(Color::FromHex("FF0000").value());
    app->ChangeButton();
    app->ConfirmPurchase();
    EXPECT_EQ(Money(), 100000 - banner->FeeAmount());
    EXPECT_EQ(Save().businessName, "WARUNG BU SRI");
    EXPECT_EQ(Save().businessNameColor, "#FF0000");
    EXPECT_EQ(text->GetColor(), Color::FromHex("FF0000").value());

    // An empty name keeps the saved one, and the fee and the colour still go through.
    app->Object()->FindDescendant("Name Colour")->Get<ColorPicker>()->SetColor(Color::FromHex("00FF00").value());
    // Nothing is typed this time and only the colour differs, which is still a change worth a fee:
    // two fees have been paid in all.
    app->ChangeButton();
    app->ConfirmPurchase();
    EXPECT_EQ(Money(), 100000 - 2 * banner->FeeAmount());
    EXPECT_EQ(Save().businessName, "WARUNG BU SRI");
    EXPECT_EQ(Save().businessNameColor, "#00FF00");
    RestartGame();
    EXPECT_EQ(StickerManager::Instance()->bannerText->GetText(), "WARUNG BU SRI");
}

// A blank name in the saved colour would change nothing: it is refused before the fee is asked, and nothing is paid.
TEST_F(Banner, ARenameThatChangesNothingIsRefusedFree) {
    StartGame({.money = 100000});
    OpenApp();
    auto app = App();
    const auto input = app->Object()->FindDescendant("Name Input")->Get<TextField>();
    // A name of nothing but spaces has to count as empty too.
    for (const char* blank : {"", "  "}) {
        input->SetText(blank);
        app->ChangeButton();
        EXPECT_FALSE(Find("Name Confirm")->IsActive());
        // Confirms although no question is open, so the refusal has to hold in the payment itself
        // and not just in the popup.
        app->ConfirmPurchase();
        EXPECT_EQ(Money(), 100000);
        EXPECT_EQ(Save().businessName, "PUNDO STORE");
    }
    EXPECT_THAT(notices, testing::Contains("ui-customize-name-empty"));
}

// The banner is read from down the street, not only from the stall's front.
TEST_F(Banner, TheBannerIsSeenFromTheFarEndOfTheStreet) {
    StartGame({});
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    // The text's parent is the board that carries the canvas, so both the aim and the visibility
    // test use it.
    const Vec3 board = text->Object()->Parent()->Position();
    // The three viewpoints lie about 25, 64 and 72 units from the board and 3.3 below it, one
    // straight in front and two far to the sides.
    for (const Vec3 eye : {board + Vec3(0, -3.3f, -25), board + Vec3(45, -3.3f, -45), board + Vec3(-60, -3.3f, -40)}) {
        camera->Object()->SetPosition(eye);
        // The camera is aimed at the board, so a failure comes from distance or angle and not from
        // looking elsewhere.
        camera->Object()->LookAt(board);
        EXPECT_TRUE(text->Object()->Parent()->Get<WorldCanvas>()->IsSeenBy(*camera))
            << Distance(eye, board) << " m away";
    }
}

// The app stands over the desktop as the current screen with the game paused, and closing it returns to the desktop,
// where the game goes on; the desktop's own close then leaves the PC.
TEST_F(Banner, TheAppPausesTheGameOverTheDesktopAndClosingItReturnsThere) {
    StartGame({.money = 100000});
    OpenApp();
    GameUIScreensManager& screens = *GameUIScreensManager::Instance();
    Driver driver(*this);
    EXPECT_TRUE(screens.IsCurrent("uiCustomize"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Find("PC Desktop")->IsActive()) << "the desktop stays open beneath it";
    // Puts a question on top of the app, giving three layers to back out of: the question, the
    // app, and the desktop.
    App()->OpenConfirmPopup();
    Step(10);
    // The step back must work while the time scale is 0, so closing may not depend on scaled game
    // time.
    driver.Press("CloseMenu");
    Step(10);
    EXPECT_TRUE(screens.IsCurrent("uiCustomize")) << "the first back closes the question only";
    driver.Press("CloseMenu");
    Step(30);
    EXPECT_FALSE(Find("Store Name App")->IsActive());
    EXPECT_TRUE(screens.IsCurrent("pcOpScreen"));
    // Time runs again although the player has not left the PC: the pause belongs to the app, not
    // to the desktop.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GameInputManager::Instance()->IsInUIPanel()) << "still at the PC";
    EXPECT_FALSE(screens.Open("inventoryScreen")) << "nothing else opens over the desktop";
    driver.Press("CloseMenu");
    Step(30);
    EXPECT_FALSE(screens.IsScreenOpen());
    EXPECT_FALSE(Find("PC Desktop")->IsActive());
}

TEST_F(Banner, ABalanceEqualToTheFeeIsRefused) {
    // Exactly the banner fee. Unlike a sticker, which a balance equal to its price can buy, a
    // banner change needs more than its fee.
    StartGame({.money = 25000});
    OpenApp();
    HeardSounds heard;
    App()->ChangeButton();
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_TRUE(Scenes::FindObject("Store Name App")->FindDescendant("No Money")->IsActiveSelf());
}

// Leaving the layout tab and coming back keeps the layout that closing restores, so an unpaid one never stays.
TEST_F(Banner, AnUnpaidLayoutGoesBackEvenAfterTheTabWasLeftAndEntered) {
    StartGame({.money = 100000});
    OpenApp();
    auto app = App();
    const auto layout = static_cast<int>(CustomizeOption::AdjustText);
    app->SelectTab(layout);
    // Four steps of 5 lift the name to 20, and the single step right after re-entering the tab
    // makes it (5, 20).
    for (int i = 0; i < 4; ++i) app->TopTextAdjustment();
    app->OnScaleValueChange(80);
    app->SelectTab(static_cast<int>(CustomizeOption::ChangeName));
    // Entering the tab again must not take the moved layout as the one to restore, or closing
    // would bring back (0, 20) and size 80 instead of the paid state.
    app->SelectTab(layout);
    app->RightTextAdjustment();
    EXPECT_EQ(TextAt(), Vec2(5, 20));
    app->BackBtnPressed();
    Step(30);
    EXPECT_EQ(TextAt(), Vec2(0));
    EXPECT_EQ(banner->CurrentTextPosition, Vec3(0));
    EXPECT_EQ(banner->CurrentTextScale, 1);
    EXPECT_EQ(Money(), 100000);

    // The counterpart: after a confirmed payment the same way out must leave the moved name where
    // it is.
    OpenApp();
    app->SelectTab(layout);
    app->TopTextAdjustment();
    app->ChangeButton();
    app->ConfirmPurchase();
    app->BackBtnPressed();
    Step(30);
    EXPECT_EQ(TextAt(), Vec2(0, 5)) << "a paid layout stays";
    EXPECT_EQ(Money(), 100000 - banner->FeeAmount());
}

TEST_F(Banner, TheMainMenuDressesItsBannerFromTheSavedGame) {
    // Writes name, colour, layout and roof straight into the save, so the menu has values to show
    // that differ from a new game's.
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.businessName = "KEDAI ANI";
        save.businessNameColor = "#FF0000";
        save.Part<BannerLayoutSaved>().customizeSystemData = {100, {10, -20, 0}};
        save.equippedAtapBuildingCosmetic = "roof-zinc";
    }});
    SaveAndRestart();
    LaunchToMenu();
    // The menu's manager appears some time after the launch, so its existence is tested before it
    // is asked for a sticker.
    ASSERT_TRUE(
        WaitUntil([] { return StickerManager::Existing() && StickerManager::Existing()->PlacedSticker(kBowl); }));
    const auto menu = StickerManager::Existing();
    EXPECT_TRUE(menu->IsMainMenuScene());
    EXPECT_EQ(menu->bannerText->GetText(), "KEDAI ANI");
    EXPECT_EQ(menu->bannerText->GetColor(), Color::FromHex("FF0000").value());
    EXPECT_EQ(menu->bannerText->Get<Rect>()->Offset(), Vec2(10, -20));
    // The saved size of 100 is the top of the input range and so becomes the largest scale, 8.
    EXPECT_EQ(menu->bannerText->Object()->LocalScale(), Vec3(8));
    EXPECT_FALSE(menu->PreviewSticker(kBowl)) << "the menu has no preview";
    // Building cosmetics report their own loading, so the roof is looked up only after this second
    // wait.
    ASSERT_TRUE(WaitUntil([] { return BuildingCosmeticSystem::Existing()->HasLoadData(); }));
    const auto roof = BuildingCosmeticSystem::Existing()->GetContainer(BuildingCosmeticTypeEnum::AtapRumah);
    ASSERT_TRUE(roof->currBuildingCosmetic);
    EXPECT_EQ(roof->currBuildingCosmetic->buildingCosmeticItemData->itemID, "roof-zinc");
}

}  // namespace
}  // namespace pundo
