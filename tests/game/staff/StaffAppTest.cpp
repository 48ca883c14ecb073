/*
 * Drives the staff page of the in-game computer through its own handlers and checks which pop-up
 * is shown, which app is open and which buttons react. Pop-ups open and close with an animation,
 * so the tests wait for a state instead of reading it straight after a click. Money set before a
 * click decides whether it leads to the confirmation or to the refusal.
 */
#include "engine/ui/widgets/Widget.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/framework/GameManager.h"
#include "game/staff/StaffManager.h"
#include "game/staff/app/StaffUIScreen.h"
#include "game/ui/OpenClosePopUp.h"
#include "support/HeardSounds.h"
#include "support/game/ShoppingTest.h"

namespace pundo {
namespace {

using StaffApp = ShoppingTest;

// Back closes what lies on top first: the confirmation alone, then the refusal with the fail sound once more, and
// only then the app.
TEST_F(StaffApp, BackClosesThePopUpsBeforeTheApp) {
    StartGame({.money = 300'000, .rank = 3});
    const auto app = OpenPcApp<StaffUIScreen>("pc-app-staff");
    const auto confirm = Find<OpenClosePopUp>("Staff Confirm");
    const auto noMoney = Find<OpenClosePopUp>("Staff No Money");
    const auto shown = [](const Ref<OpenClosePopUp>& popup) { return popup->Object()->IsActiveSelf(); };
    app->SelectStaff("restocker-staff");

    app->OnClickUnlock();
    // Back is pressed only when the opening animation is over, so the press meets a pop-up that is
    // fully open.
    ASSERT_TRUE(WaitUntil([&] { return confirm->IsActiveAndNotAnimating(); }));
    // Listening starts here, so the counts below cover the closing of the confirmation and all
    // that follows.
    HeardSounds heard;
    app->BackBtnPressed();
    EXPECT_TRUE(WaitUntil([&] { return !shown(confirm); }));
    EXPECT_EQ(heard.Count("Duck Fail"), 0);
    EXPECT_EQ(PcOpScreen::Existing()->CurrOpenApp(), app) << "the app stays";

    // 1000 is below the price, so the same button now brings the refusal and its first fail sound.
    GameManager::Instance()->SetCurrency(MoneyType::Lp, 1000);
    app->OnClickUnlock();
    ASSERT_TRUE(WaitUntil([&] { return noMoney->IsActiveAndNotAnimating(); }));
    EXPECT_FALSE(shown(confirm));
    app->BackBtnPressed();
    EXPECT_TRUE(WaitUntil([&] { return !shown(noMoney); }));
    EXPECT_EQ(heard.Count("Duck Fail"), 2) << "the refusal, and again as it is put away";
    EXPECT_EQ(PcOpScreen::Existing()->CurrOpenApp(), app);

    app->BackBtnPressed();
    EXPECT_TRUE(WaitUntil([&] { return !app->Object()->IsActiveSelf(); }));
    EXPECT_FALSE(PcOpScreen::Existing()->CurrOpenApp());
    // Closing the app itself adds no fail sound to the two already heard.
    EXPECT_EQ(heard.Count("Duck Fail"), 2);
}

// A member not yet hired shows its upgrades and their buttons as a hired one would, and buys nothing by them.
TEST_F(StaffApp, ALockedMembersPageShowsItsUpgradeButtons) {
    StartGame({.money = 2'000'000, .rank = 3});
    const auto app = OpenPcApp<StaffUIScreen>("pc-app-staff");
    app->SelectStaff("restocker-staff");
    const auto basic = Find("Staff Basic")->FindChild("Tiers/Upgrade")->Get<Widget>();
    const auto special = Find("Staff Special")->FindChild("Buy")->Get<Widget>();
    EXPECT_TRUE(Find("Staff Hire")->IsActive());
    EXPECT_TRUE(basic->Object()->IsActive());
    // The button is visible but does not react until the member is hired.
    EXPECT_FALSE(basic->IsInteractable());
    EXPECT_TRUE(special->Object()->IsActive());
    app->OnClickBasicUpgrade();
    app->OnClickSpecialUpgrade();
    // A few frames give a wrongly opened pop-up time to appear before its absence is checked.
    Step(10);
    EXPECT_FALSE(Find<OpenClosePopUp>("Staff Confirm")->Object()->IsActiveSelf()) << "nothing to confirm";

    StaffManager::Existing()->UnlockStaff("restocker-staff", true, false);
    // The member is selected again so that the page is filled anew after the hire.
    app->SelectStaff("restocker-staff");
    EXPECT_TRUE(basic->IsInteractable());
    EXPECT_FALSE(Find("Staff Hire")->IsActive());
}

}  // namespace
}  // namespace pundo
