/*
 * Pins down the rules of hiring, paying, resting, upgrading and saving staff, and what the town
 * shows for them. The first group builds a small crew from the text templates, with round prices
 * that make each sum easy to follow, while the later tests use the staff of the game's own town.
 * Calls go through the manager or straight to a member, and the results are read from money,
 * remaining days, notices and the save. Remaining days carry most of the state: ten is the cap,
 * zero still works, and below zero means a strike.
 */
#include "game/business_day/BusinessManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/BusinessStaffBaseClass.h"
#include "game/staff/StaffDialogueCanvas.h"
#include "game/staff/StaffManager.h"
#include "game/staff/StaffSaveData.h"
#include "game/staff/StaffSpecialAbilityBaseClass.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using StaffRules = GameTest;
using Member = Ref<BusinessStaffBaseClass>;

// A member of the base kind, needing the second rank unless told otherwise.
constexpr const char* kMember = R"(
params: {icon: Skins/Wearers/Cook, needs: [{type: LaundryRank, valueNeeded: 2, descStringId: staff-req-rank}],
         special: [{type: Serve300Customer, valueNeeded: 0}]}
BusinessStaffBaseClass:
  npcIcon: $icon
  unlockPrice: 100000
  staffPayPrice: 10000
  unlockRequirements: $needs
  idlePos: ../Spots/Idle
  offMapPos: ../Spots/Away
  demoPos: ../Spots/Strike
  basicUpgradeLevels: [{statValueMultiplier: 100}, {statValueMultiplier: 125, price: 50000}, {statValueMultiplier: 150, price: 80000}]
  upgradePrice: 70000
  upgradeRequirements: $special
)";

// Two helpers of one kind, the first of them needing the second rank, and a busker whom a quest hires.
constexpr const char* kStaff = R"(
name: Crew
StaffManager:
  staffList:
    - {staffID: first-helper, staffType: StaffCook, staffNPC: ./First}
    - {staffID: second-helper, staffType: StaffCook, staffNPC: ./Second}
    - {staffID: busker, staffType: Pengamen, staffNPC: ./Busker, questIDToUnlock: tutor-tools-2, showInUi: false}
children:
  - name: Spots
    children: [{name: Idle, at: [1, 0, 1]}, {name: Away, at: [0, 0, 40]}, {name: Strike, at: [2, 0, 2]}]
  - {name: First, template: Test/Member}
  - {name: Second, template: Test/Member, needs: []}
  - {name: Busker, template: Test/Member, icon: Skins/Wearers/Mivo, special: []}
)";

class Staffed : public StaffRules {
protected:
    // Despite its name this hires nobody by itself: it starts a game, builds the crew and fills
    // the fields. A member is unlocked here only through a quest listed in claimed.
    void Hire(float money, std::vector<std::string> claimed = {}) {
        StartGame({.money = money, .claimed = std::move(claimed)});
        // The template has to be defined before the build, because the crew's text refers to it by
        // name.
        Define("Test/Member", kMember);
        crew = Build<StaffManager>(kStaff);
        // No saved rows are passed, so the helpers begin locked and at their starting level.
        crew->LoadStaff({});
        first = crew->GetStaff("first-helper");
        second = crew->GetStaff("second-helper");
        busker = crew->GetStaff("busker");
    }

    Ref<StaffManager> crew;
    Member first, second, busker;
};

TEST_F(Staffed, LookUpsKeepToTheFirstEntryOfAKind) {
    Hire(1'000'000);
    std::vector<std::string> heard;
    crew->OnStaffUnlocked.Add(Unowned([&](std::string id) { heard.push_back(id); }));
    EXPECT_FALSE(first->Object()->IsActiveSelf());
    EXPECT_TRUE(crew->IsAllStaffUnlocked() == false && !crew->IsAnyStaffUnlocked());

    crew->UnlockStaff("first-helper", true, false);  // its rank is not reached
    crew->UnlockStaff("second-helper", true, false);
    // Only one price is gone, 1,000,000 − 100,000, so the refused first helper cost nothing.
    EXPECT_FLOAT_EQ(Money(), 900'000);
    EXPECT_EQ(second->staffRemainingDur, 5);
    EXPECT_TRUE(second->Object()->IsActiveSelf());
    EXPECT_EQ(heard, std::vector<std::string>{"second-helper"});

    // The single look-up by kind stops at the first entry of that kind. This is the first helper,
    // who is locked, so the result is null although the second helper is hired. The list form goes
    // through them all and finds her.
    EXPECT_FALSE(crew->GetUnlockedStaff<BusinessStaffBaseClass>(StaffTypeEnum::StaffCook));
    EXPECT_EQ(crew->GetUnlockedStaffList<BusinessStaffBaseClass>(StaffTypeEnum::StaffCook),
              std::vector<Member>{second});
    EXPECT_EQ(crew->GetStaff<BusinessStaffBaseClass>(StaffTypeEnum::StaffCook), first);
    EXPECT_EQ(crew->GetStaffList<BusinessStaffBaseClass>(StaffTypeEnum::StaffCook),
              (std::vector<Member>{first, second}));
    EXPECT_EQ(crew->GetUnlockedStaff<BusinessStaffBaseClass>("second-helper"), second);
    EXPECT_FALSE(crew->GetStaff("nobody"));
    // The same rule holds here: the kind is judged by its first entry, so asking by id or by
    // member is the way to learn about the second helper.
    EXPECT_FALSE(crew->IsStaffUnlocked(StaffTypeEnum::StaffCook));
    EXPECT_TRUE(crew->IsStaffUnlocked("second-helper"));
    EXPECT_TRUE(crew->IsStaffUnlocked(second));
    EXPECT_FALSE(crew->IsStaffUnlocked("nobody"));
    EXPECT_TRUE(crew->IsAnyStaffUnlocked());
    EXPECT_FALSE(crew->IsStaffShowInUI(StaffTypeEnum::Pengamen));
    EXPECT_TRUE(crew->IsStaffShowInUI("first-helper"));

    // Hiring again, or a side quest hiring with too little money.
    crew->UnlockStaff("second-helper", true, false);
    // 50,000 is less than the price of 100,000. The free form of the hire neither checks nor takes
    // money, so the balance stays as it is.
    Game().SetCurrency(MoneyType::Lp, 50'000);
    crew->UnlockStaff("busker", true, true);
    EXPECT_TRUE(crew->IsStaffUnlocked("busker"));
    EXPECT_FLOAT_EQ(Money(), 50'000);
    // The repeated hire raised no second event; each id is heard once.
    EXPECT_EQ(heard, (std::vector<std::string>{"second-helper", "busker"}));
}

TEST_F(Staffed, PaidDaysAreBoughtUpToTenAndUsedOnTheMornings) {
    Hire(1'000'000);
    crew->UnlockStaff("second-helper", true, true);
    // The hire was free, so this is still the full starting sum.
    const float start = Money();
    struct Case {
        float daysLeft;
        int bought;
        float money;
        float daysAfter;
        float moneyAfter;
        const char* notice;
    };
    // A day costs 10,000. In the second row three days are asked for at nine: 9 + 3 = 12 is cut to
    // 10, yet 30,000 is charged. At the cap itself the purchase is refused and costs nothing.
    const Case cases[] = {
        {10, 1, start, 10, start, "popup-staff-duration-maxed"},
        {9, 3, start, 10, start - 30'000, nullptr},  // the whole cost, though the cap cuts the days
        {2, 2, 20'000, 4, 0, nullptr},               // the exact balance is enough
        {2, 2, 19'999, 2, 19'999, "popup-no-money"},
    };
    for (const Case& each : cases) {
        Game().SetCurrency(MoneyType::Lp, each.money);
        // Days and money are set afresh for each row, so no row depends on the one before.
        second->staffRemainingDur = each.daysLeft;
        notices.clear();
        second->PayStaffAddDuration(each.bought, true);
        // The notice is looked for after a short step, not directly after the call.
        StepSeconds(0.1f);
        EXPECT_EQ(second->staffRemainingDur, each.daysAfter) << each.daysLeft;
        EXPECT_FLOAT_EQ(Money(), each.moneyAfter) << each.daysLeft;
        if (each.notice) {
            EXPECT_EQ(notices, std::vector<std::string>{each.notice});
        }
    }

    // One row is the state at the end of a day and what the next start of a shift makes of it.
    struct Morning {
        float daysLeft;
        bool worked;
        bool autoPay;
        float money;
        float daysAfter;
        bool autoPayAfter;
    };
    // The day is taken off first and auto-pay then tries to buy it back. With 10,000 the second
    // row goes 0 − 1 + 1 = 0 and the money is spent. With 9,999 the third goes 3 − 1 = 2, nothing
    // is bought and auto-pay is switched off.
    const Morning mornings[] = {
        {0, true, false, 0, -1, false},    // on strike
        {0, true, true, 10'000, 0, true},  // the day used is paid
        {3, true, true, 9'999, 2, false},  // too little: auto-pay stops
        {-1, true, false, 0, -1, false},   // a strike loses nothing more
        {3, false, false, 0, 3, false},    // rested all day
    };
    for (const Morning& each : mornings) {
        Game().SetCurrency(MoneyType::Lp, each.money);
        second->staffRemainingDur = each.daysLeft;
        second->hasWorkedToday = each.worked;
        second->isAutoPay = each.autoPay;
        // This reads hasWorkedToday to decide whether a day is used and then clears it, so a
        // second start without work in between takes no further day.
        crew->StartShiftAllStaff();
        EXPECT_EQ(second->staffRemainingDur, each.daysAfter) << each.daysLeft << each.autoPay;
        EXPECT_EQ(second->isAutoPay, each.autoPayAfter);
        EXPECT_FALSE(second->hasWorkedToday);
        // Zero is the last day still worked; the strike begins only below it.
        EXPECT_EQ(second->IsDemo(), each.daysAfter < 0);
    }
}

TEST_F(Staffed, RestingKeepsTheDayUnlessItEndsInAnOpenShift) {
    Hire(0);
    crew->UnlockStaff("second-helper", true, true);
    second->ToggleIsResting();
    // The opening of the store marks a day as worked, but not for a member who is resting at that
    // moment.
    second->OnStoreOpenedListener(true);
    EXPECT_FALSE(second->hasWorkedToday);
    second->ToggleIsResting();
    second->ToggleIsResting();
    // Resting is kept in the save as a string in a list. Going back to work removes it, so
    // resting, working and resting again leaves one entry and not two.
    EXPECT_EQ(std::ranges::count(Save().genericSavedStringList, "wardrobe-model-cook-resting"), 1);
    BusinessManager::Instance()->SetShiftState(BusinessShiftStateEnum::InProgress);
    // Coming back while the shift is open uses up the day, just as being there at the opening
    // would. The toggles above came before the shift was in progress and used none.
    second->ToggleIsResting();
    EXPECT_TRUE(second->hasWorkedToday);
    EXPECT_EQ(std::ranges::count(Save().genericSavedStringList, "wardrobe-model-cook-resting"), 0);
}

TEST_F(Staffed, UpgradesAreBoughtInTurnAndTheSpecialOneIsSavedAtOnce) {
    Hire(1'000'000);
    crew->UnlockStaff("second-helper", true, true);
    crew->BasicUpgradeStaff(second);
    crew->BasicUpgradeStaff(second);
    // The table has three entries and the first is the starting level, so two purchases reach the
    // top at level 2.
    EXPECT_TRUE(second->IsMaxUpgraded());
    // 100,000 is the free hire's value only in name: the sum taken is 50,000 + 80,000 for the two
    // levels, here written as 130,000 beside the first helper's price.
    EXPECT_FLOAT_EQ(Money(), 1'000'000 - 100'000 - 130'000);
    notices.clear();
    crew->BasicUpgradeStaff(second);
    StepSeconds(0.1f);
    EXPECT_EQ(notices, std::vector<std::string>{"max-level"});
    // The table holds 150 for level 2, yet the walk gains only a factor of 1.25, so walking speed
    // does not take the table's value as it stands.
    EXPECT_EQ(second->WalkSpeed(), second->walkSpeed * 1.25f);

    // The busker has no requirement, so no special upgrade.
    busker->BuySpecialUpgrade();
    EXPECT_FALSE(busker->isUpgraded);

    // What is written at once is what was bought, and not the money alone.
    crew->SpeicalUpgradeStaff(second);
    EXPECT_TRUE(second->isUpgraded);
    // The row is read from the save directly after the purchase, with no call to save in between.
    const auto saved = FindIf(Save().Part<StaffSaved>().staffDataList,
                              [](const StaffSaveData& row) { return row.staffID == "second-helper"; });
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isUpgraded);
    EXPECT_EQ(saved->basicUpgradeLvl, 2);
    // Money and upgrade must be written together; otherwise a reload could bring back one without
    // the other.
    EXPECT_FLOAT_EQ(Save().money, Money());
}

TEST_F(Staffed, ASavedLevelIsKeptInsideTheTableAndAClaimedQuestHires) {
    Hire(0, {"tutor-tools-2"});
    crew->LoadStaff({{"first-helper", true, 3, false, 7, true},
                     {"second-helper", false, 2, true, -4, false},
                     {"gone", true, 1, false, 0, false}});
    // Levels run from 0 to 2 here, so a saved 7 becomes 2 and a saved −4 becomes 0. An index
    // outside the table would otherwise reach the look-up of prices and multipliers.
    EXPECT_EQ(first->currBasicUpgradeLvl, 2);
    EXPECT_EQ(second->currBasicUpgradeLvl, 0);
    EXPECT_TRUE(first->isAutoPay);
    // A saved hire is taken as it is: the rank that kept this helper from being hired in the first
    // test is not asked for again.
    EXPECT_TRUE(first->Object()->IsActiveSelf());
    EXPECT_FALSE(second->Object()->IsActiveSelf());
    EXPECT_TRUE(crew->IsStaffUnlocked("busker"));  // its quest was claimed when the game started
    // The quest's hire brings the same five days as a bought one, even with no money.
    EXPECT_EQ(busker->staffRemainingDur, 5);
    const std::vector<StaffSaveData> rows = crew->SaveStaff();
    // Rows are written for the members of the crew, in the order of its list, so the saved row
    // "gone", which matches nobody, is dropped.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].remainingDur, 3);
    EXPECT_EQ(rows[0].basicUpgradeLvl, 2);
    // The special upgrade survives loading and saving even for a member who is not hired.
    EXPECT_TRUE(rows[1].isUpgraded);
}

// The town's notice by the kitchen door comes with the first hire, and the tip tin with the musician.
TEST_F(StaffRules, ObjectsOfTheStaffShowOnceTheirMemberIsHired) {
    StartGame({.rank = 4});
    Step(3);
    const Ref<SceneObject> board = Find("Staff Notice")->FindChild("Board");
    const Ref<SceneObject> tin = Find("Tip Tin")->FindChild("Tin");
    EXPECT_FALSE(board->IsActiveSelf());
    StaffManager::Existing()->UnlockStaff("cook-staff", true, true);
    // The board appears within the call itself; no frame has to pass.
    EXPECT_TRUE(board->IsActiveSelf());
    EXPECT_FALSE(tin->IsActiveSelf());
    StaffManager::Existing()->UnlockStaff("pengamen", true, true);
    EXPECT_TRUE(tin->IsActiveSelf());
    SaveAndRestart();
    Step(3);
    // The tin is looked up again because the references taken above belong to the game before the
    // restart.
    EXPECT_TRUE(Find("Tip Tin")->FindChild("Tin")->IsActiveSelf());
}

// Bought during the day, the cashier's dance is offered from the next morning, and asking for it changes nothing.
TEST_F(StaffRules, TheCashiersDanceShowsOnlyBeforeOpening) {
    StartGame({.money = 2'000'000, .rank = 2});
    StaffManager::Existing()->UnlockStaff("cashier-staff", true, true);
    const Ref<SceneObject> dance = Find("Hired Staff/Cashier/Dance");
    EXPECT_FALSE(dance->IsActiveSelf());
    BusinessManager::Instance()->SetShiftState(BusinessShiftStateEnum::InProgress);
    const auto cashier = StaffManager::Existing()->GetStaff("cashier-staff");
    // The upgrade is set by hand and then announced to the ability, which leaves out price and
    // requirements.
    cashier->isUpgraded = true;
    cashier->specialAbilityClass->UnlockSpecialUpgrade();
    EXPECT_FALSE(dance->IsActiveSelf());
    // The dance needs both the upgrade and a shift that has not started, so going back to
    // NotStarted is what reveals it.
    BusinessManager::Instance()->SetShiftState(BusinessShiftStateEnum::NotStarted);
    EXPECT_TRUE(dance->IsActiveSelf());
    cashier->Get<TestStaffSpecialAbility>()->InteractJoget();
    EXPECT_EQ(cashier->Get<TestStaffSpecialAbility>()->State(),
              TestStaffSpecialAbility::TesStaffSpecialAbilityEnum::NonSpecialAbility);
}

// A bubble's request made while its own animation runs is dropped, not queued; one without animation acts at once.
TEST_F(StaffRules, ABubbleDropsWhatIsAskedWhileItsAnimationRuns) {
    StartGame({.rank = 3});
    StaffManager::Existing()->UnlockStaff("cook-staff", true, true);
    const auto bubble = Find("Hired Staff/Cook/Bubble")->Get<StaffDialogueCanvas>();
    EXPECT_FALSE(bubble->IsShown()) << "hidden from the start";
    bubble->SetDialogueText("staff-cook-out-of-gas");
    bubble->ShowCanvas(true);
    // The hide must arrive while the opening runs, so the test first waits for the animation to
    // begin.
    ASSERT_TRUE(WaitUntil([&] { return bubble->IsAnimating(); }, 1));
    bubble->HideCanvas(true);
    ASSERT_TRUE(WaitUntil([&] { return !bubble->IsAnimating(); }, 3));
    EXPECT_TRUE(bubble->IsShown()) << "the hide asked for while it opened was dropped";

    bubble->HideCanvas(true);
    ASSERT_TRUE(WaitUntil([&] { return bubble->IsAnimating(); }, 1));
    // Showing without animation does not stop the close already running, which hides the bubble
    // again when it ends.
    bubble->ShowCanvas(false);
    EXPECT_TRUE(bubble->IsShown()) << "at once";
    ASSERT_TRUE(WaitUntil([&] { return !bubble->IsAnimating(); }, 3));
    EXPECT_FALSE(bubble->IsShown()) << "the close that was running has the last word";
    bubble->ShowCanvas(true);
    ASSERT_TRUE(WaitUntil([&] { return !bubble->IsAnimating() && bubble->IsShown(); }, 3));
    // The text was set once at the start and outlives each hide and show.
    EXPECT_EQ(bubble->TextID(), "staff-cook-out-of-gas");
}

}  // namespace
}  // namespace pundo
