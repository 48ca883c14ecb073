/*
 * Plays through shopping at the PC, from the cart and the payment to the crates, bare items and
 * mailboxes that bring the goods. A store is opened by name, its entries fill the cart, checkout
 * asks for confirmation, and the confirmation takes the money and creates the orders. The lesson
 * tests follow the blocker that singles out buttons on the desktop and check which purchases end a
 * lesson. The last tests work on the delivery system itself and check that goods are neither
 * doubled nor lost by interaction, falling or loading.
 */
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/BusinessManager.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/devices/pc/PcTutorial.h"
#include "game/devices/stores/CartManager.h"
#include "game/devices/stores/StoreBehaviours.h"
#include "game/devices/stores/StoreScreen.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/quests/Quests.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/HeardSounds.h"
#include "support/game/ShoppingTest.h"

namespace pundo {
namespace {

using Names = std::vector<std::string>;

class Stores : public ShoppingTest {
protected:
    // Expects a scene object named after the store with App behind it, so "DIY" opens "DIY App".
    // The test has to sit at the PC first.
    StoreScreen& Open(const std::string& store) {
        StoreScreen& screen = *Find<StoreScreen>(store + " App");
        screen.OpenMenu();
        return screen;
    }

    // Filtering switches entries off but leaves them in the list, so inactive ones are skipped
    // here; the ids come in the order of the list, which sorting changes.
    static Names Shown(const StoreScreen& screen) {
        Names ids;
        for (const auto& entry : screen.CurrentTab()->entries) {
            if (entry->Object()->IsActive()) ids.push_back(entry->GetProduct().productData->itemID);
        }
        return ids;
    }

    static void AddFirst(StoreScreen& screen) { screen.CurrentTab()->entries[0]->AddButton(); }

    // Checkout only brings up the confirmation, so both calls are needed, in this order. A test
    // that changes the balance in between makes them separately.
    static void Pay(StoreScreen& screen) {
        screen.ChekcoutOrder();
        screen.ConfirmPurchase();
    }

    // Counts what lies loose in the world; goods still packed in a crate are not among them.
    static int OnGround(const std::string& itemID) {
        return static_cast<int>(std::ranges::count(PlacedObjectStorage::Instance()->GroundItems(), itemID,
                                                   [](const auto& pickable) { return pickable->itemToPlace->itemID; }));
    }
};

TEST_F(Stores, EveryStoreDeliversEachUnitAndOrdersNothingWhenTheMoneyHasGone) {
    StartGame();
    SitAtPc();
    for (const std::string store :
         {"SayurCrate", "DIY", "Decor", "Hobbies", "Vending", "Amazin", "Merch", "Minimart"}) {
        SCOPED_TRACE(store);
        StoreScreen& screen = Open(store);
        // The same product is added twice, so the cart holds two units and the purchase must
        // create two orders, one for each unit.
        AddFirst(screen);
        AddFirst(screen);
        const float total = screen.Cart()->TotalCartValue();
        // Orders from the stores visited earlier are still in the list, so only the difference
        // counts.
        const int before = Count(Deliveries().Orders());

        Game().SetCurrency(MoneyType::Lp, total);
        screen.ChekcoutOrder();
        // Checkout passes with exactly the total, then one unit of money vanishes before the
        // confirmation. The balance therefore has to be checked a second time there, and a refusal
        // must leave both the cart and the orders as they were.
        Game().SetCurrency(MoneyType::Lp, total - 1);
        HeardSounds heard;
        screen.ConfirmPurchase();
        EXPECT_EQ(Count(Deliveries().Orders()), before);
        EXPECT_EQ(screen.Cart()->TotalProductCount(), 2);
        EXPECT_TRUE(screen.Object()->FindChild("No Money")->IsActive());
        EXPECT_EQ(heard.Count("Duck Fail"), 1);

        // The refused cart is paid as it stands, and a balance of the total plus 3000 has to end
        // at exactly 3000.
        Game().SetCurrency(MoneyType::Lp, total + 3000);
        Pay(screen);
        EXPECT_EQ(Count(Deliveries().Orders()), before + 2);
        EXPECT_EQ(screen.Cart()->TotalProductCount(), 0);
        EXPECT_EQ(Money(), 3000);
        screen.CloseMenu();
    }

    Game().SetCurrency(MoneyType::Lp, 100000);
    StoreScreen& minimart = Open("Minimart");
    // A shelf is bought on its own, without the cart, but through the same confirmation. It costs
    // 60,000, so 100,000 becomes 40,000.
    minimart.Get<UIMinimart>()->UnlockShelfConfirm(Part({"Minimart App", "shelf-low"})->Get<UIMinimartUpgradeEntry>());
    minimart.ConfirmPurchase();
    EXPECT_TRUE(Deliveries().ContainOrder("shelf-low"));
    EXPECT_EQ(Money(), 40000);
    // CloseMenu is not called in this part; after buying a shelf no screen may be left open.
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());
}

TEST_F(Stores, TheCartIsLimitedAndDiscountedAndThePagesSortAndFilter) {
    StartGame({.rank = 2});
    SitAtPc();
    StoreScreen& decor = Open("Decor");
    const Product& product = decor.CurrentTab()->entries[0]->GetProduct();
    // Of 51 presses the last has no effect, because the cart takes at most 50 of one product.
    for (int unit = 0; unit < 51; ++unit) AddFirst(decor);
    EXPECT_EQ(decor.Cart()->GetProductCount(product), 50);
    BusinessManager::Instance()->buyPriceDecorReductionSkillBuff = 20;
    // 20 is a percentage: 50 units at 80 percent of the price cost as much as 40 at the full
    // price.
    EXPECT_FLOAT_EQ(decor.Cart()->TotalCartValue(), product.BuyPrice() * 40);

    StoreScreen& diy = Open("DIY");
    // A locked product goes to the end whatever it costs, so the order by price holds only among
    // the unlocked ones.
    diy.SortItems(ProductSortType::SortPriceHighToLow);
    EXPECT_EQ(Shown(diy), (Names{"chair-wood", "stool-red", "stool-blue", "chair-padded"})) << "the locked one is last";
    diy.NextPrevTab(false);
    EXPECT_EQ(diy.CurrentTab()->tabType, 2);

    StoreScreen& amazin = Open("Amazin");
    amazin.Get<UIAmazin>()->SetFilter(2);
    EXPECT_EQ(Shown(amazin), Names{"washer-delicate"});
    amazin.NextPrevTab(false);
    EXPECT_EQ(Shown(amazin), Names{"washer-auto"});
    // Stepping to the neighbouring tab and back shows two entries where the filter had left one,
    // so the filter does not outlive a change of tab.
    amazin.NextPrevTab(true);
    EXPECT_EQ(Count(Shown(amazin)), 2);
    EXPECT_EQ(Shown(Open("Merch")), (Names{"merch-flask", "merch-mug"}));
}

TEST_F(Stores, TheHobbiesStoreSellsUpgradesAtEveryOpening) {
    StartGame({.money = 1000000, .rank = 5, .prepare = [](OfflineDataManager& save) {
                   // Land has to be unlocked in the save already, or its row would have no upgrade
                   // to offer.
                   save.Part<ProgressionSaved>().businessFeatureUnlockedList = {
                       {static_cast<int>(BusinessFeatureIDEnum::Land), 0}};
               }});
    // Starting from 1,000,000, the first upgrade costs 300,000 and the second 600,000. The second
    // round proves that the offer is there again when the store is opened anew.
    for (const float moneyLeft : {700000.0f, 100000.0f}) {
        StepSeconds(1);
        SitAtPc();
        StepSeconds(1);
        EXPECT_FALSE(Part({"Hobbies App"})->IsActive());
        Open("Hobbies").SelectTab(1);
        ASSERT_TRUE(WaitUntil([&] { return Part({"Land Row", "Upgrade"})->IsActive(); }, 1)) << "no upgrade is offered";
        // Looked up in each round, after the wait, so the button pressed is the one that this
        // opening shows.
        const Ref<SceneObject> upgrade = Part({"Land Row", "Upgrade"});
        upgrade->Get<Button>()->onClick.Raise();
        Part({"Hobby Confirm", "Yes"})->Get<Button>()->onClick.Raise();
        EXPECT_EQ(Money(), moneyLeft);
    }
}

// The pointing hand stands left of the button that a lesson singles out, and right of one at the screen's left edge;
// for an icon, a plus or a yes it stands under the button, or over one at the screen's bottom edge.
TEST_F(Stores, TheLessonsHandPointsFromTheSideThatHasRoomAndCoversNoNeighbour) {
    StartGame();
    SitAtPc();
    const auto blocker = PcOpScreen::Existing()->tutorialUiBlocker;
    const auto finger = Find<Image>("PC Blocker/Hole/Finger");
    // Compares the centre of the hand with the edges of the hole, with y growing upwards. The
    // horizontal test comes first, so a hand beyond a corner counts as left or right, and the last
    // case takes whatever remains.
    const auto side = [&](TutorialUIBlockerIDEnum id) {
        blocker->ActivateBlocker(id);
        Step(2);
        const Vec2 hand = finger->Get<Rect>()->ScreenArea().Center();
        const Area hole = Find<Rect>("PC Blocker/Hole")->ScreenArea();
        const std::string where = hand.x < hole.min.x   ? "left"
                                  : hand.x > hole.max.x ? "right"
                                  : hand.y < hole.min.y ? "below"
                                                        : "above";
        return where + " " + finger->GetSprite().name;
    };
    using enum TutorialUIBlockerIDEnum;
    EXPECT_EQ(side(ch0SayurAppBtn), "below 👆");
    EXPECT_EQ(side(blueprintAppBtn), "below 👆");
    Open("SayurCrate");
    Step(10);
    EXPECT_EQ(side(Ch0SayurAddBtn), "below 👆") << "the quantity stands left of the plus";
    EXPECT_EQ(side(Ch0SayurCartBtn), "left 👉");
    // The same id gets another target and the hand changes sides, so the side follows from where
    // the button stands and not from the lesson alone.
    blocker->SetUnmaskTarget(Ch0SayurCartBtn, Find("SayurCrate Icon"));
    EXPECT_EQ(side(Ch0SayurCartBtn), "right 👈") << "the first icon stands at the screen's left edge";
    blocker->SetUnmaskTarget(Ch0SayurAddBtn, Find("PC Exit"));
    EXPECT_EQ(side(Ch0SayurAddBtn), "above 👇") << "the button stands at the screen's bottom edge";
    blocker->DeactivateBlocker();
}

TEST_F(Stores, TheTableLessonOutranksTheToolsOneAndEndsOnlyWithATable) {
    // The claimed quests leave two lessons open at once, the one about tools and the one about
    // tables; the blocker has to show the table lesson first.
    StartGame({.money = 500000, .claimed = {"tutor-tools-1", "tutorial-beli-meja-1"}});
    SitAtPc();
    const auto blocker = PcOpScreen::Existing()->tutorialUiBlocker;
    EXPECT_EQ(blocker->ActiveBlocker(), TutorialUIBlockerIDEnum::kursiAppBtn);
    StoreScreen& diy = Open("DIY");
    EXPECT_EQ(blocker->ActiveBlocker(), TutorialUIBlockerIDEnum::mejaTabBtn);
    // This is bought from the tab that the store opens with, not from the tables, so the purchase
    // succeeds and the lesson still stays open.
    AddFirst(diy);
    Pay(diy);
    EXPECT_FALSE(Quests::Claimed("tutorial-beli-meja-2"));

    diy.SelectTab(2);
    // On the tables tab there is nothing left to point at, so the blocker goes off, and the
    // desktop already names the tools app as the next target, before the table is paid.
    EXPECT_FALSE(blocker->ActiveBlocker());
    EXPECT_EQ(PcTutorial::DesktopBlocker(), TutorialUIBlockerIDEnum::toolsAppBtn);
    AddFirst(diy);
    Pay(diy);
    EXPECT_TRUE(WaitUntil([] { return Quests::Claimed("tutorial-beli-meja-2"); }));
}

TEST_F(Stores, TheDrinksLessonNeedsAFridgeAndDrinksInAnyNumberOfOrders) {
    StartGame({.money = 5000000, .claimed = {"tutor-feature-minuman-2"}});
    SitAtPc();
    StoreScreen& store = Open("SayurCrate");
    store.SelectTab(2);
    // Only one of the two needed products is in the first order.
    AddFirst(store);
    Pay(store);
    // A claim may come with a delay, so a second has to pass before its absence means anything.
    StepSeconds(1);
    EXPECT_FALSE(Quests::Claimed("tutor-feature-minuman-3"));
    store.CurrentTab()->entries[1]->AddButton();
    // The second order adds the missing product, so the lesson must add up what was bought across
    // orders and not look at the last one alone.
    Pay(store);
    EXPECT_TRUE(WaitUntil([] { return Quests::Claimed("tutor-feature-minuman-3"); }));
}

TEST_F(Stores, TheDesktopShowsAPowerCutAndMovesOntoTheMonitor) {
    StartGame();
    SitAtPc();
    const auto desktop = PcOpScreen::Existing();
    desktop->SetScreenAsPC(false);
    // The power cut is set while the screen is not shown as the PC. It has to be remembered,
    // because it becomes visible as soon as the screen turns into the PC again.
    desktop->SetMatiListrik(true);
    EXPECT_FALSE(Part({"Power Cut"})->IsActive());
    desktop->SetScreenAsPC(true);
    EXPECT_TRUE(Part({"Power Cut"})->IsActive());
    desktop->DisableExit(true);
    EXPECT_FALSE(Part({"PC Exit"})->Get<Button>()->IsInteractable());
    desktop->SetToWorldCanvas();
    EXPECT_EQ(desktop->Object()->Parent(), Find("Monitor Canvas"));
}

TEST_F(Stores, GoodsAreNeverDoubled) {
    StartGame();
    Deliveries().AddItemOnDelivery("paper-lantern", 0);
    Deliveries().AddItemOnDelivery("nasi-bungkus", 0);
    StepSeconds(1);
    const Ref<DeliveryCrate> crate = Crates().at(0);
    crate->OnInteract();
    // The second interaction reaches a crate that is already open and must not unpack the lantern
    // again.
    crate->OnInteract();
    EXPECT_EQ(OnGround("paper-lantern"), 1);

    // A bare item that was never picked up falls out of the world.
    const Ref<PickablesScript> bare = Deliveries().Orders().at(0)->spawnedPickable;
    // At a height of -7 the item counts as fallen out of the world. Its reference turns empty once
    // it is destroyed, as does that of the opened crate.
    bare->Object()->SetPosition({0, -7, 0});
    EXPECT_TRUE(WaitUntil([&] { return !bare && !crate; }, 2)) << "the item below the world or the opened crate stays";
    // The order outlives the lost item and has a new one spawned for it; only picking that up ends
    // the order.
    ASSERT_EQ(Count(Deliveries().Orders()), 1);
    Deliveries().Orders().at(0)->spawnedPickable->OnItemPickedUp();
    EXPECT_TRUE(Deliveries().Orders().empty());
}

TEST_F(Stores, LoadingKeepsWhatIsOnItsWayAndLosesNothingWithoutTheCommonMailbox) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        // Of the three saved orders the stool is still on its way, the guitar is already in its
        // crate, and the id that belongs to no item is dropped instead of stopping the load.
        save.Part<DeliveriesSaved>().deliveryOrderDataList = {
            {"stool-red", "", "", 3, 1}, {"guitar", "", "", 2, 0}, {"no-such-item"}};
        save.Part<DeliveriesSaved>().mailboxOrderDataList = {{"fish-bowl", MailboxSystem::LOOTMAILBOX_ID},
                                                             {"fish-bowl", "no-such-mailbox"}};
    }});
    StepSeconds(0.5f);
    EXPECT_EQ(Deliveries().ItemOnDelivery(), 1);
    EXPECT_EQ(Crates().at(0)->Content()->itemID, "guitar") << "a special crate comes as soon as the scene starts";
    const auto mail = MailboxSystem::Existing();
    // Two fish bowls were saved, one of them for a mailbox that does not exist, and one entry is
    // left to be saved again.
    EXPECT_EQ(Count(mail->SaveItemOnDelivery()), 1);
    Deliveries().SpawnLootCrateItem("stool-red");
    // The crate spawned here is ready at once and adds to the one with the guitar.
    EXPECT_EQ(Deliveries().ItemReadyToPickup(), 2);

    // Under another id the common mailbox can no longer be found, so the load that follows has to
    // manage without it.
    mail->GetMailBox(MailboxSystem::MAILBOX_ID)->mailboxID = "another-mailbox";
    Deliveries().LoadItemOnDelivery({{"stock-pundo"}});
    // Loading replaces the crates that stood there before: the two earlier ones are gone and only
    // the stock crate is left.
    ASSERT_EQ(Count(Crates()), 1);
    // The crate is asked for by the ingredient that it refills, not by its own item id
    // stock-pundo.
    EXPECT_TRUE(Deliveries().GetSpawnStockCrate({Resources::Load<BuildItem>("Items/Kitchen/ingredient-pundo")}));
    Crates().at(0)->OnStaffPickUp();
    EXPECT_FALSE(Deliveries().GetAnySpawnedStockCrate());
    // Staff take the whole crate away, so its content must not be laid on the ground as well.
    EXPECT_EQ(OnGround("stock-pundo"), 0);
}

}  // namespace
}  // namespace pundo
