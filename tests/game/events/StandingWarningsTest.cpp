/*
 * Checks that a standing warning shows for as long as at least one raiser has not let go, as read
 * from the button and the panel text.
 */
#include "game/events/warnings/PermanentNotifyManager.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using StandingWarnings = GameTest;

TEST_F(StandingWarnings, StandUntilEveryRaiserHasLetGo) {
    StartGame();
    Driver driver(*this);
    const auto warnings = PermanentNotifyManager::Instance();
    for (const PermanentNotifID id : EnumValues<PermanentNotifID>())
        EXPECT_TRUE(warnings->GetNotifConfig(id)) << EnumName(id);
    // A new game begins with an empty cart.
    EXPECT_TRUE(Find("Warnings Button")->IsActive());
    warnings->RemoveNotify(PermanentNotifID::CartOutOfStock);
    EXPECT_FALSE(Find("Warnings Button")->IsActive());

    // This removal has no raise before it here. Were it booked as minus one, the sum would be -1 +
    // 2 - 1 = 0 and "Flies" would not appear.
    warnings->RemoveNotify(PermanentNotifID::Lalat);
    warnings->AddNotify(PermanentNotifID::Lalat);
    warnings->AddNotify(PermanentNotifID::Lalat);
    warnings->RemoveNotify(PermanentNotifID::Lalat);
    driver.Wait(0.5f);
    driver.Press("Warnings");
    driver.WaitForText("Flies");

    warnings->RemoveNotify(PermanentNotifID::Lalat);
    EXPECT_FALSE(Find("Warnings Button")->IsActiveSelf());
}

}  // namespace
}  // namespace pundo
