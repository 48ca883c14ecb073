/*
 * Follows a restocker through whole errands by stepping the game until he is seen in a given
 * phase. Work reaches him from a direct call, a delivery or goods taken out of the mailbox, and he
 * carries packs between crate, rack and cart. The tests watch three things along the way: his
 * phase, the number of packs in his hands and the stock on the cart.
 */
#include "game/business_day/BusinessManager.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/items/storage/GeneralStorageRackManager.h"
#include "game/items/storage/GeneralStorageRackScript.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffWork.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "support/game/KitchenTest.h"

namespace pundo {
namespace {

using Phase = RestockerStaff::StaffRestockStateEnum;

class Restocking : public KitchenTest {
protected:
    void StartWithRestocker(int stock = 10) {
        StartGame({.rank = 3, .stock = stock, .gas = 20});
        // The last argument makes the hire free, so no money has to be set up; the first test
        // passes false there to see the price taken.
        StaffManager::Existing()->UnlockStaff("restocker-staff", true, true);
        restocker = StaffManager::Existing()->GetStaff<RestockerStaff>(StaffTypeEnum::Restocker);
    }
    static Ref<GeneralStorageRackScript> Rack() {
        // front() needs at least one rack in the list, so a game must have been started before
        // this is called.
        return GeneralStorageRackManager::Existing()->storageRackList.front();
    }
    // Returns false if the phase is not seen within the given seconds. Successive calls must name
    // phases in the order he passes through them.
    bool Reaches(Phase phase, float seconds = 30) {
        return WaitUntil([&] { return restocker->CurrentState() == phase; }, seconds);
    }

    Ref<RestockerStaff> restocker;
};

TEST_F(Restocking, AHireIsPaidForFiveDaysAndThePackOnTheRackReachesTheCart) {
    StartGame({.rank = 3, .stock = 3, .gas = 20});
    Game().SetCurrency(MoneyType::Lp, 400000);
    StaffManager::Existing()->UnlockStaff("restocker-staff", true, false);
    restocker = StaffManager::Existing()->GetStaff<RestockerStaff>(StaffTypeEnum::Restocker);
    EXPECT_FLOAT_EQ(Money(), 400000 - restocker->unlockPrice);
    EXPECT_EQ(restocker->staffRemainingDur, 5);

    Rack()->Load({"stock-pundo", ""});
    StaffWork::AskRestocker();
    StepSeconds(0.2f);
    ASSERT_TRUE(Reaches(Phase::TakingRack));
    EXPECT_FALSE(Rack()->Object()->FindDescendant("Take")->IsActive()) << "the player is kept off meanwhile";
    ASSERT_TRUE(Reaches(Phase::RestockingGerobak));
    // The stock is read when he is already at the cart, so the rise checked below is the one that
    // happens between this phase and Idle.
    const int before = Stock("pundo");
    ASSERT_TRUE(Reaches(Phase::Idle));
    EXPECT_GT(Stock("pundo"), before);
    EXPECT_TRUE(Rack()->IsEmpty());
    EXPECT_EQ(restocker->HeldCount(), 0);
}

TEST_F(Restocking, TheEndOfTheShiftFreesTheRackAndKeepsThePackForTheMorning) {
    StartWithRestocker(3);
    Rack()->Load({"stock-pundo", ""});
    StaffWork::AskRestocker();
    ASSERT_TRUE(Reaches(Phase::TakingRack));
    StaffManager::Existing()->EndShiftAllStaff();
    // A reservation left standing would keep the player from taking the pack, as the hidden "Take"
    // showed in the test above.
    EXPECT_FALSE(Rack()->reservedStaff);
    EXPECT_TRUE(Rack()->Object()->FindDescendant("Take")->IsActive());

    // Taken mid-carry instead: the pack stays in hand overnight and goes to the cart in the morning.
    StaffManager::Existing()->StartShiftAllStaff();
    ASSERT_TRUE(Reaches(Phase::WalkToGerobak));
    EXPECT_EQ(restocker->HeldCount(), 1);
    StaffManager::Existing()->EndShiftAllStaff();
    EXPECT_EQ(restocker->HeldCount(), 1);
    // Read before the shift starts, so that the morning's delivery to the cart counts as the rise.
    const int before = Stock("pundo");
    StaffManager::Existing()->StartShiftAllStaff();
    ASSERT_TRUE(WaitUntil([&] { return Stock("pundo") > before; }, 30));
    EXPECT_EQ(restocker->HeldCount(), 0);
}

TEST_F(Restocking, WithNoRackToStoreACrateInItKeepsThePackAndWaitsAtItsSpot) {
    StartWithRestocker(10);
    for (const auto& rack : GeneralStorageRackManager::Existing()->storageRackList) rack->Object()->SetActive(false);
    // With the cart this well stocked the pack is not wanted there either, which leaves his hands
    // as its only place.
    Cart().AddIngredientStock(Ingredient("pundo"), 100);
    DeliverySystem::Existing()->AddItemOnDelivery("stock-pundo", 0);
    ASSERT_TRUE(Reaches(Phase::WalkToDelivCrate, 5));
    ASSERT_TRUE(WaitUntil([&] { return restocker->HeldCount() == 1; }, 40));
    ASSERT_TRUE(Reaches(Phase::Idle));
    // Idle does not mean empty-handed: he waits with the pack still counted as held.
    EXPECT_EQ(restocker->HeldCount(), 1);
}

TEST_F(Restocking, GoodsTakenFromTheMailboxAreFetchedWithoutAnotherCall) {
    StartWithRestocker(3);
    const auto mailboxes = MailboxSystem::Existing();
    ASSERT_TRUE(mailboxes);
    mailboxes->AddItemToMailbox(MailboxSystem::MAILBOX_ID, "stock-pundo");
    mailboxes->TakeItemFromMailbox(MailboxSystem::MAILBOX_ID);
    EXPECT_TRUE(Reaches(Phase::WalkToDelivCrate, 10));
}

}  // namespace
}  // namespace pundo
