#include "game/player/PlayerScript.h"
#include "game/staff/StaffManager.h"
#include "game/staff/kinds/CashierStaff.h"
#include "support/game/DiningTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// The line at the till runs out through the doorway and along the kerb, between the hall and the cell beside it.
class TheTill : public DiningTest {
protected:
    static constexpr Vec3 kBesideTheCart{-1.6f, 0, 7.1f};
    static constexpr Vec3 kPastTheLine{8, 0, 5.5f};  // on the pavement, before the cell
    static constexpr Vec3 kInTheCell{6, 0, 9.5f};

    void WaitForTheLine(int diners) {
        driver.WaitUntil(
            "the diners are in line", [&] { return Count(Line().customerOnQueue) >= diners; }, 60);
    }

    Stallkeeper player{*this};
    Driver& driver = player.driver;
};

// With the cell still walled off, the line parts the pavement before it from the hall: the player walks round its end.
TEST_F(TheTill, IsWorkedFromBehindWithThreeDinersInLine) {
    StartGame({.seats = 4});
    FeedDiners(3);
    WaitForTheLine(3);
    for (const Vec3 start : {kPastTheLine, kBesideTheCart}) {
        driver.WalkTo(start, 0.5f);
        player.EnterCashier();
        player.TakePayment();
        player.LeaveCashier();
    }
    EXPECT_EQ(Count(Line().customerOnQueue), 1);
}

// The cashier at work stands where the player works the till from: the way round goes a step beyond him.
TEST_F(TheTill, IsWalkedRoundBehindItsCashierAtWork) {
    StartGame({.rank = 3,
               .seats = 6,
               .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = 5}},
               .prepare = [](OfflineDataManager& save) { save.floor1RoomGridUnlocked = 0; }});
    const Ref<CashierStaff> cashier = StaffManager::Existing()->GetStaff<CashierStaff>(StaffTypeEnum::Cashier);
    driver.WalkTo(kBesideTheCart, 0.5f);
    FeedDiners(5);
    WaitForTheLine(3);
    ASSERT_LT(FlatDistance(cashier->Position(), Cashier()->staffOnCashierPos->Position()), 0.3f);

    player.GoRoundBehindTheTill();
    EXPECT_GT(PlayerScript::Existing()->Position().z, cashier->Position().z) << "behind the cashier";
    driver.WalkTo(kInTheCell, 0.5f);
    EXPECT_TRUE(Cashier()->hasCashierStaff) << "the cashier was left at his work";
}

}  // namespace
}  // namespace pundo
