/*
 * Runs the building cosmetics inside a started game: what each part of the building wears, what a
 * purchase costs, what a preview changes and what a restart keeps. Some tests press the buttons of
 * the PC app, others call the system behind it, and both read the outcome from the part's
 * container, the scene or the save. Owned, equipped and shown are three separate states, so a test
 * may change one and check that the others stay. The system loads some time after the start, so
 * tests that ask it directly after a start or restart wait for HasLoadData first.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Button.h"
#include "game/customisation/cosmetics/BuildingCosmeticSystem.h"
#include "game/customisation/cosmetics/SignItemData.h"
#include "game/customisation/cosmetics/UIBuildingCosmetic.h"
#include "game/customisation/cosmetics/UIChangeSignEntry.h"
#include "game/ui/OpenClosePopUp.h"
#include "support/HeardSounds.h"
#include "support/game/ShoppingTest.h"

namespace pundo {
namespace {

using Kind = BuildingCosmeticTypeEnum;

class Cosmetics : public ShoppingTest {
protected:
    // Looked up again at each call, so the helpers built on it still work after RestartGame, when
    // a reference kept from before would belong to the earlier run.
    static BuildingCosmeticSystem& System() { return *BuildingCosmeticSystem::Existing(); }
    static Ref<SignItemData> Item(Kind part, const std::string& id) { return System().GetCosmeticItem(part, id); }
    // The item that the part shows on the building; none while the scene's own look is there.
    static std::string Shown(Kind part) {
        // A new game has cart-teal equipped, yet an untouched part has no holder, so the equipped
        // id and the shown id may differ.
        const auto holder = System().GetContainer(part)->currBuildingCosmetic;
        return holder ? holder->buildingCosmeticItemData->itemID : "";
    }
    Ref<UIBuildingCosmetic> OpenApp() { return OpenPcApp<UIBuildingCosmetic>("pc-app-cosmetics"); }
    // Searches by id because buying an item re-sorts the list. An id without a card gives an empty
    // reference, and the tests use the result unchecked, so pass only ids that the panel lists.
    static Ref<UIChangeSignEntry> Card(UIBuildingCosmetic& app, Kind part, const std::string& id) {
        for (const auto& entry : app.GetPanel(part)->listUICometicEntry) {
            if (entry->ItemData()->itemID == id) return entry;
        }
        return {};
    }
};

TEST_F(Cosmetics, ANewGameWearsTheDefaultsOnTheSceneOwnLooksAndSavesTheirIds) {
    StartGame();
    ASSERT_TRUE(WaitUntil([] { return System().HasLoadData(); }));
    EXPECT_THAT(System().GetSaveListUnlockedCosmetics(Kind::AtapRumah), testing::ElementsAre("roof-clay"));
    EXPECT_EQ(System().GetEquippedCosmeticID(Kind::GerobakPundo), "cart-teal");
    EXPECT_EQ(Shown(Kind::AtapRumah), "");
    EXPECT_TRUE(Find("Roof Tiles") && Find("Cart Look") && Find("Store Sign"));
    SaveAndRestart();
    EXPECT_EQ(Save().equippedPlangBuildingCosmetic, "sign-warung");
    EXPECT_THAT(Save().unlockedGerobakBuildingCosmeticList, testing::ElementsAre("cart-teal"));
}

// The second press of the confirmation is not a second purchase.
TEST_F(Cosmetics, ARoofIsPaidOnceHoweverOftenItIsConfirmedAndWornAfterARestart) {
    StartGame({.money = 1'000'000});
    auto app = OpenApp();
    app->SelectTab(Kind::AtapRumah, false);
    const auto glazed = Card(*app, Kind::AtapRumah, "roof-glazed");
    // The card's button only opens the confirmation; the money goes when that is confirmed.
    glazed->purchaseButton->Click();
    ASSERT_TRUE(Find("Style App")->FindDescendant("Confirm")->IsActiveSelf());
    app->BtnClicked_ConfirmPurchase();
    app->BtnClicked_ConfirmPurchase();
    // One charge leaves 750,000; a second one would leave 500,000.
    EXPECT_EQ(Money(), 1'000'000 - 250'000);
    EXPECT_TRUE(glazed->IsOwned());
    // The default roof is already owned and keeps index 0, so the new one moves up right behind
    // it.
    EXPECT_EQ(app->GetPanel(Kind::AtapRumah)->listUICometicEntry.at(1), glazed) << "owned cards come first, by name";
    EXPECT_FALSE(System().IsCosmeticItemEquipped(Kind::AtapRumah, glazed->ItemData())) << "buying is not wearing";

    glazed->equipButton->Click();
    Step(2);
    EXPECT_EQ(Shown(Kind::AtapRumah), "roof-glazed");
    EXPECT_FALSE(Scenes::FindObject("Roof Tiles")) << "the scene's own look is gone";
    Card(*app, Kind::AtapRumah, "roof-palm")->entryButton->Click();
    Step(2);
    EXPECT_EQ(Shown(Kind::AtapRumah), "roof-palm") << "a preview needs no purchase";
    // Nothing was equipped since roof-glazed, so closing the app has to drop the palm preview and
    // bring the glazed roof back.
    app->CloseMenu();
    Step(10);
    EXPECT_EQ(Shown(Kind::AtapRumah), "roof-glazed");

    RestartGame();
    ASSERT_TRUE(WaitUntil([] { return System().HasLoadData(); }));
    EXPECT_EQ(Shown(Kind::AtapRumah), "roof-glazed");
    EXPECT_EQ(Money(), 750'000);
}

TEST_F(Cosmetics, TooLittleMoneyOrTooLowARankIsRefusedWithThePopUp) {
    StartGame({.money = 350'000});
    auto app = OpenApp();
    app->SelectTab(Kind::PlangRestorant, false);
    HeardSounds heard;
    const auto neon = Card(*app, Kind::PlangRestorant, "sign-neon");
    neon->purchaseButton->Click();
    ASSERT_TRUE(Find("Style App")->FindDescendant("Confirm")->IsActiveSelf()) << "the balance suffices";
    app->BtnClicked_ConfirmPurchase();
    EXPECT_TRUE(Find("Style App")->FindDescendant("No Money")->IsActiveSelf()) << "but the rank does not";
    EXPECT_EQ(Money(), 350'000);
    EXPECT_FALSE(neon->IsOwned());
    // Unlike the 350,000 before, 1000 is too little for sign-teak, so the refusal comes at the
    // card's own button, without a confirmation.
    Game().SetCurrency(MoneyType::Lp, 1000);
    Card(*app, Kind::PlangRestorant, "sign-teak")->purchaseButton->Click();
    // One sound for the rank and one for the balance; the listener was created before both.
    EXPECT_EQ(heard.Count("Duck Fail"), 2);
}

TEST_F(Cosmetics, PreviewsAndRevertsCallBackAtOnceAndAnEquippedItemIsNotEquippedAgain) {
    StartGame();
    ASSERT_TRUE(WaitUntil([] { return System().HasLoadData(); }));
    int calls = 0;
    const auto count = [&] { ++calls; };
    System().RevertPreviewCosmeticItem(Kind::GerobakPundo, count);
    EXPECT_EQ(calls, 1) << "nothing to revert";
    System().PreviewCosmeticItem(Kind::GerobakPundo, Item(Kind::GerobakPundo, "cart-batik"), count);
    // Previewing what is already previewed still calls back, so a caller that waits for the
    // callback is not left hanging.
    System().PreviewCosmeticItem(Kind::GerobakPundo, Item(Kind::GerobakPundo, "cart-batik"), count);
    EXPECT_EQ(calls, 3);
    System().EquipCosmeticItem(Kind::GerobakPundo, Item(Kind::GerobakPundo, "cart-teal"), false, count);
    EXPECT_EQ(Shown(Kind::GerobakPundo), "cart-batik") << "the worn item is not worn again, and the preview stays";
    System().EquipCosmeticItem(Kind::GerobakPundo, Item(Kind::GerobakPundo, "cart-night"), false, count);
    // Of the two equip calls just one calls back, which takes the count from 3 to 4.
    EXPECT_EQ(calls, 4) << "a locked item is refused";
    System().RevertAllPreviewCosmeticItem(count);
    // This callback may come some steps later, so the test waits for the fifth call instead of
    // reading the count at once.
    EXPECT_TRUE(WaitUntil([&] { return calls == 5; }));
    EXPECT_EQ(Shown(Kind::GerobakPundo), "cart-teal") << "the default item's own model, once the scene's is gone";
    // An id that belongs to no item must not enter the unlocked list.
    System().UnlockCosmetic(Kind::GerobakPundo, "gone", true);
    EXPECT_FALSE(System().IsCosmeticUnlocked(Kind::GerobakPundo, "gone"));
}

}  // namespace
}  // namespace pundo
