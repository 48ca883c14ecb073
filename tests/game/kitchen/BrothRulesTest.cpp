/*
 * Covers the broth rules: which pots make a recipe, what the cooking table refuses and charges,
 * how much broth the serving pot stores and which buffs it gives, and what a restart keeps. The
 * first test asks the recipes directly, while the others start a game and act through the table,
 * the pot or the upgrade managers. Refusals are read from the last entry in notices, so each check
 * has to follow its action before another notice arrives.
 */
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/kitchen/PlayerHands.h"
#include "game/kitchen/broth_table/screens/UIMiniGameKuah.h"
#include "game/kitchen/broth_table/screens/UIRecipeBook.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "support/HeardSounds.h"
#include "support/game/BrothTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using enum KuahIngredient;
using BrothRules = BrothTest;

TEST_F(BrothRules, APotMatchesByExactSettingsAndLeastAmounts) {
    const struct {
        const char* recipe;
        std::vector<KuahIngredient> pot;
        int fire, time;
        bool matches;
    } cases[] = {
        {"broth-chicken", {ChickenMeat, ChickenMeat, RedOnion}, 2, 2, true},
        {"broth-chicken", {GoatMeat, BeefMeat, Ginger, Lime, Lime}, 2, 2, true},
        {"broth-chicken", {ChickenMeat, ChickenMeat, RedOnion}, 3, 2, false},
        {"broth-chicken", {ChickenMeat, ChickenMeat, RedOnion}, 2, 1, false},
        {"broth-chicken", {ChickenMeat, ChickenMeat, Lemon}, 2, 2, false},
        {"broth-beef", {BeefMeat, BeefMeat, Garlic, Lime, Lime}, 2, 3, true},
        {"broth-beef", {BeefMeat, BeefMeat, Garlic, Lime}, 2, 3, false},
        {"broth-beef", {BeefMeat, GoatMeat, Garlic, Lime, Lime}, 2, 3, false},
    };
    for (const auto& [recipe, pot, fire, time, matches] : cases) {
        EXPECT_EQ(KuahRecipe::OfItem(recipe)->Matches(pot, fire, time), matches) << recipe << " " << fire << time;
    }
}

TEST_F(BrothRules, TheTableRefusesWhatItCannotHoldOrChargeAndSpoilsAWrongPot) {
    StartGame({.money = 4999, .seats = 1, .open = false});
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.StepUpToBrothTable();
    EXPECT_FALSE(Find("BeefMeat Tray")->IsActive());
    Table().StartCook();
    EXPECT_EQ(notices.back(), "kuah-minigame-pot-empty");

    for (int i = 0; i < 2; ++i) driver.Tap("Lime Tray");
    player.SliceAll();
    // Two limes and three onions fill the five places, so the fourth tap is refused and slot 4
    // holds the third onion.
    for (int i = 0; i < 4; ++i) driver.Tap("RedOnion Tray");
    EXPECT_EQ(notices.back(), "kuah-minigame-reach-max-ingredients");
    player.SliceAll();
    EXPECT_EQ(Table().UI->ingredientSlots.at(4)->CurrentStatus(), KuahIngredientIndicator::IngredientStatus::InPot);
    Table().StartCook();
    EXPECT_EQ(notices.back(), "kuah-minigame-money-insufficient");

    // The five ingredients cost 5000 together. The refused start took nothing, so a single coin
    // more is enough and leaves exactly 0.
    Game().AddCurrency(MoneyType::Lp, 1);
    Table().StartCook();
    StepSeconds(2);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(Find("Broth Table Front")->IsActive());
    SaveAndRestart();
    EXPECT_FALSE(Find("Broth Table Front")->IsActive()) << "the paid broth still waits in the pot";
    Hold("drink-qamua");
    Table().TakeAvailableSoup();
    EXPECT_EQ(notices.back(), "popup-hand-inventory-full");
    // The broth stays in the pot until the hand is empty. Limes and onions alone match no recipe,
    // so what comes out is broth-failed.
    PlayerHands().DestroyCurrHeldItem();
    StepSeconds(0.5f);
    Table().TakeAvailableSoup();
    EXPECT_EQ(ItemPropertiesUtility::Read(HeldObject()), "3|broth-failed");
}

TEST_F(BrothRules, ThePotHoldsOneBrothForAtMost99Days) {
    StartGame({.money = 50000, .seats = 1, .open = false});
    const auto kitchen = PundoSystem::Instance();
    const auto pour = [&](const char* id, const char* days) {
        kitchen->AddBroth(Hold(id, days));
        StepSeconds(0.5f);
    };
    // 96 and 3 reach the limit of 99 exactly and pass without a notice; one more day is refused,
    // and the lemon buffs stay on.
    pour("broth-lemon", "96");
    pour("broth-lemon", "3");
    EXPECT_TRUE(notices.empty());
    pour("broth-lemon", "1");
    EXPECT_EQ(notices.back(), "ui-top-popup-max-broth-pot");
    EXPECT_FLOAT_EQ(Buffs().GetPatienceBonus(), 1.5f);
    EXPECT_FLOAT_EQ(Buffs().GetTimeReductionBonus(), 0.8f);
    // Counting starts after the overflow refusal, so the one sound belongs to the wrong broth.
    // That broth stays in hand and its buff stays off.
    const HeardSounds heard;
    pour("broth-beef", "3");
    EXPECT_EQ(notices.back(), "ui-top-popup-remove-broth-before-change");
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    ASSERT_TRUE(HeldObject());
    EXPECT_FALSE(Buffs().IsSpecificBuffActive(&KalduEffect::isTipMultiplier));

    PlayerHands().DestroyCurrHeldItem();
    StepSeconds(0.5f);
    // All 99 days come out as one item, and the patience bonus falls back to 1 at once.
    kitchen->TakeBroth();
    EXPECT_EQ(ItemPropertiesUtility::Read(HeldObject()), "99|broth-lemon");
    EXPECT_EQ(Buffs().GetPatienceBonus(), 1);

    // The hand still holds the lemon broth here, yet the notice is about the last stock, so that
    // rule is the one reported. Closing the business uses up the single day and ends the buff.
    Buffs().Load({"broth-royal", 1});
    EXPECT_EQ(Buffs().GetCurrentBuffIcon(), Sprite("🌟"));
    kitchen->TakeBroth();
    EXPECT_EQ(notices.back(), "ui-top-popup-cant-take-last-stock");
    EXPECT_EQ(heard.Count("Duck Fail"), 1) << "taking the broth out is refused without a sound";
    Buffs().OnBusinessClosed();
    EXPECT_FALSE(Buffs().IsAnyBuffActive());
}

TEST_F(BrothRules, UpgradesAndPinsSurviveARestart) {
    StartGame({.money = 5000000, .rank = 4, .seats = 1, .open = false});
    EXPECT_EQ(Table().maxPotAmount, 5);
    ASSERT_TRUE(TokoBukuTeknikManager::Instance()->UpgradeTeknik(TokoBukuTeknikTypeEnum::BikinKaldu));
    EXPECT_EQ(Table().maxPotAmount, 6);
    ASSERT_TRUE(BusinessUpgradeManager::Instance()->UpgradeFeature(BusinessFeatureIDEnum::RakKaldu));
    StepSeconds(10);
    EXPECT_FLOAT_EQ(Table().GetPrice(ChickenMeat), 1800);
    // The second lime takes its pin off again, and garlic, offered when four are pinned, does not
    // get in. The rest keep their order.
    for (const char* id : {"broth-mint", "broth-lime", "broth-beef", "broth-chicken", "broth-garlic", "broth-lime"}) {
        Table()._recipeBook->PinRecipe(KuahRecipe::OfItem(id));
    }

    SaveAndRestart();
    EXPECT_EQ(Table().maxPotAmount, 6);
    EXPECT_FLOAT_EQ(Table().GetPrice(ChickenMeat), 1800);
    EXPECT_TRUE(Find("Garlic Tray")->IsActive());
    EXPECT_FALSE(Find("Ginger Tray")->IsActive());
    EXPECT_EQ(UIRecipeBook::unlockedRecipes().size(), 6u);
    Table().DisplayStockCounter(true);
    EXPECT_TRUE(Find("Garlic Tray")->FindChild("Price")->IsActive());
    EXPECT_EQ(Table()._recipeBook->GetPinnedRecipeIDs(),
              (std::vector<std::string>{"broth-mint", "broth-beef", "broth-chicken"}));
}

}  // namespace
}  // namespace pundo
