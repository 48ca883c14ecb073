#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widget.h"
#include "game/quests/Quests.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "game/staff/kinds/StaffDrink.h"
#include "support/game/DayTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Phase = RestockerStaff::StaffRestockStateEnum;

// The staff, hired and paid on the PC as a player does it.
class StaffPlay : public DayTest, public testing::WithParamInterface<Scheme> {
protected:
    void Complete(GameStart& start) override {
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
    }
    static Ref<RestockerStaff> Restocker() {
        return StaffManager::Existing()->GetStaff<RestockerStaff>(StaffTypeEnum::Restocker);
    }
};

TEST_P(StaffPlay, AHiredRestockerStrikesAfterSixUnpaidDaysAndWorksAgainForADaysPay) {
    StartGame({.money = 400000, .rank = 3});
    Stallkeeper player(*this, GetParam());
    const std::string scheme = testing::PrintToString(GetParam());
    Driver& driver = player.driver;
    player.HireStaff("restocker-staff");
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("restocker-staff"));
    EXPECT_FLOAT_EQ(Money(), 400000 - Restocker()->unlockPrice);
    EXPECT_EQ(Restocker()->staffRemainingDur, 5);
    driver.Screenshot("staff-app-hired-" + scheme);
    if (GetParam() == Scheme::Gamepad) {
        const Ref<Widget> focused = World<UiSystem>().focus.Focused();
        EXPECT_TRUE(focused && focused->Object()->IsWithin(*Find("Staff App"))) << "the focus stays in the app";
    }
    player.LeavePc();

    for (int day = 0; day < 6; ++day) {
        Business().SetIsBusinessOpen(true);
        Business().SetIsBusinessOpen(false);
        PassNight();
    }
    EXPECT_EQ(Restocker()->staffRemainingDur, -1);
    EXPECT_EQ(Restocker()->CurrentState(), Phase::Demo);
    EXPECT_LT(Distance(Restocker()->Position(), Find("Restocker Strike")->Position()), 0.1f);
    driver.WalkTo(Restocker(), 3);
    driver.LookAt(Restocker());
    driver.Screenshot("restocker-on-strike-" + scheme);

    player.UsePc();
    driver.Tap("Staff Icon");
    driver.Wait(0.7f);
    player.ReadTips();
    EXPECT_TRUE(Quests::Claimed("tutorial-staff-1")) << "the app was opened with a member hired";
    driver.Tap(Stallkeeper::OnScreen("Staff App", {"cook-staff"}));
    driver.Screenshot("staff-app-locked-" + scheme);
    driver.Tap(Stallkeeper::OnScreen("Staff App", {"restocker-staff"}));
    EXPECT_TRUE(driver.SeesText("Days unpaid: 1!"));
    driver.Screenshot("staff-app-overdue-" + scheme);
    player.PayStaff();
    EXPECT_EQ(Restocker()->staffRemainingDur, 0);
    EXPECT_NE(Restocker()->CurrentState(), Phase::Demo);
    EXPECT_TRUE(Quests::Claimed("tutorial-staff-2"));
    driver.Screenshot("staff-app-paid-" + scheme);
}

// A drinks staff loaded on strike holds up its placard with its tray of counts put away, and takes the tray up
// again once a day's pay is given on the PC.
TEST_P(StaffPlay, ADrinksStaffOnStrikePutsItsTrayAwayUntilItIsPaid) {
    StartGame(
        {.money = 100000, .rank = 3, .staff = {{.staffID = "drink-staff", .isUnlocked = true, .remainingDur = -1}}});
    Stallkeeper player(*this, GetParam());
    const std::string scheme = testing::PrintToString(GetParam());
    Driver& driver = player.driver;
    const Ref<StaffDrink> drinks = StaffManager::Existing()->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink);
    const Ref<SceneObject> tray = drinks->Object()->FindChild("Tray");
    ASSERT_TRUE(tray);
    ASSERT_TRUE(WaitUntil([&] { return drinks->CurrentState() == StaffDrink::StaffState::Demo; }, 10));
    EXPECT_LT(Distance(drinks->Position(), Find("Drinks Strike")->Position()), 0.1f);
    EXPECT_FALSE(tray->IsActive()) << "no counts over a member that does not work";
    driver.WalkTo(drinks, 3);
    driver.LookAt(drinks);
    driver.Screenshot("drinks-on-strike-" + scheme);

    player.UsePc();
    player.OpenApp("Staff");
    player.ReadTips();
    driver.Tap(Stallkeeper::OnScreen("Staff App", {"drink-staff"}));
    player.PayStaff();
    player.LeavePc();
    ASSERT_TRUE(WaitUntil([&] { return drinks->CurrentState() != StaffDrink::StaffState::Demo; }, 5));
    EXPECT_TRUE(tray->IsActive()) << "the counts are back over a member at work";
}

// The same by keys and mouse and by the pad alone: a player finds the app, the member and its buttons either way.
INSTANTIATE_TEST_SUITE_P(, StaffPlay, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
