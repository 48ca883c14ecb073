#include "engine/core/Lists.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widget.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/customers/CustomerData.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/events/NuisanceSaveData.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/Ledger.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffDialogueCanvas.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/CashierStaff.h"
#include "game/staff/kinds/CleanerStaff.h"
#include "game/staff/kinds/PengamenStaff.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "game/staff/kinds/StaffCook.h"
#include "game/staff/kinds/StaffDrink.h"
#include "game/staff/kinds/StaffServer.h"
#include "game/ui/GameUIScreensManager.h"
#include "support/game/KitchenTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using CookState = StaffCook::StaffState;
using ServerState = StaffServer::StaffState;
using DrinksState = StaffDrink::StaffState;
using RestockerState = RestockerStaff::StaffRestockStateEnum;
using RobotState = CleanerStaff::StaffRobotPembersihStateEnum;
using MusicianState = PengamenStaff::StaffStateEnum;

// The staff at their work in the town, the case played by keys and mouse and by the pad alone. The start hires the
// members and sets the day; what follows is the player's input.
class StaffOnTheJob : public KitchenTest, public testing::WithParamInterface<Scheme> {
protected:
    void Complete(GameStart& start) override {
        KitchenTest::Complete(start);
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
    }
    static StaffSaveData Hired(std::string id, int days = 5, bool upgraded = false, int level = 0) {
        return {.staffID = std::move(id),
                .isUnlocked = true,
                .remainingDur = days,
                .isUpgraded = upgraded,
                .basicUpgradeLvl = level};
    }
    template <class T>
    static Ref<T> Member(StaffTypeEnum type) {
        return StaffManager::Existing()->GetStaff<T>(type);
    }
    static Ref<StaffCook> Cook() { return Member<StaffCook>(StaffTypeEnum::StaffCook); }
    static Ref<StaffServer> Server() { return Member<StaffServer>(StaffTypeEnum::StaffServer); }
    static Ref<RestockerStaff> Restocker() { return Member<RestockerStaff>(StaffTypeEnum::Restocker); }
    static Ref<CashierStaff> CashierMember() { return Member<CashierStaff>(StaffTypeEnum::Cashier); }
    static std::vector<std::string>& Markers() { return OfflineDataManager::Instance()->genericSavedStringList; }
    // Presses a button of the page and confirms, until the page has come to rest.
    void BuyOnPage(std::string_view panel, std::string_view button) {
        player.BuyOnStaffPage(panel, button);
        driver.WaitUntil("the page has come to rest", IsScreenSettled);
    }
    void ExpectFocusInTheApp() {
        if (GetParam() != Scheme::Gamepad) return;
        const Ref<Widget> focused = World<UiSystem>().focus.Focused();
        EXPECT_TRUE(focused && focused->Object()->IsWithin(*Find("Staff App"))) << "the focus stays in the app";
    }
    // Puts the day at the evening, and ends it at the report table.
    void EndTheDayAtDusk() {
        CloseForTheNight();
        EndTheDay();
    }
    void EndTheDay() {
        player.onSight = [this](std::string_view what) {
            if (what == "report") driver.Screenshot("staff-day-report-" + scheme);
        };
        player.EndTheDay();
        player.onSight = [](std::string_view) {};
        player.ReadTips();
    }
    // What the member's bubble says, while it is up.
    static std::string Said(const Component& member) {
        const auto bubble = member.Object()->FindDescendant("Bubble")->Get<StaffDialogueCanvas>();
        return bubble->IsShown() || bubble->IsAnimating() ? bubble->TextID() : "";
    }
    // Leaves exactly one bowl of the dish in stock.
    static void StockForOneBowl(Ref<BuildItem> dish) {
        for (const auto& [item, amount] : CraftingSystem::Existing()->FindRecipe(dish)->ingredient) {
            Cart().TakeIngredientStock(item, Cart().GetCurrentIngredientStock(item) - amount);
        }
    }
    // From a few steps away, looking at it: a member of staff at its chest.
    void Picture(const Target& what, const std::string& name, float within = 3) {
        driver.WalkTo(what, within);
        driver.LookAt(what);
        driver.Screenshot(name + "-" + scheme);
    }
    // At work, a member is pictured in each language.
    template <class T>
    void Picture(const Ref<T>& member, const std::string& name, float within = 3, float height = 1.1f,
                 bool atWork = false) {
        driver.WalkTo(member, within);
        driver.LookAt(member->Position() + Vec3{0, height, 0});
        atWork ? ScreenshotInEveryLanguage(driver, name + "-" + scheme) : driver.Screenshot(name + "-" + scheme);
    }

    Stallkeeper player{*this, GetParam()};
    Driver& driver = player.driver;
    const std::string scheme = testing::PrintToString(GetParam());
};

// Two diners order one dish, with stock for one bowl and the tank empty: the cook says so until the player fits a
// tank, then cooks while the cart turns the player away, and the server carries the bowl to the first diner. The
// second waits, and the cook names what it lacks.
TEST_P(StaffOnTheJob, TheCookAndTheServerFeedADinerOnceThePlayerFitsTheGas) {
    StartGame({.rank = 3, .seats = 2, .gas = 0, .staff = {Hired("cook-staff"), Hired("server-staff")}});
    ASSERT_TRUE(WaitUntil([] { return Cook()->CurrentState() == CookState::WaitForOrder; }, 20));
    ASSERT_TRUE(WaitUntil([] { return Server()->CurrentState() == ServerState::Idle; }, 20));
    const Diner first = SeatDiner();
    const Diner second = SeatDiner();
    second->CustomerOrder = first->CustomerOrder;
    Kitchen().GetOrderTicket(second)->order = first->CustomerOrder->product;
    StockForOneBowl(first->CustomerOrder->product);
    EXPECT_EQ(Said(*Cook()), "staff-cook-out-of-gas");
    Picture(Cook(), "cook-out-of-gas");

    TakeFromTheFloor(player, "gas-tank-small");
    // The cook stands at the cart's front: the tank goes onto the stand beside it.
    driver.Use("Gas Stand");
    driver.WaitUntil(
        "the cook cooks", [] { return Cook()->CurrentState() == CookState::CookOrder; }, 3);
    EXPECT_EQ(Said(*Cook()), "");
    player.StepUpToCart();
    // The cart's first use brings a tip first.
    player.ReadTips();
    player.StepUpToCart();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "assembling-staff-is-using");
    EXPECT_FALSE(Cart().IsPlayerInteracting);
    driver.LookAt(Cook());
    ScreenshotInEveryLanguage(driver, "cook-at-work-" + scheme);

    driver.WaitUntil(
        "the server carries the bowl", [] { return Server()->CurrentState() == ServerState::WalkToCustomer; }, 15);
    // Met at the diner's table, facing the way it comes.
    driver.WalkTo(first, 1.8f);
    driver.LookAt(Server());
    ScreenshotInEveryLanguage(driver, "server-carries-a-bowl-" + scheme);
    WaitFor(first, State::Eat, 30);
    Picture(first, "server-has-fed-the-diner");
    EXPECT_EQ(second->CurrentState(), State::WaitForOrder);
    EXPECT_EQ(Said(*Cook()), "staff-cook-insuficient-ingredient");
    Picture(Cook(), "cook-lacks-stock");
    EXPECT_EQ(OpenTickets(), 1);
}

// The restocker is handed its trolley, then upgraded to its last level and given its special upgrade on the staff app;
// what is bought is no longer offered, and a restart from the file finds it all, each paid for once.
TEST_P(StaffOnTheJob, TheRestockerIsUpgradedOnTheAppAndStaysSoAfterARestart) {
    StartGame({.money = 900000, .rank = 3, .staff = {Hired("restocker-staff")}});
    ASSERT_TRUE(WaitUntil([] { return Restocker()->CurrentState() == RestockerState::Idle; }, 10));
    Hold("hand-trolley");
    driver.Use(Restocker()->Object()->FindDescendant("Reach"));
    driver.WaitUntil("the trolley is taken", [] { return Contains(Markers(), "restocker-sp-upgrade-item-given"); });
    Picture(Restocker(), "restocker-given-its-trolley", 2.5f);

    const auto offered = [](std::string_view panel, std::string_view button) {
        return Stallkeeper::OnScreen("Staff App", {panel, button})->IsActive();
    };
    player.OpenStaffPage("cook-staff");
    // A member not hired shows what its upgrades would be; its basic upgrade cannot be pressed.
    EXPECT_TRUE(offered("Staff Basic", "Upgrade"));
    EXPECT_FALSE(Stallkeeper::OnScreen("Staff App", {"Staff Basic", "Upgrade"})->Get<Widget>()->IsInteractable())
        << "nothing is bought for a member not hired";
    EXPECT_TRUE(offered("Staff Special", "Buy"));
    ScreenshotInEveryLanguage(driver, "staff-app-locked-cook-" + scheme);
    driver.Tap(Stallkeeper::OnScreen("Staff App", {"restocker-staff"}));
    ScreenshotInEveryLanguage(driver, "staff-app-hired-restocker-" + scheme);
    for (const float spent : {80000, 80000 + 150000, 80000 + 150000 + 260000}) {
        BuyOnPage("Staff Basic", "Upgrade");
        EXPECT_FLOAT_EQ(Money(), 900000 - spent);
    }
    EXPECT_TRUE(Restocker()->IsMaxUpgraded());
    EXPECT_FALSE(offered("Staff Basic", "Upgrade")) << "the last level is not offered again";
    BuyOnPage("Staff Special", "Buy");
    EXPECT_TRUE(Restocker()->isUpgraded);
    EXPECT_FLOAT_EQ(Money(), 900000 - 490000 - 300000);
    EXPECT_FALSE(offered("Staff Special", "Buy")) << "what is owned is not offered";
    ScreenshotInEveryLanguage(driver, "staff-app-upgraded-restocker-" + scheme);
    ExpectFocusInTheApp();
    player.LeavePc();

    RestartGame();
    EXPECT_TRUE(Restocker()->isUpgraded);
    EXPECT_EQ(Restocker()->currBasicUpgradeLvl, 3);
    EXPECT_FLOAT_EQ(Money(), 900000 - 490000 - 300000) << "charged once";
}

// A cook on strike at the door is paid a day on the app, and goes back to the cart for the waiting order.
TEST_P(StaffOnTheJob, ACookOnStrikeIsPaidAndGoesBackToTheCart) {
    StartGame({.money = 100000, .rank = 3, .seats = 3, .staff = {Hired("cook-staff", -1)}});
    ASSERT_TRUE(WaitUntil([] { return Cook()->CurrentState() == CookState::Demo; }, 10));
    SeatDiner();
    Picture(Cook(), "cook-on-strike");
    player.OpenStaffPage("cook-staff");
    EXPECT_TRUE(driver.SeesText("Days unpaid: 1!"));
    player.PayStaff();
    EXPECT_EQ(Cook()->staffRemainingDur, 0);
    player.LeavePc();
    driver.WaitUntil(
        "the cook cooks again", [] { return Cook()->CurrentState() == CookState::CookOrder; }, 40);
    Picture(Cook(), "cook-back-at-work");
    EXPECT_TRUE(WaitUntil([&] { return Table().HasReadyOrder(); }, 15)) << "the bowl is served";

    // Sent to rest on the app while it waits at the cart, it stays there and cooks nothing; called back, it cooks the
    // next order, until the serving table is full.
    player.OpenStaffPage("cook-staff");
    driver.Tap(Stallkeeper::OnScreen("Staff Work", {"Rest", "Switch"}));
    EXPECT_TRUE(Cook()->IsResting());
    player.LeavePc();
    SeatDiner();
    driver.Wait(3);
    EXPECT_EQ(Cook()->CurrentState(), CookState::WaitForOrder);
    EXPECT_EQ(OpenTickets(), 1) << "no work while resting";
    player.OpenStaffPage("cook-staff");
    driver.Tap(Stallkeeper::OnScreen("Staff Work", {"Rest", "Switch"}));
    EXPECT_FALSE(Cook()->IsResting());
    player.LeavePc();
    SeatDiner();
    driver.WaitUntil(
        "the cook cooks once more", [] { return OpenTickets() == 1; }, 30);
    driver.WaitUntil(
        "the table is full", [] { return Said(*Cook()) == "staff-cook-serve-table-full"; }, 5);
}

// Paying each morning, switched on in the app: the day's end, through the report, takes a day's pay from the money and
// leaves the paid days as they were.
TEST_P(StaffOnTheJob, AMemberPaidEachMorningIsPaidAtTheEndOfTheDay) {
    StartGame({.money = 100000, .rank = 3, .staff = {Hired("restocker-staff")}});
    player.OpenStaffPage("restocker-staff");
    driver.Tap(Stallkeeper::OnScreen("Staff Work", {"Auto", "Switch"}));
    EXPECT_TRUE(Restocker()->isAutoPay);
    driver.Screenshot("staff-app-pay-each-morning-" + scheme);
    player.LeavePc();
    player.OpenTheStall();
    const float daily = Restocker()->DailyPrice();
    const float before = Money();
    EndTheDayAtDusk();
    EXPECT_FLOAT_EQ(Money(), before - daily);
    EXPECT_EQ(Restocker()->staffRemainingDur, 5);
    player.OpenStaffPage("restocker-staff");
    EXPECT_TRUE(driver.SeesText("Days paid: 5"));
    driver.Screenshot("staff-app-paid-in-the-morning-" + scheme);
    player.LeavePc();
}

// The cashier's upgraded times after the game is saved on the pause panel and started again: two steps of 1.6 s.
TEST_P(StaffOnTheJob, TheCashiersTimesHoldAfterASaveAndARestart) {
    StartGame({.rank = 3, .seats = 1, .open = false, .staff = {Hired("cashier-staff", 5, false, 1)}});
    player.OpenPausePanel();
    player.SaveFromPause();
    driver.Tap("Resume");
    RestartGame();
    EXPECT_FLOAT_EQ(CashierMember()->PayDuration(), 1.6f);
    player.OpenTheStall();
    ASSERT_TRUE(WaitUntil([] { return CashierMember()->CurrentState() == StaffRegisterStateEnum::Idle; }, 20));
    // The first diner of the day, who comes by himself.
    driver.WaitUntil(
        "a diner has ordered",
        [] { return !Diners().empty() && Diners().front()->CurrentState() == State::WaitForOrder; }, 120);
    const Diner diner = Diners().front();
    Serve(diner);
    WaitFor(diner, State::WaitForPayment, 90);
    ASSERT_TRUE(
        WaitUntil([] { return CashierMember()->CurrentState() == StaffRegisterStateEnum::ServingCustomer; }, 20));
    const float start = Time::Now();
    const float before = Money();
    ASSERT_TRUE(WaitUntil([&] { return Money() > before; }, 10));
    EXPECT_NEAR(Time::Now() - start, 3.2f, 0.1f) << "two steps of 1.6 s";
    Picture(CashierMember(), "cashier-after-a-restart");
}

// The musician adds its patience to a diner who waits for a bowl, and plays its chilli song for the bunch that the
// player hands it.
TEST_P(StaffOnTheJob, TheMusicianLengthensTheWaitAndPlaysTheChilliSong) {
    StartGame({.rank = 4, .seats = 1, .staff = {Hired("pengamen")}});
    const Ref<PengamenStaff> musician = Member<PengamenStaff>(StaffTypeEnum::Pengamen);
    ASSERT_EQ(musician->CurrentState(), MusicianState::Idle);
    const Diner diner = SeatDiner();
    EXPECT_FLOAT_EQ(diner->Patience, diner->stat->patience + 10);
    Hold("chilli-bunch");
    driver.WalkTo(musician->Object()->FindDescendant("Reach"));
    driver.LookAt(musician->Object()->FindDescendant("Reach"));
    EXPECT_TRUE(driver.SeesText("Ask for a special song")) << "the look offers the hand-over";
    driver.Screenshot("musician-offered-a-chilli-" + scheme);
    driver.Press("Interact");
    driver.WaitUntil("the song is the chilli's", [&] { return musician->Song() == "Song Cabe"; });
    EXPECT_FALSE(HeldObject()) << "the bunch is given";
    Picture(musician, "musician-plays-the-chilli-song", 2.5f, 1.1f, true);

    // The guitar goes through the same reach, once.
    Hold("guitar");
    driver.Use(musician->Object()->FindDescendant("Reach"));
    driver.WaitUntil("the guitar is taken", [] { return Contains(Markers(), "pengamen-gitar-given"); });
    EXPECT_FALSE(HeldObject());
    EXPECT_TRUE(musician->Object()->FindDescendant("Guitar")->IsActive());
    Picture(musician, "musician-with-its-guitar", 2.5f);
}

// Trash from yesterday lies in the stall: the robot stays put while the stall is shut, and sweeps it all once the
// player opens.
TEST_P(StaffOnTheJob, TheRobotSweepsTheTrashOnceThePlayerOpens) {
    StartGame({.rank = 4, .staff = {Hired("cleaner-staff")}, .prepare = [](OfflineDataManager& save) {
                   save.Part<NuisancesSaved>().spawnedTrashList = {{{0, 1}}};
               }});
    const Ref<CleanerStaff> robot = Member<CleanerStaff>(StaffTypeEnum::StaffCleaner);
    EventChanceSpawnTrash& trash = *BusinessManager::Existing()->spawnTrashManager;
    ASSERT_EQ(Count(trash.objActiveList), 2);
    driver.Wait(2);
    EXPECT_EQ(robot->CurrentState(), RobotState::Idle) << "not while the stall is shut";
    player.OpenTheStall();
    driver.WaitUntil(
        "the robot cleans", [&] { return robot->CurrentState() == RobotState::Cleaning; }, 40);
    Picture(robot, "robot-sweeps-the-trash", 2.5f, 0.2f, true);
    driver.WaitUntil(
        "the trash is gone", [&] { return trash.objActiveList.empty(); }, 60);
    driver.WaitUntil(
        "the robot stands by", [&] { return robot->CurrentState() == RobotState::Idle; }, 40);
    driver.WalkTo(Find("Cleaner Stand By")->Position() + Vec3{-3, 0, 0}, 0.5f);
    driver.LookAt(robot->Position() + Vec3{0, 0.2f, 0});
    driver.Screenshot("robot-stands-by-" + scheme);
}

// An upgraded drinks seller with nothing on its tray fills up from the fridge once the player opens.
TEST_P(StaffOnTheJob, AnUpgradedDrinksSellerFillsUpFromTheFridge) {
    StartGame({.rank = 3, .staff = {Hired("drink-staff", 5, true)}});
    const Ref<StaffDrink> drinks = Member<StaffDrink>(StaffTypeEnum::StaffDrink);
    const Ref<SceneObject> fridge = Place("drink-refigerator", {3.3f, 0, 14.5f}, 180);
    ItemPropertiesUtility::Write(fridge, "drink-qamua~0~9");
    const auto count = [&] { return drinks->GetInventorySlot("drink-qamua")->CurrentCapacity(); };
    ASSERT_EQ(count(), 0);
    player.OpenTheStall();
    driver.WaitUntil(
        "it takes from the fridge", [&] { return drinks->CurrentState() == DrinksState::TakingItem; }, 30);
    Picture(drinks, "drinks-seller-at-the-fridge", 2.5f);
    driver.WaitUntil("the counter is full", [&] { return count() == drinks->MaxInventorySlot(); });
    driver.WaitUntil(
        "it is back at its place", [&] { return drinks->CurrentState() == DrinksState::Idle; }, 30);
    // From the dining room, with the counts over its head in view.
    driver.WalkTo(Find("Drinks Stand By")->Position() + Vec3{0, 0, 3}, 0.5f);
    driver.LookAt(drinks->Position() + Vec3{0, 1.6f, 0});
    ScreenshotInEveryLanguage(driver, "drinks-seller-filled-up-" + scheme);
}

// Before opening, a crate of stock ordered on the PC is carried to the cart; ended mid-carry, the day leaves the pack
// in hand, and the next morning it reaches the cart. A crate that the full cart cannot take goes onto a rack.
TEST_P(StaffOnTheJob, TheRestockerCarriesOrderedStockToTheCartOrARack) {
    StartGame({.money = 100000,
               .rank = 3,
               .claimed = {"tutorial-staff-1", "tutorial-staff-2"},
               .stock = 3,
               .staff = {Hired("restocker-staff")}});
    player.BuyStock("Tab0", {"stock-pundo"});
    // The evening has come meanwhile, and the player waits by the report table for the pack to be taken up.
    DayNightManager::Instance()->timeOfDay = 20;
    driver.WalkTo("Report Table", 1.5f);
    driver.WaitUntil(
        "the restocker carries the pack",
        [] { return Restocker()->HeldCount() == 1 && Restocker()->CurrentState() == RestockerState::WalkToGerobak; },
        120);
    const int before = Stock("pundo");
    bool midCarry = false;
    player.onSight = [&](std::string_view what) {
        if (what == "report") midCarry = Restocker()->HeldCount() == 1 && Stock("pundo") == before;
    };
    player.EndTheDay();
    player.onSight = [](std::string_view) {};
    EXPECT_TRUE(midCarry) << "the day ended with the pack in hand";
    driver.WaitUntil(
        "the pack is in the cart", [&] { return Stock("pundo") > before; }, 40);
    EXPECT_EQ(Restocker()->HeldCount(), 0);

    Cart().AddIngredientStock(Ingredient("pundo"), 100);
    player.BuyStock("Tab0", {"stock-pundo"});
    const auto stored = [] {
        for (const auto& rack : GeneralStorageRackManager::Existing()->storageRackList) {
            if (!rack->IsEmpty()) return rack;
        }
        return Ref<GeneralStorageRackScript>();
    };
    driver.WaitUntil(
        "the restocker carries the pack",
        [] { return Restocker()->HeldCount() == 1 && Restocker()->CurrentState() == RestockerState::WalkBackToRack; },
        120);
    // Near, so that the cart's posts do not stand between.
    Picture(Restocker(), "restocker-carries-a-pack-to-a-rack", 1.8f, 1.1f, true);
    driver.WaitUntil(
        "the pack is on a rack", [&] { return static_cast<bool>(stored()); }, 60);
    driver.WaitUntil(
        "the restocker is back", [] { return Restocker()->CurrentState() == RestockerState::Idle; }, 40);
    EXPECT_FALSE(stored()->reservedStaff);
    EXPECT_EQ(PickablesScript::ItemOf(stored()->StoredPickable())->itemID, "stock-pundo");
    // From where the staff stand to use that place of the rack.
    driver.WalkTo(stored()->Object()->FindChild("Staff"), 0.4f);
    driver.LookAt(stored()->StoredPickable());
    driver.Screenshot("restocker-stored-a-pack-" + scheme);
}

// A pack ordered in the morning is left to the restocker, who carries it into the cart.
TEST_P(StaffOnTheJob, AnOrderedPackIsLeftToTheRestocker) {
    StartGame({.money = 100000,
               .rank = 3,
               .claimed = {"tutorial-staff-1", "tutorial-staff-2"},
               .stock = 3,
               .staff = {Hired("restocker-staff")}});
    const int before = Stock("pundo");
    player.Order("SayurCrate", "stock-pundo");
    player.StockTheCart("stock-pundo");
    EXPECT_GT(Stock("pundo"), before);
    EXPECT_FALSE(HeldObject()) << "the player's hands stay free";
}

// A crate that the restocker takes up before the player, for a rack since the cart is full, is taken from the rack.
TEST_P(StaffOnTheJob, ACrateTheRestockerTookUpIsTakenFromItsRack) {
    StartGame({.money = 100000,
               .rank = 3,
               .claimed = {"tutorial-staff-1", "tutorial-staff-2"},
               .stock = 3,
               .staff = {Hired("restocker-staff")}});
    Cart().AddIngredientStock(Ingredient("pundo"), 100);
    player.Order("SayurCrate", "stock-pundo");
    driver.WaitUntil(
        "the restocker takes it up", [] { return Restocker()->HeldCount() == 1; }, 60);
    player.Unpack("stock-pundo");
    ASSERT_TRUE(HeldObject());
    EXPECT_EQ(PickablesScript::ItemOf(HeldObject())->itemID, "stock-pundo");
    EXPECT_EQ(Restocker()->HeldCount(), 0);
}

// Once upgraded, the restocker takes up two crates in one go, and carries the second's pack behind the first's: the
// player who came for the second waits for it on its rack.
TEST_P(StaffOnTheJob, APackTheRestockerCarriesBehindAnotherIsTakenFromItsRack) {
    StartGame({.money = 100000,
               .rank = 3,
               .claimed = {"tutorial-staff-1", "tutorial-staff-2"},
               .stock = 3,
               .staff = {Hired("restocker-staff", 5, true)}});
    Cart().AddIngredientStock(Ingredient("pundo"), 100);
    DeliverySystem::Instance()->AddItemOnDelivery("stock-pundo", 0);
    DeliverySystem::Instance()->AddItemOnDelivery("kerupuk-putih", 0);
    driver.WaitUntil(
        "the restocker takes both up", [] { return Restocker()->HeldCount() == 2; }, 60);
    ASSERT_EQ(PickablesScript::ItemOf(Restocker()->HeldItem())->itemID, "stock-pundo");
    player.Unpack("kerupuk-putih");
    ASSERT_TRUE(HeldObject());
    EXPECT_EQ(PickablesScript::ItemOf(HeldObject())->itemID, "kerupuk-putih");
}

INSTANTIATE_TEST_SUITE_P(, StaffOnTheJob, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
