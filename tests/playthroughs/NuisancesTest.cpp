#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/FloatingMoney.h"
#include "game/customers/dining/RestoSeat.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/stores/CartManager.h"
#include "game/devices/stores/StoreScreen.h"
#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/events/anomaly/PundoAnomalyNpc.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/events/core/GameEventManager.h"
#include "game/events/hygiene/HygieneBar.h"
#include "game/events/kinds/BomBombi.h"
#include "game/events/kinds/EventArsonistKid.h"
#include "game/events/kinds/EventBombi.h"
#include "game/events/kinds/EventBowlThief.h"
#include "game/events/kinds/EventCustomerKabur.h"
#include "game/events/kinds/EventItemThief.h"
#include "game/events/kinds/EventKuntilanak.h"
#include "game/events/kinds/EventLalat.h"
#include "game/events/kinds/EventPyromaniac.h"
#include "game/events/kinds/EventStockThief.h"
#include "game/events/kinds/EventTuyul.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/events/kinds/NPCArsonistKid.h"
#include "game/events/kinds/NPCBombi.h"
#include "game/events/kinds/NPCBowlThief.h"
#include "game/events/kinds/NPCItemThief.h"
#include "game/events/kinds/NPCKuntilanak.h"
#include "game/events/kinds/NPCLalat.h"
#include "game/events/kinds/NPCPyromaniac.h"
#include "game/events/kinds/NPCStockThief.h"
#include "game/events/kinds/NPCTuyul.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/hands/HeldObject.h"
#include "game/player/tools/ToolsManager.h"
#include "game/player/tools/trash/TrashBagTool.h"
#include "game/ui/tips/OneTimePopUpManagers.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Nuisances : public DayTest {
protected:
    static EventChanceSpawnStains& Stains() { return *BusinessManager::Existing()->spawnStainManager; }
    static EventChanceSpawnTrash& Trash() { return *BusinessManager::Existing()->spawnTrashManager; }
    static float Total(BusinessStatTypeEnum stat) {
        return BusinessStatTrackingSystem::Existing()->GetTotalStatValue(stat);
    }
    static float Bar() { return Scenes::FindObject("Hygiene Plate/Bar")->Get<HygieneBar>()->fillBar->Value(); }
    // The lessons that would otherwise hold the PC to their own steps.
    inline static const std::vector<std::string> kPastThePcLessons = {
        "tutor-beli-kursi",   "tutor-skill",      "tutor-ach",          "tutor-tools",    "tutorial-kaldu",
        "tutorial-blueprint", "tutorial-upgrade", "tutorial-beli-meja", "tutorial-bills", "tutor-feature-minuman"};

    // A diner at the one seat, and a bomb carrier on his way to it, with his tip read.
    Diner SeatDinerForABombCarrier() {
        StartGame({.rank = 5, .seats = 1, .tipsRead = {OneTimePopUpTypeEnum::TutorialBombi}});
        const Diner diner = SeatDiner();
        StartEvent(&EventBombi::CurrentCarrier);
        return diner;
    }

    // Three diners eating side by side, and a kid with a blowtorch on his way to one of them, with the player at the
    // back of the room.
    Ref<NPCArsonistKid> SendArsonistKid() {
        StartGame({.rank = 2, .seats = 3, .tipsRead = {OneTimePopUpTypeEnum::ArsonistKid}});
        for (int i = 0; i < 3; ++i) diners.push_back(SeatDiner());
        for (const Diner& diner : diners) {
            Serve(diner);
            WaitFor(diner, State::Eat);
        }
        Stallkeeper(*this).driver.WalkTo(Vec3(3, 0, 14), 0.5f);
        return StartEvent(&EventArsonistKid::CurrentKid);
    }

    // He is knocked down by the player's own punch, which no diner took instead.
    void ExpectKidDown(Stallkeeper& player, const Ref<NPCArsonistKid>& kid) {
        EXPECT_TRUE(player.DealWithNuisances());
        EXPECT_TRUE(!kid || kid->HasBeenPunched());
        EXPECT_EQ(Total(BusinessStatTypeEnum::ArsonistKid), 1);
        for (const Diner& diner : diners) EXPECT_TRUE(diner && diner->IsAlive()) << "a diner was struck";
    }

    std::vector<Diner> diners;

    // An item thief on his way into the dining room.
    Ref<NPCItemThief> SendItemThief() { return StartEvent(&EventItemThief::CurrentThief); }

    // The town's first table and stool, where they stand from the start.
    static std::vector<Stallkeeper::Piece> FirstPieces() {
        return {{"table-plastic", Scenes::FindObject("First Table Spot")->Position()},
                {"stool-red", Scenes::FindObject("First Seat Spot")->Position()}};
    }

    static std::vector<std::string> Lying(const std::vector<Ref<SceneObject>>& pieces) {
        std::vector<std::string> names;
        for (const auto& piece : pieces) {
            if (piece->IsActiveSelf()) names.push_back(piece->Name());
        }
        return names;
    }
};

// Diners who come and go leave stains at the doorway and trash as they pay; the broom and the bag clear them by input,
// and what is left lies where it was after a restart.
TEST_F(Nuisances, DinersLeaveStainsAndTrashThatTheBroomAndTheBagClearAndTheSaveKeeps) {
    StartGame({.seats = 1});
    for (StainContainer& room : Stains().spawnList) room.spawnChance = 100;
    for (TrashContainer& place : Trash().spawnList) place.spawnChance = 100;
    ToolsManager::Instance()->UnlockTool(ToolTypeEnum::TrashBag);
    Stallkeeper player(*this);
    Driver& driver = player.driver;

    const Diner diner = SeatDiner();
    Serve(diner);
    driver.WaitUntil(
        "the diner waits to pay", [&] { return diner->CurrentState() == State::WaitForPayment; }, 60);
    player.EnterCashier();
    player.TakePayment();
    player.LeaveCashier();
    driver.WaitUntil(
        "stains and trash lie about",
        [] { return Stains().GetObjActiveAmount() > 0 && Trash().GetObjActiveAmount() > 0; }, 40);
    player.ReadTips();  // the trash bag's
    driver.WaitUntil(
        "the diner has gone", [&] { return !diner; }, 60);
    const float dirty = Bar();
    EXPECT_GT(dirty, 0);

    ASSERT_TRUE(player.ChooseTool("Broom"));
    EXPECT_TRUE(player.Sweep(Stains().objActiveList.front()));
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return Bar() < dirty; })) << "the bar shows the cleaner floor";

    ASSERT_TRUE(player.ChooseTool("Trash Bag"));
    const int trash = Trash().GetObjActiveAmount();
    EXPECT_TRUE(player.Sweep(Trash().objActiveList.front()));
    EXPECT_EQ(Trash().GetObjActiveAmount(), trash - 1);

    const std::vector<std::string> stains = Lying(Stains().spawnList[0].stainObj);
    const std::vector<std::string> litter = Lying(Trash().spawnList[0].trashObj);
    const float bar = Bar();
    BusinessManager::Existing()->SetIsBusinessOpen(false);  // the stall saves while it is closed
    SaveAndRestart();
    driver.Wait(1);
    EXPECT_EQ(Lying(Stains().spawnList[0].stainObj), stains);
    EXPECT_EQ(Lying(Trash().spawnList[0].trashObj), litter);
    EXPECT_NEAR(Bar(), bar, 0.001f);
}

// A thief takes the cart's bowls and the cart refuses to make a bowl; the baton brings him down, the bowls he drops go
// back on the cart, and the next order is made.
TEST_F(Nuisances, ABowlThiefIsBroughtDownAndTheBowlsGoBackOnTheCart) {
    StartGame({.rank = 2, .seats = 1, .stock = 14, .gas = 7, .tipsRead = {OneTimePopUpTypeEnum::ThiefBowl}});
    const Ref<NPCBowlThief> thief = StartEvent(&EventBowlThief::CurrentThief);
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    driver.WaitUntil(
        "the thief has the bowls", [&] { return thief->HasStolen(); }, 60);
    const Diner diner = SeatDiner();
    player.StepUpToCart();
    EXPECT_EQ(notices.back(), "assembling-bowl-unavailable");
    EXPECT_FALSE(player.DoNextChore()) << "no bowl, no order";

    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_FALSE(thief && !thief->IsDead());
    EXPECT_TRUE(PundoSystem::Existing()->assemblingSystem->IsBowlAvailable());
    EXPECT_FALSE(Scenes::FindObject("stolen-bowls"));
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::BowlThief), 1);
    EXPECT_TRUE(player.DoNextChore());
    driver.WaitUntil(
        "the diner eats", [&] { return diner->CurrentState() == State::Eat; }, 30);
}

// A thief takes half of a stock and runs for the south side; brought down on the way, he drops the box, and the player
// puts it back on the cart.
TEST_F(Nuisances, AStockThiefIsBroughtDownAndTheStockGoesBack) {
    StartGame({.rank = 3,
               .seats = 1,
               .stock = 10,
               .gas = 7,
               .tipsRead = {OneTimePopUpTypeEnum::ThiefStock, OneTimePopUpTypeEnum::ToolPentungan}});
    const Ref<NPCStockThief> thief = StartEvent(&EventStockThief::CurrentThief);
    Stallkeeper player(*this);
    player.driver.WaitUntil(
        "the thief has the stock", [&] { return thief->HasStolen(); }, 60);
    const Ref<BuildItem> ingredient = thief->SelectedItem();
    PundoAssemblingSystem& cart = *PundoSystem::Existing()->assemblingSystem;
    EXPECT_EQ(cart.GetCurrentIngredientStock(ingredient), 5);

    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_EQ(cart.GetCurrentIngredientStock(ingredient), 10);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::StockThief), 1);
    EXPECT_FALSE(PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::StockThief));
}

// A thief makes off with something from the dining room; the baton brings him down and the player puts it back.
TEST_F(Nuisances, AnItemThiefIsBroughtDownAndWhatHeTookGoesBack) {
    StartGame({.rank = 3, .seats = 1, .tipsRead = {OneTimePopUpTypeEnum::ThiefItem}});
    SeatDiner();
    const Ref<NPCItemThief> thief = SendItemThief();
    ASSERT_TRUE(thief);
    Stallkeeper player(*this);
    player.room = FirstPieces();
    player.driver.WaitUntil(
        "the thief has something", [&] { return thief->HasStolen(); }, 60);
    const Ref<PickablesScript> taken = thief->SelectedItem();

    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_FALSE(thief);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::ItemThief), 1);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->IsPlaced() && std::ranges::all_of(player.room, &Stallkeeper::IsStanding))
        << taken->Object()->Name() << " is back in its place";
    EXPECT_FALSE(PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::ItemThief));
}

// A thief who gets away keeps what he took. The player buys another on the PC, once the purse holds its price beyond
// what is kept aside, and sets it where the first stood; a piece that lies loose is carried back instead.
TEST_F(Nuisances, WhatAnItemThiefGotAwayWithIsBoughtAgainAndSetInItsPlace) {
    StartGame({.money = 200000,
               .rank = 3,
               .lessons = kPastThePcLessons,
               .seats = 1,
               .tipsRead = {OneTimePopUpTypeEnum::ThiefItem}});
    Stallkeeper player(*this);
    player.room = FirstPieces();
    const auto standing = [&] { return std::ranges::count_if(player.room, &Stallkeeper::IsStanding); };
    ASSERT_EQ(standing(), 2);
    const Ref<NPCItemThief> thief = SendItemThief();
    ASSERT_TRUE(thief);
    player.driver.WaitUntil(
        "the thief has got away", [&] { return !thief; }, 120);
    ASSERT_EQ(standing(), 1) << "he took one piece with him";
    const Stallkeeper::Piece gone = *std::ranges::find_if_not(player.room, &Stallkeeper::IsStanding);
    const float money = Money();
    const float price = Item(gone.itemID)->itemPrice.BuyPrice();

    EXPECT_TRUE(player.Refurnish(money - price + 1).empty()) << "the money kept aside is not spent";
    const std::vector<Stallkeeper::Piece> bought = player.Refurnish(0);
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought.front().itemID, gone.itemID);
    EXPECT_EQ(standing(), 2) << gone.itemID << " stands in its place again";
    EXPECT_EQ(Money(), money - price);

    const auto stools = Scenes::FindAll<RestoSeat>();
    ASSERT_EQ(stools.size(), 1);
    player.driver.WalkTo(stools.front()->Object(), 1.2f);
    player.HoldToPickUp(stools.front()->Object());
    player.driver.Walk({0, -1}, 1);
    player.Drop();
    ASSERT_EQ(standing(), 1);
    EXPECT_TRUE(player.Refurnish(0).empty()) << "the stool that lies loose is carried back, not bought";
    EXPECT_EQ(standing(), 2);
    EXPECT_EQ(Money(), money - price);
}

// A nuisance's tip comes up over the PC's shop at any step of an order: as the shop opens, with the pack in the cart,
// or once it is paid for. It is read, and the order goes on: one pack is bought, and the player is free again.
TEST_F(Nuisances, AnOrderThatATipStopsGoesOnAfterTheTipAndBuysOnce) {
    StartGame({.money = 200000, .rank = 3, .lessons = kPastThePcLessons});
    const auto shop = [] { return Scenes::FindObject("SayurCrate App"); };
    const auto inTheCart = [&] { return shop() && shop()->Get<StoreScreen>()->Cart()->TotalProductCount() > 0; };
    const struct {
        const char* moment;
        std::function<bool(float paid)> comes;
    } kMoments[] = {
        {"as the shop opens", [&](float) { return static_cast<bool>(shop()); }},
        {"with the pack in the cart", [&](float) { return inTheCart(); }},
        {"once it is paid for", [&](float paid) { return Money() < paid && Scenes::FindObject("PC Desktop"); }},
    };
    const float price = Item("stock-pundo")->itemPrice.BuyPrice();
    Stallkeeper player(*this);
    for (const auto& [moment, comes] : kMoments) {
        const float money = Money();
        const int orders = Count(DeliverySystem::Instance()->Orders());
        bool shown = false;
        afterEachFrame = [&] {
            if (shown || !comes(money)) return;
            shown = true;
            OneTimePopUpManagers::Existing()->TryShowPopUp(OneTimePopUpTypeEnum::PyroLady, {}, {}, true);
        };
        int tips = 0;
        player.onSight = [&](std::string_view what) { tips += what == "tip"; };
        player.DoThroughTips([&] { player.Order("SayurCrate", "stock-pundo"); });
        afterEachFrame = {};
        EXPECT_GE(tips, 1) << moment << ": the tip came up in the middle of the order";
        EXPECT_EQ(Money(), money - price) << moment << ": one pack was bought";
        EXPECT_EQ(Count(DeliverySystem::Instance()->Orders()), orders + 1) << moment << ": one order is on its way";
        EXPECT_FALSE(inTheCart()) << moment << ": nothing is left in the cart";
        EXPECT_TRUE(HasTheHandsBack()) << moment;
    }
}

// The ghost lamp's place is taken by the fly repeller, left there last time: the lamp is set down beside it.
TEST_F(Nuisances, ARepellerIsSetDownBesideItsPlaceWhenSomethingStandsThere) {
    std::vector<std::string> lessons = kPastThePcLessons;
    lessons.push_back("tutor-feature-kerupuk");  // which the fourth rank brings
    StartGame({.money = 500000,
               .rank = 4,
               .lessons = lessons,
               .tipsRead = {OneTimePopUpTypeEnum::Kunti, OneTimePopUpTypeEnum::Tuyul}});
    const Vec3 place = Stallkeeper::kGhostLampPlace;
    Place("fly-repeller", place);
    Stallkeeper player(*this);
    player.BuyRepeller("ghost-repeller");
    const auto lamps = Scenes::FindAll<PengusirHantu>();
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_GT(FlatDistance(lamps.front()->Position(), place), 0.3f);
    EXPECT_LT(FlatDistance(lamps.front()->Position(), place), 1.2f) << "beside its place, within the reach it needs";
    EXPECT_FALSE(HeldObject());
}

// What a thief lets fall may come to lie tilted, on its side or upside down: the player still takes it up and sets it
// back in its place.
TEST_F(Nuisances, AThingThatFellTiltedIsPutBackInItsPlace) {
    StartGame({.rank = 3});
    Stallkeeper player(*this);
    const Vec3 place{1.5f, 0, 12.5f};
    for (const float tilt : {35.f, 70.f, 90.f, 180.f}) {
        const Ref<SceneObject> table =
            PlacedObjectStorage::Spawn(*Item("table-plastic"), place + Vec3(-1.5f, 0.6f, 0), FromEuler({tilt, 30, 0}));
        table->Get<PickablesScript>()->SetIsPlaced(false);
        table->Get<RigidBody>()->SetKinematic(false);
        player.PutBack(table, place);
        ASSERT_TRUE(table) << tilt;
        EXPECT_TRUE(table->Get<PickablesScript>()->IsPlaced()) << tilt;
        EXPECT_LT(FlatDistance(table->Position(), place), 1) << tilt;
        EXPECT_GT(Dot(table->Up(), kUp), 0.99f) << tilt << " stands upright";
        Destroy(table);
        ASSERT_TRUE(WaitUntil([&] { return !table; }, 1));
    }
}

// A chase along the pond's edge can end in the water, where no walk leads out: before the next chore the player swims
// to the ladder and climbs out.
TEST_F(Nuisances, APlayerWhoFellIntoThePondClimbsOutByTheLadderBeforeTheNextChore) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    PlayerMovement& body = *Player::Instance()->controller;
    driver.WalkTo(Vec3(-6, 0, 31), 0.4f, 30);
    driver.LookAt(Target(body.Position() + kUp * body.midPos + kForward * 50.f));
    driver.Walk({0, 1}, 1.5f);
    ASSERT_TRUE(body.inWater);

    EXPECT_FALSE(player.DealWithNuisances());
    EXPECT_FALSE(body.inWater);
    driver.WalkTo("Cashier Spot", 1.2f, 40);
}

// The player runs from the back of the room to the kid at his diner's side, and punches him only with him under the
// fist, not a diner beside him.
TEST_F(Nuisances, AnArsonistKidIsPunchedDownAtTheDinerHeCameFor) {
    const Ref<NPCArsonistKid> kid = SendArsonistKid();
    Stallkeeper player(*this);
    player.driver.WaitUntil(
        "he is at work", [&] { return kid->CurrentState() == NPCArsonistKid::NPCState::Action; }, 30);
    ExpectKidDown(player, kid);
}

// Seen only once he has lit the bowl and turned back for the street, he is run down before he is gone.
TEST_F(Nuisances, AnArsonistKidOnHisWayBackIsRunDown) {
    const Ref<NPCArsonistKid> kid = SendArsonistKid();
    Stallkeeper player(*this);
    player.driver.WaitUntil(
        "he is on his way back", [&] { return kid->CurrentState() == NPCArsonistKid::NPCState::WalkToDespawn; }, 30);
    ExpectKidDown(player, kid);
}

// A diner who eats and runs off without paying heads for one of the street's ends. The player, at the cart, sees it
// go: leaves the cart at once, runs after it and punches it down before it gets there, and it pays.
TEST_F(Nuisances, ARunawayDinerIsSeenAtOnceAndCaughtOnItsWayToEachEndOfTheStreet) {
    StartGame({.rank = 2, .seats = 1});
    EventCustomerKabur& event = *GameEventManager::Existing()->GetEvent<EventCustomerKabur>();
    Stallkeeper player(*this);
    const std::vector<Ref<SceneObject>> ends = Spawner().despawnPoint;
    ASSERT_EQ(ends.size(), 3u);
    for (const Ref<SceneObject>& end : ends) {
        Spawner().despawnPoint = {end};
        const Diner diner = SeatDiner();
        event.ExecuteEvent();
        ASSERT_TRUE(diner->IsNotPaying);
        Serve(diner);
        WaitFor(diner, State::Eat);
        player.StepUpToCart();
        const float before = Money();
        const float caught = Total(BusinessStatTypeEnum::CustomerKabur);
        // A long stand at the cart, which only the runaway breaks off.
        EXPECT_TRUE(player.WorkThroughTips([&] {
            player.driver.Wait(120);
            return false;
        })) << end->Name();
        EXPECT_EQ(Total(BusinessStatTypeEnum::CustomerKabur), caught + 1) << "caught on the way to " << end->Name();
        EXPECT_GT(Money(), before) << "it paid";
        EXPECT_FALSE(event.HasEventCustomer());
        ASSERT_TRUE(WaitUntil([&] { return !diner; }, 30));
    }
}

// Through a long stand at the cart, each nuisance that comes in sight breaks it off and is answered at once, as the
// runaway is: flies on a diner, an item thief, and the fire lady, before her fire takes or once it has.
TEST_F(Nuisances, EachNuisanceInSightBreaksOffAChoreAndIsAnswered) {
    StartGame(
        {.rank = 3,
         .seats = 1,
         .stock = 10,
         .gas = 7,
         .tipsRead = {OneTimePopUpTypeEnum::Lalat, OneTimePopUpTypeEnum::ThiefItem, OneTimePopUpTypeEnum::PyroLady,
                      OneTimePopUpTypeEnum::ToolPentungan, OneTimePopUpTypeEnum::ToolKipas}});
    Place("fly-repeller", Stallkeeper::kFlyRepellerPlace);
    Stallkeeper player(*this);
    player.room = FirstPieces();
    const struct {
        const char* nuisance;
        // Sets it going, and tells whether it has been answered.
        std::function<std::function<bool()>()> start;
    } kNuisances[] = {
        {"flies",
         [&]() -> std::function<bool()> {
             const Diner diner = SeatDiner();
             const EventLalat& event = StartEvent<EventLalat>();
             Serve(diner);
             WaitFor(diner, State::Eat);
             EXPECT_TRUE(WaitUntil([&] { return static_cast<bool>(event.CurrentLatcher()); }, 10));
             return [&event, diner] { return !event.CurrentLatcher() && !(diner && diner->HasLatchesOn); };
         }},
        {"an item thief",
         [&]() -> std::function<bool()> {
             const Ref<NPCItemThief> thief = SendItemThief();
             return [thief, &player] { return !thief && std::ranges::all_of(player.room, &Stallkeeper::IsStanding); };
         }},
        {"the fire lady",
         [&]() -> std::function<bool()> {
             const Ref<NPCPyromaniac> lady = StartEvent(&EventPyromaniac::CurrentLady);
             return [lady] {
                 return (!lady || lady->HasBeenPunched()) && !PundoSystem::Existing()->hotItem->IsProcessActive();
             };
         }},
    };
    for (const auto& [nuisance, start] : kNuisances) {
        const std::function<bool()> answered = start();
        int broken = 0;
        for (int stand = 0; stand < 3 && !answered(); ++stand) {
            player.StepUpToCart();
            broken += player.WorkThroughTips([&] {
                player.driver.Wait(120);
                return false;
            });
            player.LeaveCart();
        }
        EXPECT_GE(broken, 1) << nuisance << " broke off the stand";
        EXPECT_TRUE(answered()) << nuisance;
    }
}

// Flies on their way to a diner across the room: the player carries the repeller over, switches it on until they are
// caught and off again, and carries it back to its place against the wall; the diner eats on untroubled.
TEST_F(Nuisances, FliesAreCaughtByTheRepellerThePlayerCarriesToTheirDiner) {
    StartGame({.rank = 2, .seats = 1, .tipsRead = {OneTimePopUpTypeEnum::Lalat}});
    // Left at the other end of the room, away from its place.
    const Ref<PengusirLalat> repeller = Place("fly-repeller", {2.3f, 0, 13})->Get<PengusirLalat>();
    const Diner diner = SeatDiner();
    EventLalat& event = StartEvent<EventLalat>();
    Serve(diner);
    WaitFor(diner, State::Eat);
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(event.CurrentLatcher()); }, 10));
    const Ref<NPCLalat> flies = event.CurrentLatcher();
    ASSERT_GT(FlatDistance(repeller->Position(), diner->Position()), repeller->detectionRadius);

    Stallkeeper player(*this);
    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_FALSE(flies);
    EXPECT_FALSE(diner->HasLatchesOn);
    ASSERT_TRUE(repeller);
    EXPECT_FALSE(repeller->IsOn()) << "switched off to keep its time";
    EXPECT_LT(repeller->CurrentDuration(), repeller->duration);
    EXPECT_LT(FlatDistance(repeller->Position(), Stallkeeper::kFlyRepellerPlace), 1) << "back in its place";
    EXPECT_TRUE(repeller->Get<PickablesScript>()->IsPlaced());
    EXPECT_FALSE(HeldObject());
    EXPECT_FALSE(player.DealWithNuisances()) << "nothing is left to do";
    ASSERT_TRUE(WaitUntil([&] { return !diner->IsCustomerEating(); }, 90));
    EXPECT_NE(diner->GetRecentComplaint(), CustomerComplaint::AnnoyedByFly);
}

// At the day's last open hour the Kuntilanak comes for the stall's front: the player lights the lamp, which drives her
// off before she screams, and puts it out. The Tuyul that reaches the till before the lamp is lit is driven off on
// his way out, and the money he lets fall is picked up.
TEST_F(Nuisances, TheLampLitAsSpiritsComeDrivesThemOffAndTheTuyulsTakingsArePickedUp) {
    StartGame({.money = 12345,
               .rank = 4,
               .seats = 1,
               .tipsRead = {OneTimePopUpTypeEnum::Kunti, OneTimePopUpTypeEnum::Tuyul}});
    const Ref<PengusirHantu> lamp = Place("ghost-repeller", Stallkeeper::kGhostLampPlace)->Get<PengusirHantu>();
    SetHour(18.2f);
    const Diner diner = SeatDiner();
    const Ref<NPCKuntilanak> ghost = StartEvent(&EventKuntilanak::CurrentGhost);
    Stallkeeper player(*this);
    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_FALSE(ghost);
    EXPECT_FALSE(diner->HasBadExperience());
    EXPECT_FALSE(lamp->IsActive()) << "put out again";
    EXPECT_LT(lamp->TimeLeft(), lamp->duration);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::Kunti), 1);

    const Ref<NPCTuyul> thief = StartEvent(&EventTuyul::CurrentTuyul);
    ASSERT_TRUE(WaitUntil([&] { return thief->IsEscaping(); }, 60));
    EXPECT_LT(Money(), 12345);
    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_FALSE(thief);
    EXPECT_FALSE(lamp->IsActive());
    EXPECT_TRUE(player.DealWithNuisances()) << "the money he let fall";
    EXPECT_TRUE(Scenes::FindAll<FloatingMoney>().empty());
    EXPECT_EQ(Money(), 12345);
    EXPECT_FALSE(player.DealWithNuisances());
}

// A lamp that came to hand for a crate beside it and was thrown aside lies loose, where it is neither set down nor
// lit: when the Kuntilanak comes, the player first sets it back in its place, then lights it and drives her off.
TEST_F(Nuisances, ALampThrownFromItsPlaceIsSetBackAndLitWhenASpiritComes) {
    StartGame({.rank = 4, .seats = 1, .tipsRead = {OneTimePopUpTypeEnum::Kunti}});
    const BuildItem& item = *DataManager::Instance()->GetBuildItemData("ghost-repeller");
    // Where the long playthrough's lamp came to lie.
    const Ref<SceneObject> thrown = PlacedObjectStorage::Spawn(item, Vec3(-4.8f, 0.1f, 14.7f));
    ASSERT_FALSE(thrown->Get<PickablesScript>()->IsPlaced());
    SetHour(18.2f);
    const Diner diner = SeatDiner();
    const Ref<NPCKuntilanak> ghost = StartEvent(&EventKuntilanak::CurrentGhost);
    Stallkeeper player(*this);
    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_FALSE(ghost);
    EXPECT_FALSE(diner->HasBadExperience());
    // Taken up, it may have come into the hands as a copy of itself.
    const std::vector<Ref<PengusirHantu>> lamps = Scenes::FindAll<PengusirHantu>();
    ASSERT_EQ(lamps.size(), 1);
    const Ref<PengusirHantu> lamp = lamps.front();
    EXPECT_TRUE(lamp->Get<PickablesScript>()->IsPlaced());
    EXPECT_LT(FlatDistance(lamp->Position(), Stallkeeper::kGhostLampPlace), 1.5f);
    EXPECT_FALSE(lamp->IsActive()) << "put out again";
    EXPECT_LT(lamp->TimeLeft(), lamp->duration);
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::Kunti), 1);
    EXPECT_FALSE(player.DealWithNuisances());
}

// The creature that roams the night market's square at nightfall is run down with the baton, and leaves its mask.
TEST_F(Nuisances, TheNightCreatureIsRunDownWithTheBaton) {
    StartGame({.day = 4, .rank = 3});
    SetHour(19.5f);
    PundoAnomalyManager& manager = *Scenes::Find<PundoAnomalyManager>();
    manager.SpawnNpc();
    Step(2);
    const Ref<PundoAnomalyNpc> creature = manager.CurrentNpc();
    ASSERT_TRUE(creature);
    Stallkeeper player(*this);
    EXPECT_TRUE(player.KnockDownAnomaly());
    EXPECT_TRUE(!creature || creature->CurrentState() == PundoAnomalyNpc::PundoAnomalyState::Dead);
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<PickablesScript>(), [](const auto& item) {
        return item->itemToPlace && item->itemToPlace->itemID == "strange-mask";
    }));
    EXPECT_FALSE(player.KnockDownAnomaly());
}

// The mask that the creature leaves lies about till someone takes it: lying in the look before a pack that the player
// reaches for, it comes to hand instead. Then it is thrown aside, and the pack taken from another side.
TEST_F(Nuisances, TheCreaturesMaskThatCameToHandIsThrownAsideForWhatThePlayerReachesFor) {
    StartGame();
    const auto spawn = [](const char* id, Vec3 at) {
        return PlacedObjectStorage::Spawn(*DataManager::Instance()->GetBuildItemData(id), at);
    };
    const auto held = [] {
        const Ref<SceneObject> thing = HeldObject();
        return thing ? thing->Get<PickablesScript>()->itemToPlace->itemID : "";
    };
    constexpr Vec3 kPack{1, 0, 13};
    const Ref<SceneObject> pack = spawn("kerupuk-putih", kPack);
    Stallkeeper player(*this);
    player.driver.WalkTo(kPack + Vec3(0, 0, -1.5f), 0.2f);
    spawn("strange-mask", kPack + Vec3(0, 0, -0.2f));
    StepSeconds(1);
    player.driver.Use(pack, "Pickup");
    player.driver.WaitAtMost(3, [] { return static_cast<bool>(HeldObject()); });
    ASSERT_EQ(held(), "strange-mask") << "the mask takes the look from the pack";
    player.PickUp(pack);
    EXPECT_EQ(held(), "kerupuk-putih");
}

// The bomb carrier by keys and by the pad alone, pictured at each step as build/screenshots/bomb-*-<scheme>.png.
class BombCarrierByHand : public Nuisances, public testing::WithParamInterface<Scheme> {
protected:
    std::string Picture(std::string_view step) const {
        return fmt::format("bomb-{}-{}", step, GetParam() == Scheme::Gamepad ? "pad" : "keys");
    }
};

// He walks in for a seat; one punch knocks him down before he has planted anything, and the diner eats on.
TEST_P(BombCarrierByHand, HeIsPunchedDownBeforeHePlants) {
    const Diner diner = SeatDinerForABombCarrier();
    EventBombi& event = *GameEventManager::Existing()->GetEvent<EventBombi>();
    const Ref<NPCBombi> carrier = event.CurrentCarrier();
    ASSERT_TRUE(carrier);
    EXPECT_TRUE(PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::BombiSpotted));
    Stallkeeper player(*this, GetParam());
    player.driver.WalkTo(carrier->Object(), 5);
    player.driver.LookAt(carrier->Object());
    player.driver.Screenshot(Picture("carrier-coming"));
    EXPECT_TRUE(player.DealWithNuisances());
    EXPECT_TRUE(!carrier || carrier->HasBeenPunched());
    player.driver.Wait(0.3f);
    player.driver.Screenshot(Picture("carrier-down"));
    EXPECT_EQ(BusinessStatTrackingSystem::Existing()->GetDailyStatValue(BusinessStatTypeEnum::Bombi), 1);
    EXPECT_FALSE(PermanentNotifyManager::Existing()->IsNotifyCurrentlyShowing(PermanentNotifID::BombiSpotted));
    player.driver.Wait(NPCBombi::PUT_BOMB_DUR + 2);
    EXPECT_TRUE(Scenes::FindAll<BomBombi>().empty()) << "he had planted nothing";
    EXPECT_TRUE(diner->IsAlive());
}

// Left alone he plants his bomb and runs off; picked up before the fifteen seconds are out, it stops, and the diner
// beside it lives.
TEST_P(BombCarrierByHand, APlantedBombIsPickedUpInTime) {
    const Diner diner = SeatDinerForABombCarrier();
    EventBombi& event = *GameEventManager::Existing()->GetEvent<EventBombi>();
    const Ref<NPCBombi> carrier = event.CurrentCarrier();
    ASSERT_TRUE(carrier);
    Stallkeeper player(*this, GetParam());
    player.driver.WalkTo(diner->Object(), 3);
    player.driver.WaitUntil(
        "he is planting", [&] { return carrier->CurrentState() == NPCBombi::BombiState::PlantingBomb; }, 60);
    player.driver.LookAt(carrier->Object());
    player.driver.Screenshot(Picture("carrier-planting"));
    player.driver.WaitUntil(
        "the bomb is planted", [&] { return static_cast<bool>(carrier->PlantedBomb()); }, 60);
    const Ref<BomBombi> bomb = carrier->PlantedBomb();
    player.driver.Wait(0.5f);
    player.driver.LookAt(bomb->Object());
    player.driver.Screenshot(Picture("planted"));
    player.onSight = [&](std::string_view what) {
        if (what == "defused") player.driver.Screenshot(Picture("in-hand"));
    };
    EXPECT_TRUE(player.DealWithNuisances());
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->currentState, BomBombi::BombState::Idle);
    EXPECT_FALSE(event.HasPlantedBomb);
    player.driver.Wait(1);
    player.driver.LookAt(bomb->Object());
    player.driver.Screenshot(Picture("defused"));
    player.driver.Wait(NPCBombi::BOMB_COUNTDOWN_TIME);
    EXPECT_TRUE(bomb) << "defused";
    EXPECT_TRUE(diner->IsAlive());
}

INSTANTIATE_TEST_SUITE_P(, BombCarrierByHand, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
}  // namespace pundo
