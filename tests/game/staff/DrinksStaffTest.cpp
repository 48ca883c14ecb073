/*
 * Has a drinks staff member hold stock, carry a drink to a diner who wants one, refill from a
 * fridge when upgraded, and refuse a box that is no drink. Start() leaves the member idle, and
 * from there StaffWork::AskDrinkStaff() is the prompt that makes it look for something to do. The
 * inventory count read through the staff reference shows the result, also after a restart.
 */
#include "game/business_day/BusinessManager.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffWork.h"
#include "game/staff/kinds/StaffDrink.h"
#include "support/HeardSounds.h"
#include "support/game/DiningTest.h"

namespace pundo {
namespace {

using Phase = StaffDrink::StaffState;

class DrinksStaff : public DiningTest {
protected:
    void Start(bool upgraded) {
        StartGame(
            {.rank = 3,
             .seats = 2,
             .staff = {{.staffID = "drink-staff", .isUnlocked = true, .remainingDur = 5, .isUpgraded = upgraded}}});
        staff = StaffManager::Existing()->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink);
        ASSERT_TRUE(WaitUntil([&] { return staff->CurrentState() == Phase::Idle; }, 20));
    }
    // The order is filled in before the staff are asked, since the asking is what makes them look;
    // a test can expect the walk to have begun as soon as this returns.
    static void Thirsty(Diner diner, std::string_view drink) {
        diner->HasDrinkOrder = true;
        diner->IsDrinkOrderGiven = false;
        diner->CustomerDrinkOrder = BusinessProductManager::Instance()->GetProductContainer(drink);
        StaffWork::AskDrinkStaff();
    }
    int Count(std::string_view drink) const { return staff->GetInventorySlot(std::string(drink))->CurrentCapacity(); }

    Ref<StaffDrink> staff;
};

TEST_F(DrinksStaff, ThreeDrinksHandedOverLeaveTwoAfterAnOrderAndARestart) {
    Start(false);
    for (int i = 0; i < 3; ++i) staff->AddItem(Hold("drink-qamua"));
    EXPECT_EQ(Count("drink-qamua"), 3);
    const Diner diner = SeatDiner();
    Thirsty(diner, "drink-qamua");
    EXPECT_EQ(staff->CurrentState(), Phase::WalkToCustomer);
    ASSERT_TRUE(WaitUntil([&] { return diner->IsDrinkOrderGiven; }, 20));
    EXPECT_EQ(Count("drink-qamua"), 2);

    BusinessManager::Instance()->SetIsBusinessOpen(false);
    SaveAndRestart();
    // Count() reads through this reference, so it has to point to the member of the restarted game
    // before the stock is compared.
    staff = StaffManager::Existing()->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink);
    EXPECT_EQ(Count("drink-qamua"), 2);
}

TEST_F(DrinksStaff, AnUpgradedOneRefillsAnEmptyCounterFromTheFridge) {
    Start(true);
    // The fridge is placed and given its contents before the staff are asked, so that there is
    // something to fetch.
    const Ref<SceneObject> fridge = Place("drink-refigerator", {3.3f, 0, 14.5f}, 180);
    ItemPropertiesUtility::Write(fridge, "drink-qamua~0~9");
    StaffWork::AskDrinkStaff();
    ASSERT_TRUE(WaitUntil([&] { return staff->CurrentState() == Phase::TakingItem; }, 30));
    ASSERT_TRUE(WaitUntil([&] { return Count("drink-qamua") > 0; }, 10));
    // One visit fills the slot up to its maximum, rather than fetching a single drink.
    EXPECT_EQ(Count("drink-qamua"), staff->MaxInventorySlot());
}

}  // namespace
// The refusals come at 0, 1 and 2.5 seconds. The sound is heard at the first and the third, so the
// count goes 1, 1, 2, while the notice is checked after the second, silent one.
TEST_F(DrinksStaff, AWrongBoxIsRefusedEachTimeAndSoundedOnlyAfterItsRest) {
    Start(false);
    const Ref<SceneObject> notADrink = Hold("stock-pundo");
    const HeardSounds heard;
    staff->AddItem(nullptr, notADrink, nullptr);
    StepSeconds(1);
    staff->AddItem(nullptr, notADrink, nullptr);
    EXPECT_EQ(heard.Count("Duck Fail"), 1) << "the second refusal comes within the sound's rest";
    EXPECT_EQ(notices.back(), "ui-minishop-popup-stock-box-missmatch");
    StepSeconds(1.5f);
    staff->AddItem(nullptr, notADrink, nullptr);
    EXPECT_EQ(heard.Count("Duck Fail"), 2);
}

}  // namespace pundo
