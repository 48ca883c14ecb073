/*
 * Plays through the places where things are bought, sold, won or given: the flea stand and its
 * junk basket, the exclusive store, the crate shop, the advert present and the magic fridge. Shops
 * holds the common way of using a stand, CrateShop adds what the crate tests share, and the ByHand
 * fixtures add helpers for the bag, the ground and the crate stage. A test acts through the
 * controls, waits until a window has come to rest before tapping or photographing it, and then
 * checks money, items and notices. Several restart the game to see what was kept.
 */
#include <set>

#include "engine/core/Lists.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Services.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/kitchen/shelves/BaseStockBox.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/rewards/fridge/KulkasAjaib.h"
#include "game/rewards/lootbox/LootboxController.h"
#include "game/rewards/lootbox/TimelineLootboxScript.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/notices/TopPopupNotifier.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Shops : public DiningTest {
protected:
    // Walks up to it and uses it until the condition holds.
    static void Use(Stallkeeper& player, const Target& target, std::string_view what,
                    const std::function<bool()>& done) {
        // The condition should turn true with the first use that works, as a change in the money
        // does. One that lags behind could let the use be repeated and buy a second time.
        player.UseUntil(target, what, done, 1.3f);
    }
};

class ShopsBy : public Shops, public testing::WithParamInterface<Scheme> {};

// Bought at a counter, unlocked by a trigger and sold at the bin, by keys and by pad.
TEST_P(ShopsBy, AtTheFleaStandTheDecorIsBoughtTheLampsUnlockedAndWhatIsHeldSold) {
    // The money is chosen to run down to a refusal: 60000 less 30000 for the palm, less 25000 for
    // the lamps, plus 500 for the bottle leaves 5500, which is too little for the teapot.
    StartGame({.money = 60000});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    Use(player, "Flea Stand/Palm", "the palm is paid for", [] { return Money() != 60000; });
    EXPECT_EQ(Inventory().GetItemStock("potted-palm", InventoryTypeEnum::GlobalBag), 1);
    EXPECT_EQ(Money(), 30000);
    const std::string scheme = testing::PrintToString(GetParam());
    driver.WaitUntil("the notice has faded in", HaveNoticesFadedIn);
    driver.Screenshot("flea-stand-bought-" + scheme);

    Use(player, "Festoon Box", "the lamps are paid for", [] { return Money() != 30000; });
    EXPECT_EQ(Money(), 5000);
    EXPECT_TRUE(Find("Stall Festoon")->IsActive());
    // Unlocking swaps two objects: the lamps go on and the box that sold them goes off, so it
    // can't be used to pay again.
    EXPECT_FALSE(Find("Festoon Box")->IsActiveSelf());
    driver.WaitUntil("the notice has faded in", HaveNoticesFadedIn);
    driver.Screenshot("flea-stand-unlocked-" + scheme);

    Hold("empty-bottle");
    Use(player, "Junk Basket", "the bottle is sold", [] { return !HeldObject(); });
    EXPECT_FALSE(HeldObject());
    EXPECT_EQ(Money(), 5500);
    EXPECT_EQ(notices.back(), "popup-sold-item");
    driver.WaitUntil("the notice has faded in", HaveNoticesFadedIn);
    driver.Screenshot("flea-stand-sold-" + scheme);

    // A refusal changes neither money nor hands, so the notice is the one sign that the use was
    // taken.
    Use(player, "Flea Stand/Teapot", "the teapot is refused", [&] { return notices.back() == "popup-no-money"; });
    EXPECT_EQ(notices.back(), "popup-no-money");
    EXPECT_EQ(Money(), 5500);

    SaveAndRestart();
    EXPECT_TRUE(Find("Stall Festoon")->IsActive()) << "the lamps stay bought";
    EXPECT_EQ(Money(), 5500);
}

// A box of drinks used up is taken from the stall to the junk basket and sold for a tenth of its price; one with
// drinks left is let fall where the player stands, for another filling.
TEST_F(Shops, AUsedUpBoxIsSoldAtTheJunkBasketAndOneWithDrinksLeftIsKept) {
    StartGame({.money = 1000, .rank = 3});
    Stallkeeper player(*this);
    player.driver.WalkTo(Vec3{3, 0, 12}, 0.5f);
    // Zero drinks left makes the box used up. Its sale adds 1500 to the 1000 at hand, hence 2500,
    // and it must not be lying on the ground as well.
    Hold("drink-qamua-stock-box", BaseStockBox::PropertiesFor(0, true));
    player.ClearAwayBox();
    EXPECT_FALSE(HeldObject());
    EXPECT_FLOAT_EQ(Money(), 2500) << "a tenth of the box's 15000 Lp";
    EXPECT_EQ(notices.back(), "popup-sold-item");
    EXPECT_TRUE(OnTheGround("drink-qamua-stock-box").empty());

    // Five drinks left, so the same call must not sell it: the money stays at 2500 and the box
    // lies within 2 of the player. The size is asserted before the first entry is read.
    Hold("drink-qamua-stock-box", BaseStockBox::PropertiesFor(5, true));
    player.ClearAwayBox();
    EXPECT_FALSE(HeldObject());
    EXPECT_FLOAT_EQ(Money(), 2500);
    ASSERT_EQ(OnTheGround("drink-qamua-stock-box").size(), 1);
    EXPECT_LT(FlatDistance(OnTheGround("drink-qamua-stock-box")[0]->Position(), PlayerScript::Existing()->Position()),
              2);
}

// The exclusive store from its HUD button: a good bought once for good, the detail beside each page, and the crate
// shop over the store, by keys and by pad.
TEST_P(ShopsBy, TheExclusiveStoreSellsAGoodOnceAndOpensTheCrateShopOverItself) {
    StartGame({.money = 250000});
    Driver driver(*this, GetParam());
    const std::string scheme = testing::PrintToString(GetParam());
    const auto screens = GameUIScreensManager::Instance();
    // Reads the string's id and not its words, so the checks do not depend on the language.
    const auto detail = [this] { return Find("Exclusive Detail/Name")->Get<LanguageText>()->StringID(); };
    // The keys have a key for it; a pad goes through the pause menu.
    const bool pad = GetParam() == Scheme::Gamepad;
    if (pad) {
        driver.Press("Menu");
        driver.WaitUntil("the pause panel has opened", IsScreenSettled);
        driver.Screenshot("exclusive-from-pause-" + scheme);
        driver.Tap("Pause Panel/Window/Body/Open Exclusive Store");
    } else {
        driver.Press("Exclusive Store");
    }
    // Both conditions are needed. On the pad's way in the pause panel is already open and settled,
    // so a settled screen alone could pass before the store is there.
    driver.WaitUntil("the store has opened",
                     [&] { return screens->IsCurrent("exclusiveStoreScreen") && IsScreenSettled(); });
    EXPECT_EQ(detail(), "item-golden-lamp");
    driver.Screenshot("exclusive-decor-" + scheme);

    driver.Tap("Exclusive Pages/Decor/Goods/Lamp/Buy");
    driver.WaitUntil("the claim has come to rest", [] { return IsSettled(Scenes::FindObject("Claim Rewards")); });
    driver.Screenshot("exclusive-bought-" + scheme);
    driver.TapText("Claim");
    driver.WaitUntil("the lamp is claimed", [] { return !Scenes::FindObject("Claim Rewards"); });
    // The lamp costs 150000 of the 250000. The money is looked at once the claim window is gone.
    EXPECT_EQ(Money(), 100000);
    EXPECT_TRUE(Find("Exclusive Pages/Decor/Goods/Lamp/Owned")->IsActive());
    // Tapping the words of a good, and not its Buy button, moves the detail to it without a
    // purchase.
    driver.Tap("Exclusive Pages/Decor/Goods/Grand Banner/Words");
    EXPECT_EQ(detail(), "item-grand-banner");

    driver.Tap("Exclusive Tabs/Crates");
    EXPECT_EQ(detail(), "exclusive-tab-crates");
    driver.Tap("Open Crates");
    driver.WaitUntil("the crate shop over the store", [this] { return IsSettled(Find("Lootbox Screen")); });
    driver.Screenshot("exclusive-crates-" + scheme);

    // The crates play in front of both screens, and both come back after.
    driver.Tap("Spin One");
    driver.Tap("Buy One/Window/Buttons/Yes");
    driver.WaitUntil("the crates", [] { return GameInputManager::Instance()->IsInTimelineCutscene(); });
    driver.Wait(1);  // a moment into the openings
    EXPECT_FALSE(Find("Exclusive Store")->IsActive()) << "nothing stands before the crates";
    EXPECT_FALSE(driver.SeesText("Exclusive Store"));
    driver.Screenshot("exclusive-crates-playing-" + scheme);
    driver.WaitUntil(
        "what was won has come to rest", [] { return IsAtRest(Scenes::FindObject("Gained One/Window/Buttons/Yes")); },
        40);
    // The store and the crate shop were both hidden for the openings. The store is the current
    // screen again even with the crate shop still open over it, so here the crate shop has to be
    // told open or closed by its own object and not by IsCurrent.
    EXPECT_TRUE(Find("Exclusive Store")->IsActive());
    EXPECT_TRUE(screens->IsCurrent("exclusiveStoreScreen"));
    driver.Tap("Gained One/Window/Buttons/Yes");
    driver.WaitUntil("what was won is put away", [this] { return !Find("Gained One")->IsActive(); });
    // The windows are closed from the top down, and each closing is waited for, since the next
    // Close button lies underneath: the pop-up is gone already, then the crate shop, the store,
    // and for the pad the pause menu.
    driver.Tap("Lootbox Screen/Window/Header/Close");
    driver.WaitUntil("the crate shop has closed", [this] { return !Find("Lootbox Screen")->IsActive(); });
    EXPECT_TRUE(screens->IsCurrent("exclusiveStoreScreen")) << "the store stays open below it";
    driver.Tap("Exclusive Store/Window/Header/Close");
    driver.WaitUntil("the store has closed", [this] { return !Find("Exclusive Store")->IsActive(); });
    if (pad) {
        EXPECT_TRUE(screens->IsCurrent("pausePanel")) << "back to the pause menu it came from";
        driver.Tap("Pause Panel/Window/Body/Resume");
    }
    driver.WaitUntil("back in the game", HasTheHandsBack);

    // What a crate gives is left to chance and may be money, so the sum has an upper bound and no
    // exact value: 100000 less 1000 for the crate plus at most 2000 won, that is 101000. The sum
    // itself is kept to compare after the restart.
    const float left = Money();
    EXPECT_LE(left, 100000 - 1000 + 2000) << "one crate was paid for";
    SaveAndRestart();
    EXPECT_EQ(Money(), left);
    // The lamp is listed in the save under the id "1".
    EXPECT_TRUE(Contains(Save().buyableUnlockedList, std::string("1"))) << "the lamp stays bought";
}

INSTANTIATE_TEST_SUITE_P(, ShopsBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo

namespace pundo {
namespace {

class CrateShop : public Shops {
protected:
    // Waits twice, because the screen becomes the current one before its widgets have stopped
    // moving. Callers tap Spin One right afterwards, so it has to be at rest when this returns.
    static void OpenTheCounter(Stallkeeper& player) {
        const auto screens = GameUIScreensManager::Instance();
        Use(player, "Crate Counter", "the crate shop", [&] { return screens->IsCurrent("lootboxScreen"); });
        player.driver.WaitUntil("the crate shop has opened", [] { return IsAtRest(Scenes::FindObject("Spin One")); });
    }

    // Looked up through the screen at each call, so the game must be running with its screens in
    // place. The reference is for use on the spot and should not be kept across a restart.
    static LootboxController& LootboxOf() {
        return *GameUIScreensManager::Instance()->Screen<GenericShopLootboxScript>("lootboxScreen")->Controller();
    }

    // Counts filled slots, not pieces. Something won that joins a stack already in the bag leaves
    // the number as it was, which is why the purchase test asks for at least as many as before and
    // not for more.
    static int BagCount() {
        int count = 0;
        for (const auto& slot : InventoryManager::Instance()->GetListInventory(InventoryTypeEnum::GlobalBag)) {
            if (!slot.IsEmpty()) ++count;
        }
        return count;
    }
};

class CrateShopBy : public CrateShop, public testing::WithParamInterface<Scheme> {};

// With the stall open, by keys and by pad: the purchase keeps itself, since the stall's hours keep the usual saves off.
TEST_P(CrateShopBy, ACrateTooDearIsRefusedAndOneThatIsPaidForDropsOpensAndStays) {
    // One Lp less than the 1000 a crate costs. The stall starts closed and is then opened by the
    // player, so that the purchase falls within its hours.
    StartGame({.money = 999, .seats = 1, .open = false});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    const std::string scheme = testing::PrintToString(GetParam());
    player.OpenTheStall();
    ASSERT_TRUE(BusinessManager::IsOpenNow());
    OpenTheCounter(player);
    driver.Screenshot("lootbox-shop-" + scheme);
    driver.Tap("Spin One");
    driver.WaitUntil("the confirmation has come to rest",
                     [] { return IsAtRest(Scenes::FindObject("Buy One/Window/Buttons/Yes")); });
    driver.Screenshot("lootbox-confirm-" + scheme);
    driver.Tap("Buy One/Window/Buttons/Yes");
    // This may be the first notice of the run, so the list is checked for being empty before its
    // last entry is read.
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !notices.empty() && notices.back() == "popup-no-money"; }));
    EXPECT_EQ(Money(), 999);

    Game().SetCurrency(MoneyType::Lp, 1500);
    const int before = BagCount();
    // Made after the refused try, so that the one sound counted belongs to the purchase that is
    // paid for.
    const HeardSounds heard;
    driver.Tap("Spin One");
    driver.Tap("Buy One/Window/Buttons/Yes");
    driver.Wait(1.5f);  // a moment into the opening
    EXPECT_EQ(heard.Count("Buy Lootbox"), 1);
    EXPECT_TRUE(GameInputManager::Instance()->IsInTimelineCutscene());
    driver.Screenshot("lootbox-crate-" + scheme);
    driver.WaitForText("You won", 12);
    driver.WaitUntil(
        "what was won has come to rest", [] { return IsAtRest(Scenes::FindObject("Gained One/Window/Buttons/Yes")); },
        5);
    driver.Screenshot("lootbox-won-one-" + scheme);
    const Area window = Find("Gained One/Window")->Get<Rect>()->ScreenArea();
    const auto cards = Find("Gained One/Window/Body/Cards")->GetAllInChildren<Rect>();
    // The list begins with the row itself, so a size of one would mean there is no card. This has
    // to hold before entry 1 is read.
    ASSERT_GT(cards.size(), 1u);
    const Area card = cards[1]->ScreenArea();  // the first card, after the row itself
    EXPECT_NEAR(card.Center().x, window.Center().x, 2.f) << "what was won sits in the middle of its pop-up";
    // 1500 less 1000. The refused try before it took nothing, and the pop-up of what was won is
    // still open at this point.
    EXPECT_EQ(Money(), 500);
    EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
    driver.Tap("Gained One/Window/Buttons/Yes");
    driver.WaitUntil("what was won is put away", [this] { return !Find("Gained One")->IsActive(); });
    const int after = BagCount();
    driver.Screenshot("lootbox-after-" + scheme);

    // The stall has to be open still, or the saving that comes with closing time could be what
    // keeps the purchase. For the same reason the restart below is the one that does not save
    // first.
    ASSERT_TRUE(BusinessManager::IsOpenNow());
    RestartGame();  // with nothing saved since the purchase
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(BagCount(), after);
    EXPECT_GE(after, before);
}

INSTANTIATE_TEST_SUITE_P(, CrateShopBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

// Whatever is on the screen when the language changes reads as a shop opened afresh in that language would.
TEST_F(CrateShop, TheOpenShopFollowsAChangeOfLanguageAndNamesTenCratesAsMany) {
    StartGame({.money = 250000});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    OpenTheCounter(player);
    const auto shop = GameUIScreensManager::Instance()->Screen<GenericShopLootboxScript>("lootboxScreen");
    // Sorted, because a shop translated in place and one built anew may list the same texts in a
    // different order. Repeated texts stay in the list, so their number is compared too.
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const VisibleText& text : Ui::VisibleTexts()) texts.push_back(text.text);
        std::ranges::sort(texts);
        return texts;
    };
    // Opens the shop again, then fills again whichever pop-up is active, and returns the texts
    // once they are still. It replaces what is on the screen, so the texts to compare have to be
    // taken before it is called; taken afterwards, the comparison would hold even if nothing had
    // followed the language.
    const auto afresh = [&] {
        shop->OpenShop();
        if (Find("Chances")->IsActive()) LootboxOf().CreateInfoList();
        if (Find("Buy Ten")->IsActive()) LootboxOf().BuySpinOnClick(false);
        driver.WaitForStillTexts();
        return shown();
    };
    // Each entry differs from the one before it. Ending in English matters as well: the chances
    // are opened in English next, so the switch to Indonesian there is a real change.
    const std::pair<Language, const char*> languages[] = {{Language::Indonesia, "Buka 10 Kotak Jajan"},
                                                          {Language::Melayu, "Buka 10 Kotak Snek"},
                                                          {Language::English, "Open 10 Snack Crates"}};
    for (const auto& [language, ten] : languages) {
        Save().SetLanguageUsed(language);
        driver.WaitForStillTexts();
        EXPECT_TRUE(driver.SeesText(ten)) << ten;
        const auto now = shown();
        EXPECT_EQ(now, afresh()) << "the shop itself";
    }

    // Cards and a confirmation that are open meanwhile.
    driver.Tap("Info");
    driver.WaitUntil("the chances have opened", [this] { return IsSettled(Find("Chances")); });
    // From here each pop-up is opened in one language and switched to another while it is open:
    // the chances from English to Indonesian, the confirmation from Indonesian to Malay, the
    // pop-up of what was won from Malay to English.
    Save().SetLanguageUsed(Language::Indonesia);
    driver.WaitForStillTexts();
    auto now = shown();
    EXPECT_EQ(now, afresh()) << "the chances";
    driver.Tap("Chances/Window/Buttons/Yes");
    driver.Tap("Spin Ten");
    driver.WaitUntil("the confirmation has come to rest",
                     [] { return IsAtRest(Scenes::FindObject("Buy Ten/Window/Buttons/Yes")); });
    Save().SetLanguageUsed(Language::Melayu);
    driver.WaitForStillTexts();
    now = shown();
    EXPECT_EQ(now, afresh()) << "the confirmation";
    driver.Tap("Buy Ten/Window/Buttons/Yes");
    driver.WaitUntil("the crates open", [] { return GameInputManager::Instance()->IsInTimelineCutscene(); });
    // Skips the ten openings, since this test is about the texts that follow them.
    driver.Press("Skip Timeline");
    driver.WaitUntil("what was won has come to rest",
                     [] { return IsAtRest(Scenes::FindObject("Gained Ten/Window/Buttons/Yes")); });
    Save().SetLanguageUsed(Language::English);
    driver.WaitForStillTexts();
    now = shown();
    // What was won can't be made afresh as the shop can, so there is nothing to compare the whole
    // screen with. Instead the final name of each reward is looked for, and it has to match one of
    // the shown texts in full.
    const auto& won = LootboxOf().SelectedItems();
    for (const RewardData& reward : won) {
        EXPECT_TRUE(std::ranges::find(now, reward.nameFinal()) != now.end()) << reward.nameFinal();
    }
}

}  // namespace
}  // namespace pundo

namespace pundo {
namespace {

class ShopsByHand : public Shops, public testing::WithParamInterface<Scheme> {
protected:
    static PickupPlaceScript& Hands() { return *PlayerScript::Existing()->pickupScript; }
    static int Lying() { return static_cast<int>(Store().GroundItems().size()); }
    static Vec3 Feet() { return PlayerScript::Existing()->Object()->Position(); }

    // From the bag into the hand, through the bag's screen.
    static void TakeFromTheBag(Driver& driver, std::string_view id) {
        // The slot is found in the same list that its place is counted in, since the widget is
        // named after that place: an item in the third slot has index 2 and is tapped as Slot2.
        const auto& bag = Inventory().GetListInventory(InventoryTypeEnum::GlobalBag);
        const auto slot = std::ranges::find_if(
            bag, [&](const auto& each) { return !each.IsEmpty() && each.ItemData && each.ItemData->itemID == id; });
        // A failed assertion leaves this helper but not the test that called it. The caller
        // therefore checks what is in the hand before it goes on.
        ASSERT_NE(slot, bag.end());
        driver.Press("Inventory");
        driver.WaitUntil("the bag has opened", IsScreenSettled);
        driver.Tap(fmt::format("Bag Slots/Slot{}", slot - bag.begin()));
        driver.Tap("Hand Slots/Slot0");
        driver.WaitUntil("it is in the hand slot",
                         [&] { return Inventory().HasItem(std::string(id), InventoryTypeEnum::Hand); });
        const auto closed = ScreenClosed();
        driver.Tap("Bag/Window/Header/Close");
        driver.WaitUntil("the bag has closed", closed);
    }

    // Down on the ground, a step and a half farther away from the stand.
    static void PutDown(Stallkeeper& player, Vec3 awayFrom) {
        // The direction from the given point to the feet is flattened, brought to length 1 and
        // stretched to 2.2. With the point at the origin and the feet at z = 1, the spot is z =
        // 3.2 on the ground. The feet must not be right above or below the point, as there would
        // be no direction to take.
        const Vec3 way = Feet() - awayFrom;
        const Vec3 spot = Feet() + Normalized(Vec3(way.x, 0, way.z)) * 2.2f;
        player.PutDown(Vec3(spot.x, 0, spot.z));
    }

    // Before its door, which is where it opens.
    static void OpenTheFridge(Stallkeeper& player, const Ref<KulkasAjaib>& fridge) {
        // Presses once, after the prompt has come up, and does not repeat as Use does: a second
        // press would count as a second opening on the same day and bring the notice that refuses
        // it.
        const Ref<SceneObject> body = fridge->Object();
        player.driver.WalkTo(body->Position() + body->Forward() * 1.1f, 0.3f);
        player.driver.LookAt(body->FindChild("Handle"));
        player.AwaitPrompt(body);
        player.driver.Press("Interact");
    }

    // Gives the first fridge on the ground, or an empty reference if there is none, as while it is
    // carried. The test asks again after each move and after the night instead of relying on the
    // handle it had.
    static Ref<KulkasAjaib> TheFridge() {
        for (const auto& placed : Store().GroundItems()) {
            if (const auto fridge = placed->Object()->Get<KulkasAjaib>()) return fridge;
        }
        return {};
    }
};

// The present on an even day and the magic fridge from the flea stand, as a new player finds them, by keys and by pad.
TEST_P(ShopsByHand, ThePresentsThingsStayWhereTheyFellAndTheFridgeGivesOnceADayWhereverItStands) {
    // Day 8 is even, so the present is there, and the money covers the fridge. The stall starts
    // closed, because the test opens it later for a day of trade. The block below gives the first
    // player an end of its own; the second is made in the game as restarted.
    StartGame({.money = 200000, .day = 8, .seats = 1, .open = false});
    {
        Stallkeeper player(*this, GetParam());
        Driver& driver = player.driver;
        ASSERT_TRUE(Find("Advert Present/Box")->IsActiveSelf()) << "a present stands there on an even day";
        driver.WaitUntil(
            "an advert is loaded", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); }, 30);
        const int before = Lying();
        const Ref<SceneObject> question = UIUtilityManager::Instance()->popUpWindow2Btns->Object();
        Use(player, "Advert Present/Box", "the present asks", [&] { return question->IsActive(); });
        driver.WaitUntil("the question has come to rest", [&] { return IsSettled(question); });
        driver.Screenshot(fmt::format("present-ask-{}", testing::PrintToString(GetParam())));
        driver.TapText("Yes");
        driver.WaitUntil(
            "the present bursts", [this] { return !Find("Advert Present/Box")->IsActiveSelf(); }, 40);
        driver.Wait(1.5f);  // a moment into the burst
        driver.Screenshot(fmt::format("present-burst-{}", testing::PrintToString(GetParam())));
        // How many things the present gives is not fixed, so the number is measured here, and the
        // restart has to bring back just as many.
        const int spawned = Lying() - before;
        EXPECT_GE(spawned, 1) << "the first table always gives something";
        SaveAndRestart();
        // The things on the ground have to be loaded before they are counted.
        WaitForGroundItems();
        EXPECT_EQ(Lying(), before + spawned) << "what it gave lies there after a restart";
        EXPECT_FALSE(Find("Advert Present/Box")->IsActiveSelf()) << "opened today";
    }

    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    Use(player, "Flea Stand Plot/Fridge", "the fridge is bought",
        [&] { return Inventory().GetItemStock("magic-fridge", InventoryTypeEnum::GlobalBag) > 0; });
    ASSERT_EQ(Inventory().GetItemStock("magic-fridge", InventoryTypeEnum::GlobalBag), 1);
    TakeFromTheBag(driver, "magic-fridge");
    ASSERT_EQ(Hands().GetCurrHeldItemData(), Item("magic-fridge"));
    // Kept for both times the fridge is put down, so that each spot is worked out away from the
    // stand and clear of it.
    const Vec3 stand = Find("Flea Stand Plot/Fridge")->Position();
    PutDown(player, stand);
    ASSERT_FALSE(HeldObject());
    Ref<KulkasAjaib> fridge = TheFridge();
    ASSERT_TRUE(fridge);

    // The gift is timed from both sides: after 0.3 seconds there must be nothing new, after 1.3
    // seconds one thing more.
    const int before = Lying();
    OpenTheFridge(player, fridge);
    driver.Wait(0.3f);  // nothing comes out while it glows
    EXPECT_EQ(Lying(), before) << "it glows first";
    driver.Wait(1);  // the glow's second
    EXPECT_EQ(Lying(), before + 1) << "and after a second something pops out";
    driver.Screenshot(fmt::format("fridge-gave-{}", testing::PrintToString(GetParam())));
    OpenTheFridge(player, fridge);
    EXPECT_EQ(notices.back(), "kuah-minigame-cook-once-aday");

    // From its side, away from the door that opens it.
    driver.WalkTo(fridge->Object()->Position() + fridge->Object()->Right() * 1.1f, 0.3f);
    player.HoldToPickUp(fridge);
    ASSERT_EQ(HeldObject(), fridge->Object());
    PutDown(player, stand);
    ASSERT_FALSE(HeldObject());
    fridge = TheFridge();
    // The same notice again is shown only once the first has gone.
    driver.WaitUntil(
        "the notice has gone", [] { return PopupTextManager::Existing()->topPopup->Queue().empty(); }, 5);
    // Emptied so that the whole list can be compared: one notice and no other. It shows that
    // carrying the fridge to a new place does not give it a second gift on the same day.
    notices.clear();
    OpenTheFridge(player, fridge);
    EXPECT_EQ(notices, std::vector<std::string>{"kuah-minigame-cook-once-aday"}) << "the day goes with the fridge";

    // A day of trade, and then the night: the clock is put on to the evening.
    player.OpenTheStall();
    // Just short of 19, so that closing time comes with the clock's own running and the stall
    // closes by its usual course.
    DayNightManager::Instance()->timeOfDay = 18.99f;
    driver.WaitUntil(
        "the stall has closed", [] { return !BusinessManager::Instance()->IsBusinessOpen(); }, 30);
    player.EndTheDay();
    ASSERT_EQ(BusinessStatTrackingSystem::Instance()->CurrentDay(), 9);
    fridge = TheFridge();
    ASSERT_TRUE(fridge) << "it stands where it was put down";
    // Counted anew, because the night may have changed what lies about. The check that follows is
    // about the one gift of day 9.
    const int nextDay = Lying();
    OpenTheFridge(player, fridge);
    driver.Wait(1.3f);  // the glow's second
    EXPECT_EQ(Lying(), nextDay + 1) << "the next day it gives again";

    // Left out in the street, as anything is, the fridge and its two gifts come back by delivery to the stall, the
    // fridge still knowing the day it last gave.
    SaveAndRestart();
    WaitForGroundItems();
    const auto deliveries = DeliverySystem::Existing();
    const auto ordered = [&](std::string_view id) {
        return std::ranges::count_if(deliveries->Orders(),
                                     [&](const auto& order) { return order->item->itemID == id; });
    };
    // The result is not looked at, as the assertions after it tell which part is missing: the
    // order itself or its crate.
    driver.WaitAtMost(3, [&] {
        return std::ranges::any_of(deliveries->Orders(), [](const auto& each) {
            return each->item->itemID == "magic-fridge" && each->spawnedCrate;
        });
    });
    ASSERT_EQ(ordered("magic-fridge"), 1);
    // Reading through the search result without a check relies on the assertion above, which has
    // shown that there is exactly one such order.
    const auto order = *std::ranges::find_if(deliveries->Orders(),
                                             [](const auto& each) { return each->item->itemID == "magic-fridge"; });
    // The fridge's properties hold the day it last gave, which is 9: it gave on day 8 and again
    // after the night. If they were lost on the way, it could give twice on one day.
    EXPECT_EQ(order->itemProperties, "9");
    ASSERT_TRUE(order->spawnedCrate) << "its crate stands in the delivery area";
    EXPECT_TRUE(Store().IsInSaveArea(order->spawnedCrate->Object()->Position()));
    // Counts whatever is ordered besides the fridge, so a stray order would fail the check as much
    // as a missing gift. The two are those of day 8 and day 9.
    int gifts = 0;
    for (const auto& each : deliveries->Orders()) gifts += each->item->itemID != "magic-fridge" ? 1 : 0;
    EXPECT_EQ(gifts, 2);
}

INSTANTIATE_TEST_SUITE_P(, ShopsByHand, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo

namespace pundo {
namespace {

class CratesByHand : public CrateShop, public testing::WithParamInterface<Scheme> {
protected:
    static Ref<TimelineLootboxScript> Crates() {
        // Inactive objects are searched too, so that the stage is found even when it is switched
        // off between openings.
        return Scenes::FindObject("/Places/Crate Stage", Search::WithInactive)->Get<TimelineLootboxScript>();
    }
    static bool InCutscene() { return GameInputManager::Instance()->IsInTimelineCutscene(); }

    // Returns only once the cutscene runs. The tests then wait for the playing to stop, and
    // without this wait that could pass before the crates had begun.
    static void Buy(Driver& driver, const char* spin, const char* confirm) {
        driver.Tap(spin);
        driver.Tap(confirm);
        driver.WaitUntil("the crates open", InCutscene);
    }
};

// Ten openings skipped in their end's fade, then every piece of clothing of the unique case, by keys and by pad.
TEST_P(CratesByHand, TenOpeningsEndOnceWhenSkippedInTheFadeAndAUniqueCaseGivesEachOfItsClothesOnce) {
    StartGame({.money = 400000});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    OpenTheCounter(player);
    const std::string scheme = testing::PrintToString(GetParam());

    Buy(driver, "Spin Ten", "Buy Ten/Window/Buttons/Yes");
    // Counts by reference from a listener that is added after the openings have begun and is not
    // taken off again. It hears the six single openings later as well, so the count has to be
    // checked before those, and the variable has to outlive them.
    int ends = 0;
    Crates()->onTimelineDone.Add(Crates(), [&] { ++ends; });
    // Ten crates at 1000 each, taken from 400000.
    EXPECT_EQ(Money(), 390000);
    ASSERT_TRUE(InCutscene());
    driver.Wait(2);  // a moment into the openings
    driver.Screenshot("crates-ten-" + scheme);
    // The index counts from 0, so 1 is the second crate, and 10 in the wait further down is past
    // the last.
    driver.WaitUntil(
        "the second crate", [] { return Crates()->Index() >= 1; }, 10);
    driver.Wait(0.4f);  // the first, opened, on its way off the stage as the second drops
    driver.Screenshot("crates-ten-next-" + scheme);
    // The second condition ends the wait if the cutscene is over before the index is seen at 10,
    // instead of letting it run to its limit.
    driver.WaitUntil(
        "the last crate's fade", [] { return Crates()->Index() >= 10 || !InCutscene(); }, 120);
    driver.Wait(0.05f);  // a few frames into the fade, where the skip is tried
    // The key beside the skip button is the one that skips every cutscene, as the controls say.
    EXPECT_EQ(Find<Text>("Skip Crates/Key")->GetText(), InputManager::Instance()->BindingPicture("Skip Timeline"));
    // Skip and Submit must show different keys here; otherwise the check above would also pass for
    // a label that showed the wrong one of the two.
    EXPECT_NE(Find<Text>("Skip Crates/Key")->GetText(), InputManager::Instance()->BindingPicture("Submit"));
    driver.Press("Skip Timeline");
    driver.WaitUntil(
        "the shop is back", [] { return !Crates()->IsPlaying(); }, 10);
    driver.WaitUntil("what was won has come to rest",
                     [] { return IsAtRest(Scenes::FindObject("Gained Ten/Window/Buttons/Yes")); });
    // The skip comes while the openings are ending by themselves, so two paths lead to the end at
    // the same time. The listener must have been called once, and one pop-up must be open, the one
    // for ten.
    EXPECT_EQ(ends, 1) << "the skip in the fade ends the openings once";
    EXPECT_TRUE(Find("Gained Ten")->IsActiveSelf()) << "with one pop-up of what was won";
    EXPECT_FALSE(Find("Gained One")->IsActiveSelf());
    driver.Screenshot("crates-ten-won-" + scheme);
    driver.Tap("Gained Ten/Window/Buttons/Yes");
    driver.WaitUntil("what was won is put away", [this] { return !Find("Gained Ten")->IsActive(); });

    // The unique case, under the second tab: six pieces, none twice, and then no more to buy.
    driver.Tap(Find("Lootbox Tabs")->Child(1));
    // The category alone is not enough: until its first case has come to rest, the tap that
    // follows could miss it or fall on a case of the tab before.
    driver.WaitUntil("the tab's cases are shown", [this] {
        return Find("Lootbox Screen")->Get<GenericShopLootboxScript>()->SelectedCategory() == 1 &&
               IsAtRest(Find("Lootbox Cases/Content")->Child(0));
    });
    driver.Tap(Find("Lootbox Cases/Content")->Child(0));
    // Gives the buttons a moment to follow the chosen case; the expectation after it is what fails
    // if they do not.
    driver.WaitAtMost(1, [this] { return !Find("Spin Ten")->IsActiveSelf(); });
    EXPECT_FALSE(Find("Spin Ten")->IsActiveSelf()) << "a unique case sells single openings";
    std::set<std::string> won;
    for (int opening = 0; opening < 6; ++opening) {
        // Stops the test with the number of the opening if the case runs out before its six pieces
        // are won.
        ASSERT_TRUE(Find("Spin One")->IsActiveSelf()) << opening;
        Buy(driver, "Spin One", "Buy One/Window/Buttons/Yes");
        if (opening == 0) {
            driver.Wait(2.4f);  // the curtain up, where the crates had dropped before
            driver.Screenshot("crates-curtain-" + scheme);
        }
        driver.WaitUntil(
            "the crate is opened", [] { return !Crates()->IsPlaying(); }, 40);
        driver.WaitUntil("what was won has come to rest",
                         [] { return IsAtRest(Scenes::FindObject("Gained One/Window/Buttons/Yes")); });
        const auto& items = LootboxOf().SelectedItems();
        ASSERT_EQ(items.size(), 1u);
        // Inserting an id that is already in the set gives false, so this fails at the first piece
        // that comes a second time. Six different ids in six openings are the whole case.
        EXPECT_TRUE(won.insert(items.front().RewardID).second) << "no piece twice: " << items.front().RewardID;
        driver.Tap("Gained One/Window/Buttons/Yes");
        driver.WaitUntil("what was won is put away", [this] { return !Find("Gained One")->IsActive(); });
    }
    // With the sixth piece won, the button makes way for the label that says so. The label's own
    // text is what is looked for on the screen, so the check holds in any language.
    EXPECT_FALSE(Find("Spin One")->IsActiveSelf());
    EXPECT_TRUE(Find("Got All")->IsActiveSelf());
    EXPECT_TRUE(driver.SeesText(Find("Got All")->Get<Text>()->GetText()));
    driver.Screenshot("crates-unique-all-" + scheme);
}

INSTANTIATE_TEST_SUITE_P(, CratesByHand, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
