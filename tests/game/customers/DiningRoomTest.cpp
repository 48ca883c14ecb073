/*
 * Covers the dining room around the diners: how seats and decorations attach to a table, where
 * customers may stand, how many of them come, which comments they post and what they pay in cash.
 * Furniture is placed at fixed spots and then given a few steps to find its table before anything
 * is read. Several tests save and restart, or change the day, to show that links, modifiers and
 * comments outlast it. Where the game picks at random, a test draws many times.
 */
#include "engine/data/Resources.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customers/CustomerCommentSystem.h"
#include "game/customers/CustomerData.h"
#include "game/customers/dining/CustomerIdlePosManager.h"
#include "game/customers/dining/RestoTable.h"
#include "game/customers/dining/UITableComfort.h"
#include "support/HeardSounds.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

using DiningRoom = DiningTest;

TEST_F(DiningRoom, SeatsJoinTheTableBesideThemUpToSixPlacesAndAgainAfterARestart) {
    StartGame({.seats = 1});
    const Ref<RestoTable> table = Furniture().tables.at(0);
    EXPECT_EQ(table->SeatCount(), 1);
    const auto add = [&](std::string_view id, Vec3 position, float yaw) {
        const Ref<RestoSeat> seat = Place(id, position, yaw)->Get<RestoSeat>();
        Step(3);
        return seat;
    };
    // The bench offers two places. With the seat there from the start and three stools, that makes
    // the six the table can take.
    add("bench-wood", {-1, 0, 10.85f}, 0);
    add("stool-red", {-2, 0, 11.6f}, 90);
    add("stool-red", {0, 0, 11.6f}, -90);
    const Ref<RestoSeat> sixth = add("stool-red", {-1.5f, 0, 12.32f}, 180);
    // This stool stands as close as the others but finds the table full, so it stays without one.
    EXPECT_FALSE(add("stool-red", {-0.5f, 0, 12.32f}, 180)->Table);
    EXPECT_EQ(table->SeatCount(), 6);
    sixth->OnFurniturePickedUp();
    EXPECT_EQ(table->SeatCount(), 5);

    const Ref<RestoSeat> outside = add("stool-red", {-3, 0, 4}, 0);
    EXPECT_TRUE(outside->canBePlacedUI->IsActive());
    // A single draw could miss the seat by luck; fifty make it very unlikely that a wrong choice
    // goes unseen.
    for (int draw = 0; draw < 50; ++draw) EXPECT_NE(Furniture().GetEmptySeat(), outside);

    BusinessManager::Existing()->SetIsBusinessOpen(false);
    SaveAndRestart();
    WaitForGroundItems();
    Step(3);
    // The table held five places when the game was saved and is full again now, so seats are
    // joined anew after loading.
    EXPECT_TRUE(Furniture().tables.at(0)->IsMaxSeat());
    EXPECT_TRUE(Cashier()->IsRegistered());
    Furniture().tables.at(0)->OnFurniturePickedUp();
    for (const Ref<RestoSeat>& seat : Furniture().seats) EXPECT_FALSE(seat->Table);
}

TEST_F(DiningRoom, EachKindOfDecorationCountsOnceTowardsTheTip) {
    StartGame({.seats = 1});
    const Ref<RestoTable> table = Furniture().tables.at(0);
    const auto decorate = [&](std::string_view id, float x) {
        const Ref<SceneObject> decor = Place(id, table->Position() + Vec3(x, 0.75f, 0));
        Step(3);
        return decor;
    };
    const Ref<SceneObject> vase = decorate("decor-vase", -0.4f);
    const Ref<SceneObject> secondVase = decorate("decor-vase", 0);
    // Two vases together give 7, the worth of one. The tissues add 4, and the 11 points are enough
    // for a tip of 500.
    EXPECT_EQ(table->comfortIndicator->TotalPoint(), 7);
    EXPECT_EQ(table->GetBaseTip(), 0);
    decorate("decor-tissues", 0.4f);
    EXPECT_EQ(table->comfortIndicator->CurrentComfortState(), ComfortState::Content);
    EXPECT_EQ(table->GetBaseTip(), 500);

    // The second vase takes over the first one's 7 points, so the total stays at 11. It drops to 4
    // only when that vase goes too.
    vase->Get<PickablesScript>()->OnItemPickedUp();
    EXPECT_EQ(table->comfortIndicator->TotalPoint(), 11);
    Destroy(secondVase);
    Step();
    EXPECT_EQ(table->comfortIndicator->TotalPoint(), 4);

    const auto idle = Build<CustomerIdlePosManager>(R"(
        CustomerIdlePosManager: {pickableLayerMask: Pickable, idlePosInterior: [./Blocked, ./Free]}
        children: [{name: Blocked, at: [-1, 0, 11.6]}, {name: Free, at: [1, 0, 13]}])");
    EXPECT_EQ(idle->GetRandomAvailablePos()->pos->Name(), "Free");
    idle->GetRandomAvailablePos()->reserved = true;
    // One spot is blocked and the other reserved, so nothing is available. The call below
    // disregards the reservation and still offers Free.
    EXPECT_FALSE(idle->GetRandomAvailablePos());
    EXPECT_EQ(idle->GetRandomAnyInteriorPos().pos->Name(), "Free");
}

TEST_F(DiningRoom, ModifiersShiftTheLimitAndTheDelayAndSurviveTheDay) {
    using enum CustomerSpawnModifierID;
    StartGame({.seats = 1});
    CustomerSpawnContainer& container = *Spawner().GetContainer(CustomerCategory::CustomerPundo);
    const int limit = container.MaxCustomerSpawn;
    const Vec2 delay = container.RandomSpawnDelay;
    Spawner().AddSpawnModifier(MaxSpawnModifier, "promoter", 9);
    // The same source replaces its earlier value: 1.25 and 1.25 add up to 2.5, not to 11.5 with
    // the old 9 still in.
    Spawner().AddSpawnModifier(MaxSpawnModifier, "promoter", 1.25f);
    Spawner().AddSpawnModifier(MaxSpawnModifier, "billboard", 1.25f);
    Spawner().AddSpawnModifier(SpawnDelayModifier, "flyer", -100);
    Spawner().ResetNextDay();
    EXPECT_EQ(container.MaxCustomerSpawn, limit + 2) << "2.5 rounds to even";
    // However far the delay is pushed down, the timer keeps at least 1.
    EXPECT_EQ(container.SpawnTimer, 1);
    Spawner().RemoveSpawnModifier(SpawnDelayModifier, "flyer");
    // The range comes back exactly, so the modifier was never worked into the original numbers for
    // good.
    EXPECT_EQ(container.RandomSpawnDelay, delay);

    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(container.customerSpawnGroup.at(*container.GetSpawnableGroup()).spawnGroupID, "neighbours");
    }
    for (const Ref<CustomerData>& kind : Resources::LoadAll<CustomerData>("Customers/Diners")) {
        const auto& needs =
            *BusinessProductManager::Existing()->GetProductUnlockRequirement(kind->preferedFood->itemID);
        // A diner must not appear at a rank at which its favourite dish cannot have been unlocked
        // yet.
        for (const UnlockRequirement& need : needs) EXPECT_LE(need.requireValue, kind->SpawnRank()) << kind->customerID;
    }

    Place("bench-wood", {1, 0, 13});
    StartShift();
    StepSeconds(2);
    ASSERT_GE(Count(Diners()), 2);
    BusinessManager::Existing()->SetShiftState(BusinessShiftStateEnum::InProgressCloseToFinish);
    EXPECT_TRUE(WaitUntil([] { return Diners().empty(); }, 30));
    // An empty room could merely lie between two arrivals; the extra 20 s show that nobody new
    // comes near closing time.
    StepSeconds(20);
    EXPECT_TRUE(Diners().empty());
}

TEST_F(DiningRoom, CommentsArePostedByCountWithoutSpamAndAreSaved) {
    StartGame();
    const auto track = [](CommentType type, int times) {
        while (times-- > 0) CustomerCommentSystem::Existing()->TrackCustomerComment(type);
        return Count(CustomerCommentSystem::Existing()->CommentDatas());
    };
    EXPECT_EQ(track(CommentType::FlyComplaint, 1), 0);
    EXPECT_EQ(track(CommentType::FlyComplaint, 1), 1);
    // The second complaint was posted; four more of the same kind are held back, so the total
    // stays at 1.
    EXPECT_EQ(track(CommentType::FlyComplaint, 4), 1);
    EXPECT_EQ(track(CommentType::ServedCorrectlyComment, 24), 5);
    // The first 24 praises add four posts. The 25th adds two at once: its own and the complaint
    // that had been waiting.
    EXPECT_EQ(track(CommentType::ServedCorrectlyComment, 1), 7) << "the held-back complaint follows";
    EXPECT_EQ(track(CommentType::ServedCorrectlyComment, 200), 29);
    SaveAndRestart();
    // An undefined comment adds nothing, so this call merely reads the count after loading.
    EXPECT_EQ(track(CommentType::Undefined, 1), 29);
}

TEST_F(DiningRoom, TheDoorBellRingsOnceForADinerWhoComesIn) {
    StartGame({.seats = 1});
    // Has to exist before the diner enters, or the bell would ring unheard.
    HeardSounds heard;
    SeatDiner();
    EXPECT_EQ(heard.Count("Door Bell"), 1);
}

TEST_F(DiningRoom, ACashCustomerPaysInTheFewestNotes) {
    StartGame({.seats = 1});
    // A bill of 50000 is met exactly, while 60000 is paid with 100000 and not with 50000 and
    // 10000. A bill of 0 takes no money.
    for (const auto& [bill, paid] :
         {std::pair{23500, 25000}, {60000, 100000}, {50000, 50000}, {1000, 5000}, {212000, 215000}, {0, 0}}) {
        EXPECT_EQ(Cashier()->CalculateCustomerPayment(static_cast<float>(bill)), paid);
    }
}

}  // namespace
}  // namespace pundo
