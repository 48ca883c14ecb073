/*
 * Runs a started stall and checks its passers-by: take-away customers, the child on the mechanical
 * ride, pedestrians on their waypoint loops, and the lines drawn from stools to tables. Customers
 * are sent through the spawner and followed by references that turn empty once the customer is
 * gone, which is how the tests see someone leave. Pedestrians are reached through their manager
 * and go back to it for reuse instead. Results are read from the balance, the open tickets, the
 * screens and the saved game, mostly by waiting up to a limit because the walking takes simulated
 * time.
 */
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/Polyline.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/CustomerData.h"
#include "game/customers/FloatingMoney.h"
#include "game/customers/dining/RestoTable.h"
#include "game/customers/dining/TableDetector.h"
#include "game/customers/pedestrians/Pedestrian.h"
#include "game/customers/pedestrians/PedestrianSystemManager.h"
#include "game/customers/pedestrians/Waypoint.h"
#include "game/customers/ride/CustomerMechanicalRide.h"
#include "game/customers/ride/MechanicalRideMachine.h"
#include "game/customers/take_away/CustomerTakeAway.h"
#include "game/kitchen/KitchenSaveData.h"
#include "game/kitchen/bowl/TakeAwayPundo.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/screen/OrderEntries.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/settings/SettingsScript.h"
#include "game/ui/animation/RagdollController.h"
#include "support/HeardSounds.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

// Adds spawning by customer type to the dining fixture. StartGame has to come first in each test,
// since the helpers use managers that the running game provides.
class Visitors : public DiningTest {
protected:
    // Empty when none came.
    template <class Customer>
    Ref<Customer> SendFor(CustomerCategory category) {
        // The list is copied before spawning, and the last entry afterwards counts as new only if
        // the copy lacks it. A refused spawn leaves an older customer at the back, which would
        // otherwise be returned as the newcomer.
        const auto before = Spawner().GetSpawnedCustomers<Customer>();
        Spawner().SpawnCustomer(category);
        Step(3);
        const auto after = Spawner().GetSpawnedCustomers<Customer>();
        return after.empty() || Contains(before, after.back()) ? nullptr : after.back();
    }
    Ref<CustomerTakeAway> SendCourier() { return SendFor<CustomerTakeAway>(CustomerCategory::CustomerTakeAway); }
    Ref<CustomerMechanicalRide> SendRider() {
        return SendFor<CustomerMechanicalRide>(CustomerCategory::CustomerWahanaMangkuk);
    }
    static PedestrianSystemManager& Townsfolk() { return *PedestrianSystemManager::Existing(); }
};

// The three couriers cover the three endings: the right dish, a wrong dish, and patience running
// out.
TEST_F(Visitors, TakeAwayCustomersOrderPayAndFreeTheirSpots) {
    StartGame({.seats = 1});
    // A braced list is evaluated from left to right, so the index follows the order in which they
    // were sent.
    const std::vector couriers{SendCourier(), SendCourier(), SendCourier()};
    EXPECT_FALSE(SendCourier()) << "there are three spots";
    ASSERT_TRUE(WaitUntil([] { return OpenTickets() == 3; }, 40));
    const OrderTicketPtr ticket = PundoSystem::Existing()->GetOrderTicket(couriers[0]);
    EXPECT_EQ(ticket->orderType, RestoOrderType::TakeAway);
    EXPECT_EQ(ticket->order, couriers[0]->CustomerOrder->product);

    const Ref<SceneObject> package = Hold("pundo-bungkus");
    package->Get<TakeAwayPundo>()->SetPundoOrder(Item("pundo-komplit"));
    // The call is repeated on purpose: the balance must read 3000 after both, so the second
    // handover earns nothing.
    couriers[1]->StaffGivePecel(package);
    couriers[1]->StaffGivePecel(package);
    EXPECT_EQ(Money(), 3000) << "a wrong dish, paid once";

    package->Get<TakeAwayPundo>()->SetPundoOrder(ticket->order);
    couriers[0]->GivePecel(package);
    // Takes off the 3000 from the wrong dish and the price of the right one; the remainder, the
    // tip, may lie between 500 and 2000.
    EXPECT_NEAR(Money() - 3000 - couriers[0]->CustomerOrder->CurrentPrice(), 1250, 750) << "the tip";
    // Zero patience makes the third courier give up, which has to close the last open ticket
    // without a sale.
    couriers[2]->Patience = 0;
    Step(2);
    EXPECT_FALSE(package);
    EXPECT_EQ(OpenTickets(), 0);
    // A spot is free as soon as its order is settled. The earlier couriers may still be on their
    // way out, so their disappearance is awaited separately below.
    EXPECT_TRUE(SendCourier());
    EXPECT_TRUE(WaitUntil([&] { return !couriers[0] && !couriers[1] && !couriers[2]; }, 40));
}

TEST_F(Visitors, TheOrderScreenShowsHowLongATakeAwayCustomerWillStillWait) {
    // Edits the save before the game starts, so that assembling begins with filled containers and
    // gas.
    const auto stockedCart = [](OfflineDataManager& save) {
        save.Part<KitchenSaved>().pundoAssemblingTableData = {10, 10, 10, 10, 10, 10, 10, 10, 10};
        save.Part<KitchenSaved>().gasSystemData = {0, 20, 20};
    };
    StartGame({.seats = 1, .prepare = stockedCart});
    const std::vector couriers{SendCourier(), SendCourier()};
    ASSERT_TRUE(WaitUntil([] { return OpenTickets() == 2; }, 40));
    PundoSystem::Existing()->assemblingSystem->StartAssembling();
    const auto pinned = Find<UICustomerOrderPinEntry>("Pinned Area");
    // Everything below reads the pinned order, so the test stops here if the selected order and
    // the pinned one never agree.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return PundoSystem::Existing()->SelectedOrder &&
                   pinned->CustomerOrder == PundoSystem::Existing()->SelectedOrder;
        },
        2))
        << "the order made is not pinned";
    const auto rows = Find("Take Away")->GetAllInChildren<UICustomerOrderEntry>();
    // Two tickets are open and one of them is pinned, which leaves a single row in the take-away
    // list.
    ASSERT_EQ(rows.size(), 1);
    // Either courier's order may be the one picked for assembling, so the row is matched against
    // whichever was not.
    const OrderTicketPtr other = PundoSystem::Existing()->GetOrderTicket(
        pinned->CustomerOrder->customer == couriers[0] ? couriers[1] : couriers[0]);
    ASSERT_EQ(rows[0]->CustomerOrder, other);

    Find<UITabButton>("Take Away Tab")->GetButton()->Click();
    // The row is inactive until its tab is open, so its bar is read only after this wait.
    ASSERT_TRUE(WaitUntil([&] { return rows[0]->Object()->IsActive(); }, 1)) << "the take-away tab shows no rows";
    const auto bar = [](const UIOrderTicketView& view) {
        return view.Object()->FindDescendant("Patience")->Get<Image>()->Fill();
    };
    // Patience is set as a share of each customer's own full value, so both bars should read that
    // share, give or take what one step changes.
    for (const float share : {0.75f, 0.25f}) {
        couriers[0]->Patience = couriers[0]->stat->patience * share;
        couriers[1]->Patience = couriers[1]->stat->patience * share;
        Step(1);
        EXPECT_NEAR(bar(*pinned), share, 0.01f);
        EXPECT_NEAR(bar(*rows[0]), share, 0.01f);
    }
    const auto first = pinned->CustomerOrder->customer.As<CustomerTakeAway>();
    // Three times the full patience would be a fill of 3; the bar has to stop at 1.
    first->Patience = first->stat->patience * 3;
    Step(1);
    EXPECT_FLOAT_EQ(bar(*pinned), 1) << "the tutorial and the broth give more than the bar holds";
}

TEST_F(Visitors, TheRidePaysOnceADayAndNotForAChildWhoNeverGotOn) {
    StartGame({.seats = 1});
    const Ref<MechanicalRideMachine> ride = MechanicalRideMachine::Existing();
    const float crystals = Money(MoneyType::Crystal);
    Ref<CustomerMechanicalRide> rider = SendRider();
    // Knocked over before reaching the ride: the first hit counts, the second does not, and no
    // other child comes while this one is still around.
    EXPECT_TRUE(rider->Punched(false));
    EXPECT_FALSE(rider->Punched(false));
    EXPECT_FALSE(SendRider());
    ASSERT_TRUE(WaitUntil([&] { return !rider; }, 4));

    rider = SendRider();
    ASSERT_TRUE(WaitUntil([&] { return ride->IsActive; }, 40));
    // On the running ride a hit is refused. The crystal is not paid yet either; it has arrived by
    // the time the child is gone.
    EXPECT_FALSE(rider->Punched(false));
    EXPECT_EQ(Money(MoneyType::Crystal), crystals);
    ASSERT_TRUE(WaitUntil([&] { return !rider; }, 45));
    EXPECT_EQ(Money(MoneyType::Crystal), crystals + 1);
    // The completed ride uses up the day, unlike the first child's failed visit. The restart below
    // checks that this survives in the save.
    EXPECT_FALSE(SendRider());

    BusinessManager::Existing()->SetIsBusinessOpen(false);
    SaveAndRestart();
    EXPECT_TRUE(MechanicalRideMachine::Existing()->HasUsedToday());
}

TEST_F(Visitors, PedestriansWalkTheirLoopsWhileTheSettingIsOn) {
    StartGame({.seats = 1});
    EXPECT_TRUE(Townsfolk().Pedestrians().empty());
    SettingsScript::Existing()->SetNPCComplexity(1);
    // Spawning has reached its limit when the manager accepts no more, so all walkers are out
    // before the recording starts.
    ASSERT_TRUE(WaitUntil([] { return !Townsfolk().CanSpawnPedi(); }, 20));

    // Longer frames keep the 200 simulated seconds below affordable, at about 2000 frames.
    frameSeconds = 0.1f;
    OrderedMap<Ref<Pedestrian>, std::vector<Ref<Waypoint>>> targets;
    for (int second = 0; second < 200; ++second) {
        for (const Ref<Pedestrian>& walker : Townsfolk().Pedestrians()) {
            // Notes a target once for each walker, so the list length is the number of different
            // waypoints headed for. The first look at a walker always adds an entry, which makes
            // back() valid in the message below.
            if (!Contains(targets[walker], walker->target)) targets[walker].push_back(walker->target);
        }
        StepSeconds(1);
    }
    for (const auto& [walker, visited] : targets) EXPECT_GE(Count(visited), 3) << visited.back()->Path();

    SettingsScript::Existing()->SetNPCComplexity(0);
    const auto gone = [&] {
        // An empty list is not enough: the walkers remembered from the recording must be inactive
        // in the scene as well.
        return Townsfolk().Pedestrians().empty() &&
               std::ranges::none_of(targets, [](const auto& each) { return each.first->Object()->IsActive(); });
    };
    EXPECT_TRUE(WaitUntil(gone, 6)) << "the walkers stay out";
}

TEST_F(Visitors, APedestrianKnockedOverAtAStopStaysDownAndComesBackAlive) {
    // With the complexity already in the save, pedestrians are out when the game starts and can be
    // picked by index straight away.
    StartGame({.seats = 1, .prepare = [](OfflineDataManager& save) { save.npcComplexity = 1; }});
    const HeardSounds sounds;
    const Ref<Pedestrian> victim = Townsfolk().Pedestrians().at(0);
    // A chance of 100 and a duration range of 1 to 1 take the luck out of this stop.
    const Ref<Waypoint> stop = Build<Waypoint>(R"(
        - {template: Customers/Visitors/Waypoint, at: [-8, 0, 3], Waypoint: {canPedestrianStopHere: true,
           pedestrianStopChance: 100, pedestrianStopRandomDur: [1, 1]}})");
    // Links the extra stop back into the victim's loop, so there is somewhere to go on to.
    stop->nextWaypoint = victim->target;
    const NavPath way = Navigation::FindPath(victim->Position(), stop->Position());
    // Asking on the victim's behalf claims the stop, so this must come before the next line, where
    // a second walker is sent elsewhere.
    EXPECT_TRUE(victim->SetNavPath(stop->GetNextWaypointOrStop(victim), way, true));
    EXPECT_NE(stop->GetNextWaypointOrStop(Townsfolk().Pedestrians().at(1)), stop) << "it is taken";
    ASSERT_TRUE(WaitUntil([&] { return !victim->isMoving; }, 30));

    EXPECT_TRUE(victim->Punched(false));
    EXPECT_FALSE(victim->Punched(false));
    // The hit has to release the stop at once, or it would stay taken by someone who is lying
    // down.
    EXPECT_FALSE(stop->currStoppedPedestrian);
    EXPECT_TRUE(Find<FloatingMoney>("Change"));
    // Two seconds outlast the stop's duration of 1, so the end of the pause must not set the
    // fallen walker moving again.
    StepSeconds(2);
    EXPECT_FALSE(victim->isMoving);
    EXPECT_TRUE(WaitUntil([&] { return !Contains(Townsfolk().Pedestrians(), victim); }, 1.5f))
        << "the one knocked over is not taken away";
    EXPECT_EQ(sounds.Count("Poof"), 1);

    // Leaving and re-entering the area sends walkers out anew. The victim need not be in the first
    // group, hence up to 30 rounds.
    for (int round = 0; round < 30 && !Contains(Townsfolk().Pedestrians(), victim); ++round) {
        Townsfolk().PlayerExitArea();
        Step(2);
        Townsfolk().PlayerEnterArea();
    }
    const Vec3 start = victim->Position();
    StepSeconds(4);
    EXPECT_GT(FlatDistance(victim->Position(), start), 2);
    // The ragdoll's body must be back with the figure; left where it fell, it would now be well
    // away from the walker.
    EXPECT_LT(FlatDistance(victim->Get<RagdollController>()->BodyRigid()->Position(), victim->Position()), 0.2f);
    EXPECT_TRUE(victim->Punched(false));
}

TEST_F(Visitors, AVolumeReplacesThePedestriansWhoLeaveItAndLoopsStayClosed) {
    StartGame({.seats = 1, .prepare = [](OfflineDataManager& save) { save.npcComplexity = 1; }});
    // Clears the street as if the player had gone, so that the single pedestrian counted below
    // belongs to the new volume.
    Townsfolk().PlayerExitArea();
    Build(
        "- {at: [-20, 0, -4.9], layer: IgnoreRaycast, SphereCollider: {radius: 3, trigger: true}, "
        "RigidBody: {kinematic: true}, PedestrianSpawner: {}}");
    ASSERT_TRUE(WaitUntil([] { return Count(Townsfolk().Pedestrians()) == 1; }, 1));
    // The walker leaves the sphere by itself and is withdrawn, and then a replacement brings the
    // count back to one.
    EXPECT_TRUE(WaitUntil([] { return Townsfolk().Pedestrians().empty(); }, 10));
    EXPECT_TRUE(WaitUntil([] { return Count(Townsfolk().Pedestrians()) == 1; }, 2));

    // A reference to the manager's own list, so the resize really shortens the loop that the next
    // calls work on.
    std::vector<Ref<Waypoint>>& points = Townsfolk().waypointObjects;
    points.resize(2);
    Townsfolk().AddWaypoint();
    // The added point goes between the last and the first: 0 to 1, 1 to the new one, and from
    // there to 0. Removing it must link 1 back to 0.
    EXPECT_EQ(points[1]->nextWaypoint->nextWaypoint, points[0]);
    Townsfolk().RemoveLastWaypoint();
    EXPECT_EQ(points[1]->nextWaypoint, points[0]);
    // Announced before the call that raises it. Two points are the smallest loop allowed.
    ExpectError("Not allowed to destroy first two waypoints.");
    Townsfolk().RemoveLastWaypoint();
}

using TableLines = DiningTest;

TEST_F(TableLines, ShowInBuildModeAndFollowALooseDetector) {
    StartGame({.seats = 1});
    const Ref<Polyline> line = Place("stool-blue", {-1, 0, 10.88f})->GetInChildren<Polyline>();
    StepSeconds(0.2f);
    Hold("stool-red");
    const Ref<PickupPlaceScript> hands = PlayerScript::Existing()->pickupScript;
    // Forces a known starting state, so the toggle below is sure to switch build mode on.
    hands->ForceOffBuildMode();
    EXPECT_TRUE(line->points.empty());
    hands->TryToggleBuildMode();
    ASSERT_EQ(Count(line->points), 30);
    EXPECT_LT(Distance(line->points.back(), Vec3(-1, 0.75f, 11.6f)), 0.01f);
    // The line is an arch: its middle lies 0.5 above 0.6, which is halfway between the heights
    // 0.45 and 0.75.
    EXPECT_NEAR(line->points[15].y, 0.6f + 0.5f, 0.02f);
    hands->ForceOffBuildMode();
    EXPECT_TRUE(line->points.empty());

    // Build mode was just forced off, yet a detector that belongs to no stool still draws its
    // line. Moving it almost seven units along z takes it out of reach, and the line must empty.
    const Ref<TableDetector> loose = Build<TableDetector>("- {template: Dining/TableLine, at: [-1, 0.45, 10.9]}");
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(loose->Table); }, 1)) << "the detector finds no table";
    EXPECT_EQ(loose->Get<Polyline>()->points.at(0), loose->Position());
    loose->Object()->SetPosition({-1, 0.45f, 4});
    EXPECT_TRUE(WaitUntil([&] { return loose->Get<Polyline>()->points.empty(); }, 1)) << "the line stays";
}

}  // namespace
}  // namespace pundo
