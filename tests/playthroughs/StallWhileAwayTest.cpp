#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/CustomerData.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/staff/StaffDialogueCanvas.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/CashierStaff.h"
#include "game/staff/kinds/StaffCook.h"
#include "game/staff/kinds/StaffServer.h"
#include "support/game/KitchenTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Stat = BusinessStatTypeEnum;

class StallWhileAway : public KitchenTest {
protected:
    static StaffSaveData Hired(std::string id) {
        return {.staffID = std::move(id), .isUnlocked = true, .remainingDur = 5};
    }
    template <class T>
    static Ref<T> Member(StaffTypeEnum type) {
        return StaffManager::Existing()->GetStaff<T>(type);
    }
    static float Today(Stat stat) { return BusinessStatTrackingSystem::Existing()->GetDailyStatValue(stat); }
    static std::string Said(const Component& member) {
        const auto bubble = member.Object()->FindDescendant("Bubble")->Get<StaffDialogueCanvas>();
        return bubble->IsShown() ? bubble->TextID() : "";
    }
};

// The stall with its cook, server and cashier while the player is out in the street, with gas for one bowl. The first
// diner is cooked for, served and paid as the player would be paid, the cashier's bonus in the tip. Then the gas has
// run out: the cook says so, the diners' orders go unmet, and the report counts each who left without a bowl, the one
// still seated at closing too.
TEST_F(StallWhileAway, TheStaffTakeThePaymentAndTheReportCountsTheDinersLeftUnserved) {
    StartGame({.rank = 3,
               .seats = 3,
               .gas = 1,
               .staff = {Hired("cook-staff"), Hired("server-staff"), Hired("cashier-staff")}});
    Stallkeeper player(*this);
    ASSERT_TRUE(WaitUntil([] { return Member<StaffCook>(StaffTypeEnum::StaffCook)->IsOnCart(); }, 20));
    ASSERT_TRUE(WaitUntil(
        [] { return Member<CashierStaff>(StaffTypeEnum::Cashier)->CurrentState() == StaffRegisterStateEnum::Idle; },
        20));
    PlayerScript::Existing()->TeleportPlayer({16, 0, 0}, {0, 90, 0}, true, true);

    const float before = Money();
    const Diner first = SeatDiner();
    WaitFor(first, State::WaitForPayment, 90);
    ASSERT_TRUE(WaitUntil([&] { return first->IsWalkingBack(); }, 20)) << "the cashier settles the bill";
    const float paid = Money() - before;
    EXPECT_FLOAT_EQ(paid, Today(Stat::MoneyGained) + Today(Stat::TipGained)) << "the sale is counted as it is paid";
    EXPECT_GE(paid, first->CustomerOrder->CurrentPrice() + first->stat->minTipMobile +
                        CashierStaff::EXTRA_BASE_TIPS_INCREASE);
    EXPECT_EQ(Today(Stat::RegularCustServed), 1);

    const Diner gaveUp = SeatDiner();
    const Diner stillWaiting = SeatDiner();
    ASSERT_TRUE(
        WaitUntil([] { return Said(*Member<StaffCook>(StaffTypeEnum::StaffCook)) == "staff-cook-out-of-gas"; }, 10));
    gaveUp->CurrentPatience = 0;
    ASSERT_TRUE(WaitUntil([&] { return gaveUp->IsWalkingBack(); }, 3));
    EXPECT_EQ(Money(), before + paid);

    CloseForTheNight();
    ASSERT_TRUE(stillWaiting->IsWaitingToBeServed());
    player.driver.Use("Report Table");
    player.driver.WaitUntil("the report has opened", IsScreenSettled);
    EXPECT_TRUE(player.driver.SeesText("2 left without their bowl"));
    player.driver.Screenshot("report-while-away");
}

}  // namespace
}  // namespace pundo
