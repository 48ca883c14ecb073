#include <fmt/format.h>

#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Widget.h"
#include "game/business_day/products/BusinessProductManager.h"
#include "game/customers/CustomerData.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/player/hands/HeldObject.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Quests.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffWork.h"
#include "game/staff/kinds/CashierStaff.h"
#include "game/staff/kinds/RestockerStaff.h"
#include "game/staff/kinds/StaffDrink.h"
#include "playthroughs/long/errands/HireStaff.h"
#include "playthroughs/long/errands/KeepStaffAtWork.h"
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
    player.OpenApp("Staff");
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

    player.OpenStaffPage("drink-staff");
    player.PayStaff();
    player.LeavePc();
    ASSERT_TRUE(WaitUntil([&] { return drinks->CurrentState() != StaffDrink::StaffState::Demo; }, 5));
    EXPECT_TRUE(tray->IsActive()) << "the counts are back over a member at work";
}

// An upgraded cashier takes the payment of a diner, 1.6 s a step and with a larger tip, and keeps the player from its
// register.
TEST_P(StaffPlay, AnUpgradedCashierWorksTheRegisterAndTurnsThePlayerAway) {
    StartGame({.rank = 3,
               .seats = 1,
               .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = 5, .basicUpgradeLvl = 1}}});
    Stallkeeper player(*this, GetParam());
    const std::string scheme = testing::PrintToString(GetParam());
    Driver& driver = player.driver;
    const auto member = [] { return StaffManager::Existing()->GetStaff<CashierStaff>(StaffTypeEnum::Cashier); };
    ASSERT_TRUE(WaitUntil([&] { return member()->CurrentState() == StaffRegisterStateEnum::Idle; }, 20));
    EXPECT_FLOAT_EQ(member()->PayDuration(), 1.6f);

    const Diner diner = SeatDiner();
    Serve(diner);
    WaitFor(diner, State::WaitForPayment, 90);
    ASSERT_TRUE(WaitUntil([&] { return member()->CurrentState() == StaffRegisterStateEnum::ServingCustomer; }, 20));
    const float start = Time::Now();
    const float before = Money();
    driver.WalkTo(Cashier()->Object()->FindChild("Counter"));
    driver.LookAt(member());
    ASSERT_TRUE(WaitUntil([&] { return Money() > before; }, 10));
    EXPECT_NEAR(Time::Now() - start, 3.2f, 0.1f) << "two steps of 1.6 s";
    driver.LookAt(Vec3(member()->Position() + Vec3(0, 1.2f, 0)));  // up at her face, which is near
    ScreenshotInEveryLanguage(driver, "cashier-at-work-" + scheme);
    EXPECT_GE(Money() - before - diner->CustomerOrder->CurrentPrice(), diner->stat->minTipMobile + 2500);

    // The player at the register is turned away: by keys in English, by pad in Malay, the longest words.
    const bool byPad = GetParam() == Scheme::Gamepad;
    Save().SetLanguageUsed(byPad ? Language::Melayu : Language::English);
    driver.Use(Cashier()->Object()->FindChild("Counter"));
    driver.WaitForText(byPad ? "Juruwang anda sedang bertugas di sini" : "Your cashier is working here", 8);
    EXPECT_FALSE(Cashier()->IsPlayerInteractingCashier());
    driver.WaitUntil("the notice has slid in", HaveNoticesFadedIn);
    driver.Screenshot("cashier-refuses-the-player-" + scheme);
    Save().SetLanguageUsed(Language::English);
}

// A striking cashier loaded from the file stays at its strike spot with its upgraded times, and the register is the
// player's to work.
TEST_P(StaffPlay, AStrikingCashierLoadedFromTheFileLeavesTheRegisterToThePlayer) {
    StartGame({.rank = 3,
               .seats = 1,
               .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = -1, .basicUpgradeLvl = 1}}});
    Stallkeeper again(*this, GetParam());
    const std::string scheme = testing::PrintToString(GetParam());
    const auto member = [] { return StaffManager::Existing()->GetStaff<CashierStaff>(StaffTypeEnum::Cashier); };
    ASSERT_TRUE(WaitUntil([&] { return member()->CurrentState() == StaffRegisterStateEnum::Demo; }, 10));
    EXPECT_FLOAT_EQ(member()->PayDuration(), 1.6f) << "the upgraded times hold";
    EXPECT_LT(Distance(member()->Position(), Find("Cashier Strike")->Position()), 0.1f);
    again.driver.WalkTo(member(), 3);
    again.driver.LookAt(member());
    again.driver.Screenshot("cashier-on-strike-" + scheme);
    again.EnterCashier();
    EXPECT_TRUE(Cashier()->IsPlayerInteractingCashier()) << "the register is the player's again";
    again.LeaveCashier();
    EXPECT_LT(Distance(member()->Position(), Find("Cashier Strike")->Position()), 0.1f);
}

// Three drinks picked up and handed to the drinks staff one by one, each where the look rests on the member: a served
// order leaves two, also after a restart.
TEST_P(StaffPlay, ThreeDrinksHandedToTheDrinksStaffLeaveTwoAfterAnOrderAndARestart) {
    StartGame({.rank = 3, .seats = 2, .staff = {{.staffID = "drink-staff", .isUnlocked = true, .remainingDur = 5}}});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    const auto member = [] { return StaffManager::Existing()->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink); };
    const auto count = [&] { return member()->GetInventorySlot("drink-qamua")->CurrentCapacity(); };
    ASSERT_TRUE(WaitUntil([&] { return member()->CurrentState() == StaffDrink::StaffState::Idle; }, 20));
    std::vector<Ref<SceneObject>> drinks;
    for (int i = 0; i < 3; ++i)
        drinks.push_back(Place("drink-qamua", member()->Position() + Vec3{1.2f + 0.4f * i, 0, -1.2f}));
    for (int given = 1; given <= 3; ++given) {
        player.PickUp(drinks[given - 1]);
        driver.Use(member()->Object()->FindChild("Restock"));
        driver.WaitUntil("the drink is taken", [&] { return count() == given; });
    }

    const Diner diner = SeatDiner();
    diner->HasDrinkOrder = true;
    diner->IsDrinkOrderGiven = false;
    diner->CustomerDrinkOrder = BusinessProductManager::Instance()->GetProductContainer("drink-qamua");
    StaffWork::AskDrinkStaff();
    ASSERT_TRUE(WaitUntil([&] { return diner->IsDrinkOrderGiven; }, 20));
    EXPECT_EQ(count(), 2);

    Business().SetIsBusinessOpen(false);
    SaveAndRestart();
    EXPECT_EQ(count(), 2) << "the count is saved";
}

// The long playthrough's errands for the staff, each from a prepared morning.
class StaffErrands : public DayTest {
protected:
    void Complete(GameStart& start) override {
        start.claimed.insert(start.claimed.begin(),
                             {"tutor-beli-kursi-1", "tutor-beli-kursi-2", "tutorial-staff-1", "tutorial-staff-2"});
    }
    static Ref<BusinessStaffBaseClass> Member(const std::string& id) { return StaffManager::Existing()->GetStaff(id); }
};

// At rank 4 every favour is open: each is played to its end. Its rewards leave too little aside for the restocker,
// who waits; then nothing but the restocker is left to hire.
TEST_F(StaffErrands, EveryFavourIsPlayedToItsHire) {
    StartGame({.money = 100000, .rank = 4, .lessons = {"tutor-skill"}});
    Stallkeeper player(*this);
    HireStaff hiring;
    ASSERT_TRUE(hiring.Due());
    const std::string done = hiring.Run(player);
    for (const auto& entry : StaffManager::Existing()->staffList) {
        EXPECT_EQ(entry.isUnlocked, entry.staffID != "restocker-staff") << entry.staffID << ": " << done;
        if (entry.isUnlocked) {
            EXPECT_NE(done.find("hired " + entry.staffID), std::string::npos) << done;
        }
    }
    EXPECT_FLOAT_EQ(Money(), 100000 + 4 * 40000 + 2 * 30000) << "the six favours' rewards";
    EXPECT_FALSE(hiring.Due());
    EXPECT_FALSE(hiring.Finished());
}

// With the favours' members hired, the restocker is bought on the app once the money leaves a day's stock aside.
TEST_F(StaffErrands, TheRestockerIsBoughtWhenTheMoneyAllows) {
    StartGame({.money = 349000,
               .rank = 3,
               .claimed = {"zoke-6", "vanek-6", "sari-7", "teruk-9", "ucok-6", "wusta-8"},
               .lessons = {"tutor-skill"}});
    Stallkeeper player(*this);
    HireStaff hiring;
    EXPECT_FALSE(hiring.Due()) << "250000 Lp, with 100000 Lp kept aside";
    GameManager::Instance()->AddCurrency(MoneyType::Lp, 1000);
    ASSERT_TRUE(hiring.Due());
    const std::string done = hiring.Run(player);
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("restocker-staff"));
    EXPECT_FLOAT_EQ(Money(), 100000);
    EXPECT_NE(done.find("hired restocker-staff for 250000 Lp"), std::string::npos) << done;
    EXPECT_EQ(Member("restocker-staff")->staffRemainingDur, 5);
    EXPECT_TRUE(hiring.Finished());
}

// Koh Zoke's favour, open at the second rank, brings the first member, and with it the staff app's lesson, which is
// followed at once, so that the PC is free again.
class StaffLesson : public DayTest {
protected:
    void Complete(GameStart& start) override {
        start.claimed.insert(start.claimed.begin(), {"tutor-beli-kursi-1", "tutor-beli-kursi-2"});
    }
};

TEST_F(StaffLesson, IsFollowedAfterTheFirstHire) {
    StartGame({.money = 100000, .rank = 2, .lessons = {"tutor-skill"}});
    Stallkeeper player(*this);
    HireStaff hiring;
    ASSERT_TRUE(hiring.Due());
    const std::string done = hiring.Run(player);
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("cashier-staff")) << done;
    EXPECT_TRUE(StaffManager::Existing()->IsStaffUnlocked("server-staff")) << done;
    EXPECT_TRUE(Quests::Claimed("tutorial-staff-2")) << done;
    EXPECT_FALSE(hiring.Due());
    player.Order("SayurCrate", "stock-pundo");
}

// Wages are paid on the slider when one day is left, five days ahead, and a member on strike is paid back to work;
// one paid days ahead is left alone. Short of money, a day at least.
TEST_F(StaffErrands, WagesAreToppedUpAheadAndAStrikeIsPaidOff) {
    StartGame({.money = 250000,
               .rank = 3,
               .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = 1},
                         {.staffID = "restocker-staff", .isUnlocked = true, .remainingDur = -1},
                         {.staffID = "cook-staff", .isUnlocked = true, .remainingDur = 3}}});
    Stallkeeper player(*this);
    KeepStaffAtWork wages;
    ASSERT_TRUE(wages.Due());
    const std::string done = wages.Run(player);
    EXPECT_EQ(Member("cashier-staff")->staffRemainingDur, 5) << done;
    EXPECT_EQ(Member("restocker-staff")->staffRemainingDur, 5) << "off strike";
    EXPECT_EQ(Member("cook-staff")->staffRemainingDur, 3);
    EXPECT_FLOAT_EQ(Money(), 250000 - 4 * 12000 - 6 * 12000);
    EXPECT_FALSE(wages.Due());
    EXPECT_NE(done.find("off strike"), std::string::npos) << done;
}

TEST_F(StaffErrands, ShortOfMoneyOneDayIsPaid) {
    StartGame({.money = 30000, .rank = 3, .staff = {{.staffID = "cook-staff", .isUnlocked = true, .remainingDur = 0}}});
    Stallkeeper player(*this);
    KeepStaffAtWork wages;
    wages.Run(player);
    EXPECT_EQ(Member("cook-staff")->staffRemainingDur, 1);
    EXPECT_FLOAT_EQ(Money(), 30000 - 20000);
}

// Short of money, the wages that keep each member from striking tomorrow come first, the nearest to a strike first:
// a member on strike gets two days, not one that would see it strike again the next morning, and one with a day left
// waits. The morning's wishes leave those wages aside.
TEST_F(StaffErrands, ShortOfMoneyNoneIsLeftToStrikeTomorrow) {
    StartGame({.money = 40000,
               .rank = 4,
               .staff = {{.staffID = "cashier-staff", .isUnlocked = true, .remainingDur = 1},
                         {.staffID = "restocker-staff", .isUnlocked = true, .remainingDur = -1},
                         {.staffID = "cleaner-staff", .isUnlocked = true, .remainingDur = 0}}});
    Stallkeeper player(*this);
    KeepStaffAtWork wages;
    const float cleaner = Member("cleaner-staff")->DailyPrice();
    EXPECT_FLOAT_EQ(wages.Pledged(), 2 * 12000 + cleaner + 12000);
    ASSERT_TRUE(wages.Due());
    const std::string done = wages.Run(player);
    EXPECT_EQ(Member("restocker-staff")->staffRemainingDur, 1) << done;
    EXPECT_EQ(Member("cleaner-staff")->staffRemainingDur, 1) << done;
    EXPECT_EQ(Member("cashier-staff")->staffRemainingDur, 1) << done;
    EXPECT_FLOAT_EQ(Money(), 40000 - 2 * 12000 - cleaner) << done;
}

// The drinks staff's tray, half empty, is filled from a box of each drink on sale bought for it, and what is left in
// a box is put down by it for the fridge.
TEST_F(StaffErrands, TheDrinksStaffsTrayIsFilledFromABox) {
    StartGame({.money = 500000,
               .rank = 3,
               .lessons = {"tutor-skill", "tutor-feature-minuman"},
               .staff = {{.staffID = "drink-staff", .isUnlocked = true, .remainingDur = 5}}});
    // Drinks on sale, bought as the lesson buys them.
    ASSERT_TRUE(BusinessUpgradeManager::Existing()->UnlockFeature(BusinessFeatureIDEnum::Drink));
    Stallkeeper player(*this);
    const auto drinks = StaffManager::Existing()->GetStaff<StaffDrink>(StaffTypeEnum::StaffDrink);
    const auto count = [&] { return drinks->GetInventorySlot("drink-qamua")->CurrentCapacity(); };
    KeepStaffAtWork tray;
    ASSERT_TRUE(drinks->GetInventorySlot("drink-qamua")->IsUnlocked());
    ASSERT_TRUE(tray.Due());
    tray.Run(player);
    EXPECT_EQ(count(), drinks->MaxInventorySlot());
    EXPECT_FALSE(HeldObject());
    EXPECT_FALSE(tray.Due());
    player.driver.Screenshot("drinks-staff-tray-filled");
}

// The same by keys and mouse and by the pad alone: a player finds the app, the member and its buttons either way.
INSTANTIATE_TEST_SUITE_P(, StaffPlay, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
