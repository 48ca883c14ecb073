/*
 * Plays the soup cart from stock and recipes to served bowls, order tickets, gas and upgrades.
 * Most tests start a game, seat diners or make loose tickets, and let Cook send those through the
 * cart, which uses up ingredients and gas and puts bowls on the serving table. Others take the
 * manual path: start assembling, take a bowl, add ingredients, then confirm or leave. Cart, table,
 * tickets and gas are shared game state, so the order of calls within a test matters, and waits
 * stand where a bowl or a display needs time before the next step.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/kitchen/screen/OrderEntries.h"
#include "game/kitchen/screen/UIPundoAssembling.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "support/driver/Driver.h"
#include "support/game/KitchenTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// Recipes() dereferences the running crafting system, so a test has to call StartGame before using
// it.
class SoupCart : public KitchenTest {
protected:
    static CraftingSystem& Recipes() { return *CraftingSystem::Existing(); }
    static OrderTicketPtr TicketOf(Diner diner) { return Kitchen().GetOrderTicket(diner); }

    // A ticket that is on no list.
    static OrderTicketPtr TicketFor(std::string_view dish) {
        return std::make_shared<OrderTicket>(OrderTicket{.order = Item(dish)});
    }

    // Waits until the pile has its next bowl.
    bool Cook(std::vector<OrderTicketPtr> tickets) {
        // The result is kept before the wait, so it tells whether serving worked at that moment.
        // The wait follows a failure too, since some bowls of the batch may have been served.
        const bool served = Cart().AutoAssemble(std::move(tickets));
        StepSeconds(0.6f);
        return served;
    }
};

TEST_F(SoupCart, OnlyTheExactContentOfAnUnlockedRecipeMakesItsDish) {
    StartGame();
    const auto pundo = Ingredient("pundo");
    const auto greens = Ingredient("sawi-tauge");
    const BowlContent fiery{{pundo, 3}, {Ingredient("saus-sambal"), 1}};
    // Content has to match exactly: a third pundo spoils the dish as much as missing greens do,
    // and even an entry with amount 0 counts as a foreign ingredient. The fiery content is right
    // but gives pundo-unknown until its recipe is unlocked.
    const std::pair<BowlContent, const char*> cases[] = {
        {{{greens, 1}, {pundo, 2}}, "pundo-kuah"},
        {{{pundo, 3}, {greens, 1}}, "pundo-unknown"},
        {{{pundo, 2}}, "pundo-unknown"},
        {{{pundo, 2}, {greens, 1}, {Ingredient("sohun"), 0}}, "pundo-unknown"},
        {fiery, "pundo-unknown"},
    };
    for (const auto& [content, dish] : cases) EXPECT_EQ(Recipes().GetRecipeProduct(content)->itemID, dish);

    Recipes().UnlockRecipe("Pedas");
    EXPECT_EQ(Recipes().GetRecipeProduct(fiery)->itemID, "pundo-pedas");
    EXPECT_TRUE(Cart().CanOrderBeMade(Item("pundo-pedas")));
    EXPECT_FALSE(Cart().CanOrderBeMade(Item("pundo-mie")));
}

TEST_F(SoupCart, EveryDishCostsWhatItsIngredientsDoAndUnlocksNoEarlierThanThey) {
    StartGame();
    EXPECT_EQ(Recipes().TotalRecipe() % UIRecipe::MaxRecipePerPage, 0);
    for (const Ref<CraftingRecipe>& recipe : Recipes().GetRecipes(true)) {
        SCOPED_TRACE(recipe->recipeID);
        float cost = 0;
        for (const auto& [item, amount] : recipe->ingredient) {
            const Ref<BuildItem> pack = Cart().GetIngredientStockItem(item);
            // One unit costs its share of the pack: a pack priced 100 with 20 portions would add
            // 10 for two units. The sum is later compared for exact equality, so multiplying
            // before dividing matters for float rounding.
            cost += pack->itemPrice.BuyPrice() * static_cast<float>(amount) /
                    static_cast<float>(pack->Prefab()->Get<IngredientStock>()->stockCount);
            EXPECT_LE(Cart().GetIngredient(item)->unlockRequirements.at(0).requireValue,
                      CraftingSystem::UnlockRank(*recipe));
        }
        const auto dish = BusinessProductManager::Existing()->GetProductContainer(recipe->craftingProduct->itemID);
        // The ingredients have to stay under 40 percent of the market price, which leaves a margin
        // on every recipe.
        EXPECT_EQ(dish->UnitPrice(), cost);
        EXPECT_LT(cost, dish->MarketPrice() * 0.4f);
    }
    // Customers order any of them, and the cart weighs each order by its recipe.
    for (const auto& dish : BusinessProductManager::Existing()->GetProducts<PundoProductContainer>()) {
        EXPECT_TRUE(Recipes().FindRecipe(dish->product)) << dish->ItemID();
    }
}

TEST_F(SoupCart, StocksFeedTheWarningAndTheThief) {
    StartGame({.stock = 0});
    const auto warned = [] {
        return PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::CartOutOfStock);
    };
    Cart().StartAssembling();
    EXPECT_EQ(notices.back(), "assembling-ingredient-out-of-stock");
    EXPECT_FALSE(Cart().TakeStock(Ingredient("pundo"), 50).taken);

    Cart().TUTORIAL_RefillStock();
    EXPECT_EQ(Stock("sohun"), 20);
    EXPECT_EQ(Stock("pundo") + Stock("tetelan"), 0);
    EXPECT_TRUE(warned());
    // Tetelan is at zero as well, yet only pundo is listed as having room.
    EXPECT_EQ(Cart().AnyIngredientNotMaxedStock(), std::vector{Ingredient("pundo")});

    // Halves round to the even number: 2.5 gives 2, while 3.5 gives 4 and 1.5 gives 2. The last
    // row asks for 150 percent of 4, which is 6, and gets no more than the 4 in stock.
    for (const auto& [stock, percent, taken] : {std::array{5, 50, 2}, {7, 50, 4}, {3, 50, 2}, {4, 150, 4}}) {
        // The extra 9 keeps the added amount above zero even when the stock is already right, as
        // in the third round, where 3 are left and 3 are wanted. Taking 9 again lands on the
        // wanted stock.
        Cart().AddIngredientStock(Ingredient("pundo"), stock - Stock("pundo") + 9);
        Cart().TakeIngredientStock(Ingredient("pundo"), 9);
        EXPECT_FALSE(warned());
        const TakenStock loot = Cart().TakeStock(Ingredient("pundo"), static_cast<float>(percent));
        EXPECT_EQ(loot.amount, taken);
        EXPECT_EQ(loot.stockItem, Item("stock-pundo"));
        EXPECT_EQ(Cart().Save().currentPundo, stock - taken);
    }
}

TEST_F(SoupCart, ABowlThatTheTableCannotTakeCostsNothing) {
    StartGame({.stock = 5});
    // A pundo-kuah needs two pundo and one sawi-tauge. Two bowls leave 1 and 3 of the five each,
    // and the third fails for want of one pundo. Gas goes from 20 to 18, one unit for each bowl
    // served.
    EXPECT_FALSE(Cook({TicketFor("pundo-kuah"), TicketFor("pundo-kuah"), TicketFor("pundo-kuah")}));
    EXPECT_TRUE(Table().IsTableFull());
    EXPECT_EQ(Stock("pundo"), 1) << "the third bowl was one short, and gives back only what it took";
    EXPECT_EQ(Stock("sawi-tauge"), 3);
    EXPECT_EQ(Gas(), 18);
    Cart().StartAssembling();
    EXPECT_EQ(notices.back(), "serving-table-full");

    // The table fills up while the player is at work.
    Table().ResetServingTable();
    Cart().StartAssembling();
    Cart().TakeMangkuk();
    StepSeconds(0.6f);
    // The sohun is now in the bowl, and the loop below serves until the table refuses. Confirming
    // then has to return the sohun, use no gas, drop the bowl and let the player go.
    Cart().AddIngredient(Ingredient("sohun"), Vec3(0));
    while (Table().ServePundo(Item("pundo-kuah"), "", nullptr, true)) continue;
    Cart().ConfirmAssembling();
    EXPECT_EQ(Stock("sohun"), 5);
    EXPECT_EQ(Gas(), 18);
    EXPECT_FALSE(Cart().WorkingBowl());
    EXPECT_FALSE(Cart().IsPlayerInteracting);
}

TEST_F(SoupCart, UpgradesAddSpotsAndRoomAndLastOverARestart) {
    StartGame();
    Game().AddCurrency(MoneyType::Lp, 1e6f);
    for (const auto feature : {BusinessFeatureIDEnum::MejaPesan, BusinessFeatureIDEnum::GerobakPundo}) {
        ASSERT_TRUE(BusinessUpgradeManager::Existing()->UpgradeFeature(feature));
        ASSERT_TRUE(WaitUntil(HasTheHandsBack, 10)) << "what the upgrade shows never let the player go";
    }
    // Table() and Cart() are looked up again on each call, so the same check also reads the
    // objects that exist after the restart.
    const auto spotsAndRoom = [] { return std::pair(Table().GetAvailableSpot(), Cart().ingredients.at(0).maxStock); };
    EXPECT_EQ(spotsAndRoom(), std::pair(3, 30));
    SaveAndRestart();
    EXPECT_EQ(spotsAndRoom(), std::pair(3, 30));
}

TEST_F(SoupCart, ThePinnedTicketIsAlwaysTheSelectedOne) {
    StartGame({.seats = 3});
    // The pinned area is read only after a wait, because it follows a change of selection with a
    // delay.
    const auto pinned = [this] {
        StepSeconds(1.5f);
        return Find<UICustomerOrderPinEntry>("Pinned Area")->CustomerOrder;
    };
    const auto rows = [this] { return Find("Dine In")->GetAllInChildren<UICustomerOrderEntry>(); };
    int announcedNumber = 0;
    // The ticket has to carry its customer number by the time onOrderAdded is raised.
    Kitchen().onOrderAdded.Add(Unowned([&](OrderTicketPtr ticket) { announcedNumber = ticket->CustomerNumber(); }));
    Cart().StartAssembling();

    const OrderTicketPtr first = TicketOf(SeatDiner());
    EXPECT_EQ(announcedNumber, first->CustomerNumber());
    EXPECT_EQ(pinned(), first);
    EXPECT_TRUE(rows().empty());

    const OrderTicketPtr second = TicketOf(SeatDiner());
    const OrderTicketPtr third = TicketOf(SeatDiner());
    EXPECT_EQ(pinned(), first);
    // The pinned ticket has no row of its own, so row 1 is the third ticket. Selecting it sends
    // the first one back to the top of the list.
    rows().at(1)->entryButton->Click();
    EXPECT_EQ(Kitchen().SelectedOrder, third);
    EXPECT_EQ(pinned(), third);
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(rows()[0]->CustomerOrder, first);

    // Removing a ticket that was not selected still moves the selection, here from the third
    // ticket back to the first.
    Kitchen().RemoveOrderTicket(second);
    EXPECT_EQ(Kitchen().SelectedOrder, first);
    EXPECT_EQ(pinned(), first);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(rows()[0]->CustomerOrder, third);

    Kitchen().FinishOrderTicket(first);
    Kitchen().RemoveOrderTicket(third);
    EXPECT_EQ(pinned(), nullptr);
    EXPECT_TRUE(rows().empty());
}

TEST_F(SoupCart, ASpoiltBowlIsOrderedAgainOnlyWhileItsCustomerWaits) {
    StartGame({.seats = 1});
    const Diner diner = SeatDiner();
    const auto spoil = [](Ref<SceneObject> bowl) {
        // The ticket comes back through this event, so it is raised by hand before the object is
        // destroyed.
        bowl->Get<PickablesScript>()->OnDestroyed.Raise();
        Destroy(bowl);
    };
    ASSERT_TRUE(Cook({TicketOf(diner)}));
    EXPECT_EQ(OpenTickets(), 0);
    spoil(Table().GetReadyOrder());
    EXPECT_EQ(OpenTickets(), 1);

    ASSERT_TRUE(Cook({TicketOf(diner)}));
    // The bowl is fetched while the diner still waits; once he has left, the table no longer
    // offers it as a ready order, though it can still be spoilt.
    const Ref<SceneObject> second = Table().GetCustomerOrder(true, 3).at(0);
    diner->ForceCustomerExit(false);
    WaitFor(diner, State::WalkToDespawn);
    EXPECT_FALSE(Table().GetReadyOrder());
    spoil(second);
    EXPECT_EQ(OpenTickets(), 0);
}

TEST_F(SoupCart, OnlyARightBowlWithinTwentySecondsCountsAsFast) {
    StartGame({.rank = 2, .seats = 4});
    FillRankBar();
    const auto fastBowls = [] { return RankChallengeProgress(BusinessTierObjTypeEnum::CreatePundoFast); };
    ASSERT_EQ(fastBowls(), 0);

    const OrderTicketPtr atOnce = TicketOf(SeatDiner());
    ASSERT_TRUE(Cook({atOnce}));
    EXPECT_EQ(fastBowls(), 1);
    for (const auto [waited, credit] : {std::pair(20.0f, 1), {20.1f, 0}}) {
        const OrderTicketPtr ticket = TicketOf(SeatDiner());
        // No time may be stepped between setting this and serving, or the 20.0 case would slip
        // over the limit. Twenty seconds still earn the credit, 20.1 do not.
        ticket->TicketElapsedTime = waited;
        const float before = fastBowls();
        Table().ResetServingTable();
        ASSERT_TRUE(Cook({ticket}));
        EXPECT_EQ(fastBowls() - before, credit) << waited << " s";
    }
    const OrderTicketPtr wrong = TicketOf(SeatDiner());
    Table().ResetServingTable();
    // The wrong dish closes the ticket all the same, but the count stays at 2.
    ASSERT_TRUE(Table().ServePundo(Item("pundo-unknown"), "", wrong, true));
    EXPECT_EQ(fastBowls(), 2) << "a wrong dish";
    EXPECT_EQ(OpenTickets(), 0);
}

TEST_F(SoupCart, BowlsGoStaleOvernight) {
    StartGame();
    Cook({TicketFor("pundo-kuah")});
    Place("pundo-sohun", {0, 0, 13});
    Inventory().AddItem(Item("pundo-kuah"));
    Inventory().AddItemToSlot(Item("pundo-kuah"), nullptr, 3, InventoryTypeEnum::Hand, ItemSourceChangeEnum::System);
    Hold("pundo-kuah");

    // Five bowls exist: on the table, placed in the world, in the inventory, in hand slot 3 and
    // held. The one on the table is cleared away and the other four turn into pundo-basi,
    // whichever dish they were.
    Kitchen().OnDayChange();
    EXPECT_TRUE(WaitUntil([] { return PickablesScript::ItemOf(HeldObject()) == Item("pundo-basi"); }, 1))
        << "the bowl in hand is still fresh";
    EXPECT_FALSE(Table().HasReadyOrder());
    Counts saved = SavedCounts();
    EXPECT_EQ(saved["pundo-basi"], 4);
    EXPECT_EQ(saved["pundo-kuah"] + saved["pundo-sohun"], 0);
}

TEST_F(SoupCart, APageOfLockedDishesChoosesNothing) {
    StartGame();
    UIRecipe& guide = *Cart().minigameUI->uiRecipe;
    const auto glows = [this](const char* tray) { return Find<Outline>(tray)->IsShown(); };
    Cart().StartAssembling();
    ASSERT_TRUE(WaitUntil([] { return Cart().IsPlayerInteracting && IsViewSettled(); }, 1)) << "the cart's view";
    guide.OpenBook();
    EXPECT_TRUE(Find("Recipe Tab2")->IsActive()) << "a dish of the next rank shows, locked";
    EXPECT_FALSE(Find("Recipe Tab3")->IsActive());

    Cart().TakeMangkuk();
    StepSeconds(0.6f);
    // The selected dish, Kuah, wants two pundo, so the tray glows until the second is in and the
    // glow then moves on to the greens.
    Cart().AddIngredient(Ingredient("pundo"), Vec3(0));
    EXPECT_TRUE(glows("Tray pundo"));
    Cart().AddIngredient(Ingredient("pundo"), Vec3(0));
    EXPECT_FALSE(glows("Tray pundo"));
    EXPECT_TRUE(glows("Tray sawi-tauge"));

    // This page holds the locked dish, so nothing is selected and no tray may glow. The next turn
    // comes round to Kuah again.
    guide.OpenRecipePage();
    EXPECT_FALSE(guide.SelectedRecipe);
    EXPECT_FALSE(glows("Tray sawi-tauge"));
    guide.OpenRecipePage();
    EXPECT_EQ(guide.SelectedRecipe->recipeID, "Kuah");

    Cart().EnableBowl(false);
    EXPECT_FALSE(Cart().IsPlayerInteracting);
    EXPECT_EQ(Stock("pundo"), 10);
}

TEST_F(SoupCart, TheGaugeFollowsTheTankAndANewTankDiscardsTheOldGas) {
    StartGame({.gas = 7});
    GasTankSystem& gas = *GasTankSystem::Existing();
    const auto gauge = [this] { return Find<Text>("Gauge/Capacity/Percent")->GetText(); };
    gas.ShowIndicatorUI();
    // 7 of 20 units make 35 percent.
    EXPECT_EQ(gauge(), "35%");
    gas.AddGasTank(GasTankType::Large, 8);
    EXPECT_FALSE(gas.GetGasTank(GasTankType::Small)->IsActive());
    // The new tank starts with its own 8 units and not with 15, so 1 is left. The gauge measures
    // against those 8: 12.5 percent, shown as 12.
    gas.UseGasTank(7);
    EXPECT_EQ(gauge(), "12%");
    gas.UseGasTank(1);
    EXPECT_TRUE(Find("Gauge/Empty")->IsActive());

    SaveAndRestart();
    EXPECT_TRUE(GasTankSystem::Existing()->IsGasTankEmpty());
    EXPECT_FALSE(GasTankSystem::Existing()->GetGasTank(GasTankType::Large)->IsActive());
}

TEST_F(SoupCart, ABowlServedOntoAClosingNumberShowsItsOwnAndABadTankChangesNothing) {
    StartGame({.seats = 3});
    const Ref<SceneObject> number = Find("Serving Table/Spot0/Number");
    // A number counts as shown only when it is both visible and more than half its size, so one
    // that has closed reads as an empty string.
    const auto shown = [&] {
        StepSeconds(0.5f);
        return number->Get<UiGroup>()->Alpha() > 0 && number->LocalScale().x > 0.5f
                   ? number->FindDescendant("Text")->Get<Text>()->GetText()
                   : "";
    };
    const Diner first = SeatDiner();
    const Diner second = SeatDiner();
    ASSERT_TRUE(Cook({TicketOf(first)}));
    EXPECT_EQ(shown(), "01");
    const Ref<SceneObject> bowl = Table().GetReadyOrder();
    Driver driver(*this);
    driver.WalkTo("Server Place", 0.5f);
    driver.LookAt(bowl);
    driver.Press("Pickup");
    ASSERT_EQ(HeldObject(), bowl);
    // No time passes after the pickup, so the first number is still closing when the second bowl
    // takes the same spot. The new number has to win over that animation.
    ASSERT_TRUE(Table().ServePundo(second->CustomerOrder->product, "", TicketOf(second), true)) << "while it closes";
    EXPECT_EQ(shown(), "02");

    GasTankSystem& gas = *GasTankSystem::Existing();
    // An unknown tank type and a tank with no gas are both ignored. The 19 units are what one
    // cooked bowl leaves of 20, as serving directly uses none.
    gas.AddGasTank(static_cast<GasTankType>(7), 30);
    gas.AddGasTank(GasTankType::Large, 0);
    EXPECT_EQ(Gas(), 19);
    EXPECT_TRUE(gas.GetGasTank(GasTankType::Small)->IsActive());
}

}  // namespace
}  // namespace pundo
