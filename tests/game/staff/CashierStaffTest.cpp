/*
 * Runs a hired cashier in a started game, from standing idle at the register through settling one
 * diner's bill to a restart, and loads another who is on strike. The tests wait on the member's
 * state and on the money, with a time limit for each wait, because the work happens over simulated
 * time. The durations are read again after the restart to show that they outlast it.
 */
#include "game/business_day/BusinessManager.h"
#include "game/customers/CustomerData.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/CashierStaff.h"
#include "support/game/KitchenTest.h"

namespace pundo {
namespace {

using Phase = StaffRegisterStateEnum;

class CashierAtWork : public KitchenTest {
protected:
    static Ref<CashierStaff> Member() {
        return StaffManager::Existing()->GetStaff<CashierStaff>(StaffTypeEnum::Cashier);
    }
};

TEST_F(CashierAtWork, ASmallerMultiplierSettlesQuickerWithALargerTipAndTheTimesLastARestart) {
    StartGame({.seats = 1,
               .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = 5, .basicUpgradeLvl = 1}}});
    const Ref<CashierStaff> cashier = Member();
    EXPECT_FLOAT_EQ(cashier->ServeDuration(), 1.6f);
    EXPECT_FLOAT_EQ(cashier->PayDuration(), 1.6f);
    ASSERT_TRUE(WaitUntil([&] { return cashier->CurrentState() == Phase::Idle && Cashier()->hasCashierStaff; }, 20));

    const Diner diner = SeatDiner();
    Serve(diner);
    WaitFor(diner, State::WaitForPayment, 90);
    ASSERT_TRUE(WaitUntil([&] { return cashier->CurrentState() == Phase::ServingCustomer; }, 20));
    const float start = Time::Now();
    EXPECT_FLOAT_EQ(cashier->GetExtraBaseTips(), 2500);
    const float before = Money();
    ASSERT_TRUE(WaitUntil([&] { return Money() > before; }, 10));
    // The two durations follow one another, 1.6 to serve and 1.6 to pay, and the money arrives at
    // the end of both: 3.2 seconds after serving began.
    EXPECT_NEAR(Time::Now() - start, 3.2f, 0.1f);
    EXPECT_GE(Money() - before - diner->CustomerOrder->CurrentPrice(), diner->stat->minTipMobile + 2500);
    ASSERT_TRUE(WaitUntil([&] { return cashier->CurrentState() == Phase::Idle; }, 5));
    EXPECT_EQ(Cashier()->staffIdleOnCashier, cashier);

    // At the register with a member, the player is turned away.
    notices.clear();
    Cashier()->InteractToCashierTable();
    StepSeconds(0.1f);
    EXPECT_EQ(notices, std::vector<std::string>{"popup-cashier-has-employee"});

    BusinessManager::Existing()->SetIsBusinessOpen(false);
    SaveAndRestart();
    StepSeconds(0.5f);
    // Looked up anew, because the cashier held above was fetched before the restart.
    EXPECT_FLOAT_EQ(Member()->ServeDuration(), 1.6f);
    EXPECT_FLOAT_EQ(Member()->PayDuration(), 1.6f);
}

TEST_F(CashierAtWork, AStrikingCashierLoadedFromTheFileStaysOnStrike) {
    StartGame({.seats = 1, .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = -1}}});
    // Time enough for the member to leave the strike spot if loading had set it to work.
    StepSeconds(2);
    EXPECT_EQ(Member()->CurrentState(), Phase::Demo);
    EXPECT_LT(Distance(Member()->Position(), Find("Cashier Strike")->Position()), 0.1f);
    EXPECT_FALSE(Cashier()->hasCashierStaff);
}

}  // namespace
}  // namespace pundo
