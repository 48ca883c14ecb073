/*
 * Checks what selling pays and buying costs at the bin, the chute, the counters and the unlock.
 * The fixture defines a set of items, most of them differing in one price or rule, and the tests
 * put them in the hand, on the ground or on a counter. Execute or DestroyItem is then called
 * directly, without walking the player there. Results are read from the balances, the notices and
 * the sounds heard, so a refusal has to leave the money alone and still tell the player why.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/level/LevelXPManager.h"
#include "game/rewards/shops/DestroyBuildItemScript.h"
#include "game/rewards/shops/OnTriggerBuyBuildItem.h"
#include "game/rewards/shops/OnTriggerBuyUnlock.h"
#include "game/rewards/shops/OnTriggerSellRecycleItem.h"
#include "game/rewards/shops/SellValue.h"
#include "game/rewards/shops/UICurrencyScript.h"
#include "support/HeardSounds.h"
#include "support/game/ItemsTest.h"

namespace pundo {
namespace {

class Trade : public ItemsTest {
protected:
    // Defined in the constructor so the items exist before a test starts its game. Each one takes
    // its name and prefab from the defaults, which is why they all look like the same snack.
    Trade() {
        Define("Items/Trade", R"(
assets: BuildItem
defaults: {itemNameID: item-empty-bottle, prefabPath: Samples/Snack}
trade-crystal: {itemPrice: {buyPrice: 400, moneyTypeSell: Crystal, sellPrice: 50}}
trade-free: {itemPrice: {moneyType: Crystal, buyPrice: 300}}
trade-dear: {itemPrice: {buyPrice: 200, sellPrice: 900}}
trade-ranked: {itemPrice: {buyPrice: 100, businessRankReqToBuy: 4}}
trade-levelled: {itemPrice: {buyPrice: 100, levelRequiredToBuy: 30}}
trade-keepsake: {itemPrice: {buyPrice: 5000, sellPrice: 2000}, isNotDestroyable: true}
trade-unsellable: {itemPrice: {sellPrice: 2000}, isNotSellable: true}
)");
    }

    // A snack that the bin takes in the player's hand.
    Ref<SceneObject> HoldA(std::string_view id) {
        // The object in the hand is a real snack. Only the item behind it is swapped, and that is
        // where the bin reads the price.
        const Ref<SceneObject> held = Hold("sample-snack");
        held->Get<PickablesScript>()->itemToPlace = Item(id);
        return held;
    }
};

TEST_F(Trade, TheSellPriceFallsToATenthWhereItWouldPayMoreThanItCost) {
    struct Case {
        const char* item;
        float atTheBin, pushedIn;
    };
    // A crystal price of 50 is below the cost of 400 and stands. 900 is more than the 200 paid, so
    // it falls to 200 / 10 = 20. With no sell price at all, the bin still gives a tenth of 300,
    // which is 30, and the chute gives 0.
    const Case cases[] = {{"trade-crystal", 50, 50}, {"trade-free", 30, 0}, {"trade-dear", 20, 20}};
    StartGame();
    for (const Case& each : cases) {
        EXPECT_EQ(SellValue(Item(each.item)->itemPrice, true), each.atTheBin) << each.item;
        EXPECT_EQ(SellValue(Item(each.item)->itemPrice, false), each.pushedIn) << each.item;
    }
}

TEST_F(Trade, TheBinPaysCrystalsAsLpAndRefusesWhatItMustNotTake) {
    StartGame();
    const auto bin = Build<OnTriggerSellRecycleItem>(R"(
name: Bin
layer: Interactable
BoxCollider: {size: 1, trigger: true}
OnTriggerSellRecycleItem: {}
)");
    // Gives the new bin a frame to start before it is used.
    Step();
    const HeardSounds heard;
    HoldA("trade-crystal");
    bin->Execute();
    EXPECT_EQ(Money(), 50) << "crystals are paid out as Lp";
    EXPECT_EQ(Money(MoneyType::Crystal), 0);
    EXPECT_TRUE(notices.empty()) << "only a price in Lp is told";
    EXPECT_FALSE(HeldObject());
    EXPECT_FALSE(bin->Get<Collider>()->IsEnabled()) << "it rests between sales";
    // The collider goes off with each sale and is back within 0.7 s. The next sale has to wait for
    // it, as it does again further down.
    StepSeconds(0.7f);
    EXPECT_TRUE(bin->Get<Collider>()->IsEnabled());

    HoldA("trade-dear");
    bin->Execute();
    // The 50 from before and 20 for the dear item, whose price has fallen to a tenth.
    EXPECT_EQ(Money(), 70);
    EXPECT_EQ(notices, std::vector<std::string>{"popup-sold-item"});
    StepSeconds(0.7f);

    notices.clear();
    // With the hand empty the bin only gives a notice.
    bin->Execute();
    for (const char* kept : {"trade-keepsake", "trade-unsellable"}) {
        HoldA(kept);
        bin->Execute();
        EXPECT_TRUE(HeldObject()) << kept;
    }
    // Two items were refused but one notice is listed, because the same notice is not repeated
    // while it lasts. The failing sound has no such limit: once for the empty hand and twice for
    // the items makes three.
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-empty-hand-to-sell", "popup-cannot-sell"}));
    EXPECT_EQ(heard.Count("Duck Fail"), 3);
    EXPECT_EQ(heard.Count("Sell"), 2);
    EXPECT_EQ(Money(), 70) << "a keepsake that stays in the hand is not paid for";
}

TEST_F(Trade, APushedItemIsSoldInItsOwnMoneyOrKeptWithANotice) {
    StartGame();
    const auto chute = Build<DestroyBuildItemScript>("{name: Chute, DestroyBuildItemScript: {_isSellItem: true}}");
    // Builds a snack, gives it the item to be sold and pushes it in by a direct call. The step
    // before lets its collider come into being, and the step after lets the removal finish, so the
    // returned reference is empty when the item is gone.
    const auto drop = [&](std::string_view id) {
        const auto item = Build(R"({template: Samples/Snack, at: [3, 0.2, 3]})");
        item->Get<PickablesScript>()->itemToPlace = Item(id);
        Step();
        chute->DestroyItem(item->Get<Collider>());
        Step();
        return item;
    };
    EXPECT_FALSE(drop("trade-crystal"));
    EXPECT_EQ(Money(MoneyType::Crystal), 50) << "pushed in, crystals stay crystals";
    EXPECT_FALSE(drop("trade-free")) << "a price of 0 sells for nothing, but it goes";
    // Neither sale paid in Lp: one paid crystals, the other nothing.
    EXPECT_EQ(Money(), 0);
    // Set up after the two sales, so only the keepsake's refusal is listened to.
    const HeardSounds heard;
    EXPECT_TRUE(drop("trade-keepsake"));
    EXPECT_EQ(notices, std::vector<std::string>{"popup-cannot-destroy"});
    EXPECT_EQ(heard.Count("Duck Fail"), 0) << "the keepsake is kept with the notice alone";
}

TEST_F(Trade, ACounterChargesOnlyWhatFitsAndTellsWhoSold) {
    // Rank 2 is below the 4 that the ranked item asks for, while the money would cover all the
    // items tried.
    StartGame({.money = 1000, .rank = 2});
    const auto counter = Build<OnTriggerBuyBuildItem>(R"(
name: Counter
layer: Interactable
BoxCollider: {size: 1, trigger: true}
OnTriggerBuyBuildItem: {item: trade-crystal, appliedItemProperty: fresh}
)");
    Step();
    EXPECT_EQ(counter->interactionNameStringID, "item-empty-bottle");
    std::vector<Ref<OnTriggerBuyBuildItem>> sold;
    // Collects the counter handed to each event, which shows both that a sale was told and which
    // counter made it.
    counter->onItemBoughtTrigger.Add(counter, [&](Ref<OnTriggerBuyBuildItem> which) { sold.push_back(which); });
    const HeardSounds heard;
    counter->Execute();
    // 1000 less the price of 400.
    EXPECT_EQ(Money(), 600);
    EXPECT_EQ(Inventory().GetItemStock("trade-crystal", InventoryTypeEnum::GlobalBag), 1);
    EXPECT_EQ(sold, std::vector{counter});
    EXPECT_EQ(heard.Count("Buy"), 1);

    // Both cost 100 and 600 is left, so it is the rank or the level that refuses them, under the
    // same notice as a lack of money.
    for (const char* refused : {"trade-ranked", "trade-levelled"}) {
        counter->_item = Item(refused);
        counter->Execute();
    }
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-no-money"})) << "the same notice shows once in its time";
    EXPECT_EQ(heard.Count("Duck Fail"), 2);

    counter->_item = Item("trade-crystal");
    // Asks for a whole bag's worth of another item, so no place is left for the crystal one.
    Inventory().AddItem(Item("trade-free"), InventoryTypeEnum::GlobalBag,
                        Inventory().Capacity(InventoryTypeEnum::GlobalBag));
    counter->Execute();
    EXPECT_EQ(Money(), 600) << "nothing is charged for what does not fit";
    EXPECT_EQ(notices.back(), "popup-inventory-full");
    // Still the single sale from the start: the refused ones were not told to listeners.
    EXPECT_EQ(sold.size(), 1u);
}

TEST_F(Trade, AnUnlockIsBoughtOnceAndStaysAfterARestart) {
    // Kept as text because the counter is built twice: it is not part of the scene, so a restart
    // does not bring it back.
    const char* place = R"(
name: Awning Counter
layer: Interactable
BoxCollider: {size: 1, trigger: true}
OnTriggerBuyUnlock: {unlockableID: trade-awning, price: 700, activeBeforeUnlocked: ./Bare, activeAfterUnlocked: ./Awning}
children: [{name: Bare}, {name: Awning, active: false}]
)";
    // One Lp short of the price, to test the edge between refused and sold.
    StartGame({.money = 699});
    auto unlock = Build<OnTriggerBuyUnlock>(place);
    Step(2);
    unlock->Execute();
    EXPECT_EQ(notices, std::vector<std::string>{"popup-no-money"});
    Game().AddCurrency(MoneyType::Lp, 1);
    // The second call comes with the unlock already owned and must neither charge nor add the id
    // again.
    unlock->Execute();
    unlock->Execute();
    EXPECT_EQ(Money(), 0) << "paid once";
    EXPECT_FALSE(unlock->Get<Collider>()->IsEnabled());
    EXPECT_EQ(Save().buyableUnlockedList, std::vector<std::string>{"trade-awning"});

    SaveAndRestart();
    // Built with Bare on and Awning off, as at first. Only the saved id can have turned them round
    // and switched the collider off.
    unlock = Build<OnTriggerBuyUnlock>(place);
    Step(2);
    EXPECT_FALSE(unlock->Object()->FindChild("Bare")->IsActiveSelf());
    EXPECT_TRUE(unlock->Object()->FindChild("Awning")->IsActiveSelf());
    EXPECT_FALSE(unlock->Get<Collider>()->IsEnabled());
}

TEST_F(Trade, ACurrencyPanelFollowsTheBalancesWhileItShows) {
    StartGame({.money = 1234567});
    const auto panel = Build<UICurrencyScript>(R"(
name: Panel
UICurrencyScript: {textLp: ./Lp, textCrystal: ./Crystal, ticketPanel: ./Tickets, showTicketPanel: false}
children: [{name: Lp, Text: {}}, {name: Crystal, Text: {}}, {name: Tickets}]
)");
    // Reads the label straight away, without a step, so a change of balance has to reach the panel
    // at once.
    const auto text = [&](const char* name) { return panel->Object()->FindChild(name)->Get<Text>()->GetText(); };
    EXPECT_EQ(text("Lp"), "Lp1.234.567");
    EXPECT_FALSE(panel->Object()->FindChild("Tickets")->IsActiveSelf());
    Game().AddCurrency(MoneyType::Crystal, 2500);
    EXPECT_EQ(text("Crystal"), "2.500");
    panel->Object()->SetActive(false);
    // The balance is now 2501, but the text stays as it was when the panel was hidden.
    Game().AddCurrency(MoneyType::Crystal, 1);
    EXPECT_EQ(text("Crystal"), "2.500") << "a hidden panel no longer listens";
}

}  // namespace
}  // namespace pundo
