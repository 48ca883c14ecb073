/*
 * Decides which tutorial step a player's action completes, and what the tutorials hold back or
 * point at meanwhile. A reported deed is matched against a table of gates, and each open one runs
 * its hook on a story script of the scene. Locks and lesson windows are tables too, but they are
 * only asked about and run nothing. No state is kept here: the answers come from which steps are
 * claimed, read through Quests, and from the day, the rank and the staff. The step table must
 * follow the enum's order, because ids are found by index.
 */
#include "game/quests/Tutorials.h"

#include <optional>
#include <vector>

#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/FeatureTutorials.h"
#include "game/quests/tutorial/QuestTutorialSceneInstance.h"
#include "game/quests/tutorial/SideProductTutorials.h"
#include "game/staff/StaffManager.h"

namespace pundo {

namespace {

using FirstDay = QuestTutorialSceneInstance;
using Broth = QuestTutorialKalduSceneInstance;
using Chair = QuestTutorialBeliKursiSceneInstance;
using Skill = QuestTutorialSkillSceneInstance;
using Achievement = QuestTutorialAchievementSceneInstance;
using Tools = QuestTutorialToolsSceneInstance;
using Bills = QuestTutorialBillsSceneInstance;
using Blueprint = QuestTutorialBlueprintSceneInstance;
using Upgrade = QuestTutorialRestoUpgradeSceneInstance;
using Table = QuestTutorialBeliMejaSceneInstance;
using Staff = QuestTutorialStaffSceneInstance;
using Daily = QuestTutorialDailyChallengeSceneInstance;
using Drinks = QuestTutorialFeatureMinuman;
using Crackers = QuestTutorialFeatureKerupuk;
using Birds = QuestTutorialFeatureBirdFeeding;

// Each step's id, as the quest data and the saved games spell it, in the order of TutorialStep.
struct StepRow {
    TutorialStep step;
    // Claims are looked up by this text, so with a changed spelling a step that a saved game holds
    // as claimed would read as unclaimed.
    std::string_view id;
};

using enum TutorialStep;

// clang-format off
constexpr StepRow kSteps[] = {
    {FirstDay1, "Story0-1"}, {FirstDay2, "Story0-2"}, {FirstDay3, "Story0-3"}, {FirstDay4, "Story0-4"},
    {FirstDay5, "Story0-5"}, {FirstDay6, "Story0-6"}, {FirstDay7, "Story0-7"}, {FirstDay8, "Story0-8"},
    {FirstDay9, "Story0-9"}, {FirstDay10, "Story0-10"}, {FirstDay11, "Story0-11"}, {FirstDay12, "Story0-12"},
    {FirstDay13, "Story0-13"}, {FirstDay14, "Story0-14"}, {FirstDay15, "Story0-15"}, {FirstDay16, "Story0-16"},
    {FirstDay17, "Story0-17"}, {FirstDay18, "Story0-18"}, {FirstDay19, "Story0-19"}, {FirstDay20, "Story0-20"},
    {FirstDay21, "Story0-21"}, {FirstDay22, "Story0-22"},
    {Broth1, "tutorial-kaldu-1"}, {Broth2, "tutorial-kaldu-2"}, {Broth3, "tutorial-kaldu-3"},
    {Broth4, "tutorial-kaldu-4"}, {Broth5, "tutorial-kaldu-5"},
    {Chair1, "tutor-beli-kursi-1"}, {Chair2, "tutor-beli-kursi-2"}, {Chair3, "tutor-beli-kursi-3"},
    {Skill1, "tutor-skill-1"}, {Skill2, "tutor-skill-2"},
    {Achievement1, "tutor-ach-1"}, {Achievement2, "tutor-ach-2"},
    {Tools1, "tutor-tools-1"}, {Tools2, "tutor-tools-2"},
    {Bills1, "tutorial-bills-1"}, {Bills2, "tutorial-bills-2"}, {Bills3, "tutorial-bills-3"},
    {Blueprint1, "tutorial-blueprint-1"}, {Blueprint2, "tutorial-blueprint-2"}, {Blueprint3, "tutorial-blueprint-3"},
    {Upgrade1, "tutorial-upgrade-1"}, {Upgrade2, "tutorial-upgrade-2"},
    {Table1, "tutorial-beli-meja-1"}, {Table2, "tutorial-beli-meja-2"}, {Table3, "tutorial-beli-meja-3"},
    {Table4, "tutorial-beli-meja-4"},
    {Staff1, "tutorial-staff-1"}, {Staff2, "tutorial-staff-2"},
    {DailyChallenge1, "tutorial-daily-challenge-1"}, {DailyChallenge2, "tutorial-daily-challenge-2"},
    {Drinks1, "tutor-feature-minuman-1"}, {Drinks2, "tutor-feature-minuman-2"}, {Drinks3, "tutor-feature-minuman-3"},
    {Drinks4, "tutor-feature-minuman-4"}, {Drinks5, "tutor-feature-minuman-5"}, {Drinks6, "tutor-feature-minuman-6"},
    {Drinks7, "tutor-feature-minuman-7"}, {Drinks8, "tutor-feature-minuman-8"},
    {Crackers1, "tutor-feature-kerupuk-1"}, {Crackers2, "tutor-feature-kerupuk-2"},
    {Crackers3, "tutor-feature-kerupuk-3"}, {Crackers4, "tutor-feature-kerupuk-4"},
    {Crackers5, "tutor-feature-kerupuk-5"}, {Crackers6, "tutor-feature-kerupuk-6"},
    {Birds1, "tutor-feature-bird-feeding-1"}, {Birds2, "tutor-feature-bird-feeding-2"},
    {Birds3, "tutor-feature-bird-feeding-3"}, {Birds4, "tutor-feature-bird-feeding-4"},
    {Birds5, "tutor-feature-bird-feeding-5"}, {Birds6, "tutor-feature-bird-feeding-6"},
    {Gacha1, "tutorial-gacha-1"}, {Gacha2, "tutorial-gacha-2"},
};
// clang-format on

consteval bool EveryStepHasItsRow() {
    // Row i must hold the step whose value is i. Broth1 has value 22, after the 22 steps of the
    // first day, so it must stand in row 22, counting from 0.
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        if (static_cast<std::size_t>(kSteps[i].step) != i) return false;
    }
    // Rows missing at the end would pass the loop, so the last row is checked by name. A new last
    // step has to take Gacha2's place here.
    return kSteps[std::size(kSteps) - 1].step == Gacha2;
}
static_assert(EveryStepHasItsRow(), "a step without its row, or a row out of order");

// One hook of a story script, and when a deed runs it.
struct Gate {
    // For SeatPlaced this is true when FirstDay3 is claimed, FirstDay4 is not and the first-day
    // tutorial runs. A gate without an earlier step skips the first test. A claimed step shuts its
    // gate, so repeating the deed does nothing more.
    bool IsOpen() const {
        return (!after || Tutorials::Claimed(*after)) && !Tutorials::Claimed(step) && (!condition || condition());
    }

    // Rows may share a deed: MorningCame serves both the bills and the blueprint lesson, and both
    // may open on the same morning.
    Deed deed;
    std::optional<TutorialStep> after;  // must be claimed
    TutorialStep step;                  // must not be
    bool (*run)();                      // false in a scene without the script
    bool (*condition)() = nullptr;
};

// Has no body because it is named only inside decltype, where the compiler deduces the class from
// the member pointer. It fits only hooks that return void and take no arguments. For a hook
// inherited from a base it yields the base, which is then what FindStory looks for.
template <class Story>
Story OwnerOf(void (Story::*)());

// Turns a member function into a plain function without arguments, which is what Gate::run can
// point to. The result says that the script was found, not that the hook completed its step.
template <auto hook>
bool Hook() {
    const auto story = FindStory<decltype(OwnerOf(hook))>();
    if (story) (story.Get()->*hook)();
    return static_cast<bool>(story);
}

// A lower bound, not an exact day: with FromDay<3>, a player who claims Tools2 only on day 5 still
// gets the bills lesson on a later morning.
template <int day>
bool FromDay() {
    return Ledger::Day() >= day;
}

template <int rank>
bool FromRank() {
    return Ledger::Rank() >= rank;
}

using enum Deed;
// The function itself, not its result, so the tutorial's state is asked afresh each time.
// ShiftEndedByClock and NextDayStarted have no earlier step, so outside the first-day tutorial
// this is what keeps them shut while their steps are unclaimed.
constexpr auto kOnFirstDay = Quests::InTutorial;

// clang-format off
constexpr Gate kGates[] = {
    {SeatPickedUp,          FirstDay2,  FirstDay3,  Hook<&FirstDay::PickupChairQ3>,           kOnFirstDay},
    {SeatPlaced,            FirstDay3,  FirstDay4,  Hook<&FirstDay::PlaceChairQ4>,            kOnFirstDay},
    {GasPickedUp,           FirstDay4,  FirstDay5,  Hook<&FirstDay::PickupGasQ5>,             kOnFirstDay},
    {GasRefilled,           FirstDay5,  FirstDay6,  Hook<&FirstDay::RefillGasQ6>,             kOnFirstDay},
    {FirstDayPcUsed,        FirstDay6,  FirstDay7,  Hook<&FirstDay::InteractPcQ7>,            kOnFirstDay},
    {StockOrdered,          FirstDay6,  FirstDay7,  Hook<&FirstDay::BuyItemQ7>,               kOnFirstDay},
    {IngredientRestocked,   FirstDay8,  FirstDay9,  Hook<&FirstDay::RestockQ9>,               kOnFirstDay},
    {MenuBoardUsed,         FirstDay9,  FirstDay10, Hook<&FirstDay::InteractPundoMenuQ10>,    kOnFirstDay},
    {PriceSet,              FirstDay10, FirstDay11, Hook<&FirstDay::SetPriceQ11>,             kOnFirstDay},
    {BusinessOpened,        FirstDay11, FirstDay12, Hook<&FirstDay::OpenStoreQ12>,            kOnFirstDay},
    {CustomerWaitsForOrder, FirstDay12, FirstDay13, Hook<&FirstDay::CustomerOrderQ13>,        kOnFirstDay},
    {BowlAssembled,         FirstDay13, FirstDay14, Hook<&FirstDay::BikinPundoQ14>,           kOnFirstDay},
    {CustomerEats,          FirstDay14, FirstDay15, Hook<&FirstDay::KasiPundoQ15>,            kOnFirstDay},
    {CustomerWaitsToPay,    FirstDay15, FirstDay16, Hook<&FirstDay::CustomerPayQ16>,          kOnFirstDay},
    {CashierEntered,        FirstDay16, FirstDay17, Hook<&FirstDay::InteractEnterCashierQ17>, kOnFirstDay},
    {PaymentProcessed,      FirstDay17, FirstDay18, Hook<&FirstDay::TakeMoneyQ18>,            kOnFirstDay},
    {PaymentCompleted,      FirstDay18, FirstDay19, Hook<&FirstDay::CompletePaymentQ19>,      kOnFirstDay},
    {ShiftEndedByClock,     {},         FirstDay21, Hook<&FirstDay::ReachEndofDayQ21>,        kOnFirstDay},
    {NextDayStarted,        {},         FirstDay22, Hook<&FirstDay::InteractReportTableQ22>,  kOnFirstDay},

    {BrothTableLeft, Broth2, Broth3, Hook<&Broth::DoneBikinKalduProgressQ3>},
    {BrothTaken,     Broth3, Broth4, Hook<&Broth::AmbilKalduProgressQ4>},
    {BrothPoured,    Broth4, Broth5, Hook<&Broth::TaroKalduProgressQ5>},

    {FurnitureOrdered,   Chair1, Chair2,       Hook<&Chair::PurchaseFinishQ2>},
    {SkillUpgraded,      {},     Skill2,       Hook<&Skill::FinishQuestQ2>},
    {MilestoneBoardUsed, Skill2, Achievement1, Hook<&Achievement::OpenMilestoneBoardProgressAchievementQ1>},
    {AchievementClaimed, {},     Achievement2, Hook<&Achievement::FinishQuestQ2>},
    {ToolUpgraded,       Tools1, Tools2,       Hook<&Tools::UpgradeToolsProgressQ2>},

    {MorningCame,    Tools2, Bills1, Hook<&Bills::Day3Q1>,               FromDay<3>},
    {BillsAppOpened, Bills1, Bills2, Hook<&Bills::OpenPcProgressQ2>},
    {BillPaid,       Bills2, Bills3, Hook<&Bills::PayBillFinishQuestQ3>},

    {MorningCame,     Broth5,     Blueprint1, Hook<&Blueprint::Day4Q1>,         FromDay<4>},
    {BlueprintBought, Blueprint2, Blueprint3, Hook<&Blueprint::FinishQuestQ3>},
    {FeatureUpgraded, Upgrade1,   Upgrade2,   Hook<&Upgrade::FinishQuestQ2>},
    {TableOrdered,    Table1,     Table2,     Hook<&Table::BeliMejaProgressQ2>},
    {TablePlaced,     Table3,     Table4,     Hook<&Table::PlaceMejaQ4>},

    {StaffAppOpened,        {},              Staff1,          Hook<&Staff::OpenStaffAppProgressQ1>,       IsAnyStaffHired},
    {StaffPaid,             Staff1,          Staff2,          Hook<&Staff::PayStaffProgressQ2>},
    {ChallengeAppOpened,    {},              DailyChallenge1, Hook<&Daily::OpenTaskProgressQ1>,           FromDay<10>},
    {DailyChallengesOpened, DailyChallenge1, DailyChallenge2, Hook<&Daily::OpenDailyChallengeProgressQ2>},

    {DrinksFeatureBought, Drinks1, Drinks2, Hook<&Drinks::UnlockFeatureProgressMinumanQ2>},
    {FridgePlaced,        Drinks4, Drinks5, Hook<&Drinks::PlaceFridgeProgressMinumanQ5>},
    {ShelfFilled,         Drinks5, Drinks6, Hook<&Drinks::RefilFridgeProgressMinumanQ6>},
    {CustomerDecided,     Drinks6, Drinks7, Hook<&Drinks::WaitCustomerOrderPrgoressMinumanQ7>},
    {DrinkServed,         Drinks7, Drinks8, Hook<&Drinks::ServeCustomerProgressMinumanQ8>},

    {CrackersFeatureBought, Crackers1, Crackers2, Hook<&Crackers::UnlockFeatureProgressKerupukQ2>},
    {CrackerCanPlaced,      Crackers4, Crackers5, Hook<&Crackers::PlaceKalengProgressKerupukQ5>},
    {CrackerCanRestocked,   Crackers5, Crackers6, Hook<&Crackers::RefilKalengProgressKerupukQ6>},

    {BirdPoleShown,     Crackers6, Birds1, Hook<&Birds::TriggerEnterBirdFeedingQ1>,         FromRank<5>},
    {BirdBought,        Birds1,    Birds2, Hook<&Birds::PurchaseItemProgressBirdFeedingQ2>, FromRank<5>},
    {HobbyGoodsOrdered, Birds3,    Birds4, Hook<&Birds::PurchaseItemProgressBirdFeedingQ4>, FromRank<5>},
    {BirdFlown,         Birds5,    Birds6, Hook<&Birds::TriggerEnterBirdFeedingQ6>,         FromRank<5>},
};
// clang-format on

// Held back during the first day until its step is claimed.
struct Lock {
    TutorialLock lock;
    // Several locks may wait for one step: claiming FirstDay20 frees Phone, Inventory and
    // ToolsWheel together, among others.
    TutorialStep until;
};

using enum TutorialLock;

// clang-format off
constexpr Lock kLocks[] = {
    {Pickup,             FirstDay2},
    {Pc,                 FirstDay6},
    {FreeShopping,       FirstDay7},
    {Assembling,         FirstDay13},
    {PaymentDraw,        FirstDay15},
    {CashierTable,       FirstDay16},
    {LeavingCashier,     FirstDay18},
    {CardPayment,        FirstDay20},
    {Inventory,          FirstDay20},
    {ToolsWheel,         FirstDay20},
    {Phone,              FirstDay20},
    {CustomerSpawning,   FirstDay20},
    {CustomerImpatience, FirstDay20},
    {DailyReport,        FirstDay21},
};
// clang-format on

// A lesson's window: from one step (none: from the start) until the next.
struct Window {
    // Windows may overlap: a claimed Blueprint3 opens both UpgradesOnPc and DrinksOnPc, and each
    // closes at its own step.
    Lesson lesson;
    std::optional<TutorialStep> after;
    TutorialStep until;
};

using enum Lesson;

// clang-format off
constexpr Window kLessons[] = {
    {ChairsOnPc,     FirstDay22,   Chair1},
    {SkillsOnPc,     Chair3,       Skill1},
    {SkillUpgrade,   Skill1,       Skill2},
    {Achievements,   Achievement1, Achievement2},
    {ToolsOnPc,      Achievement2, Tools1},
    {BlueprintsOnPc, Blueprint1,   Blueprint2},
    {UpgradesOnPc,   Blueprint3,   Upgrade1},
    {TablesOnPc,     Upgrade2,     Table1},
    {StaffPaying,    {},           Staff2},
    {DrinksOnPc,     Blueprint3,   Drinks1},
    {DrinksStock,    Drinks2,      Drinks3},
    {CrackersOnPc,   Drinks8,      Crackers1},
    {CrackersStock,  Crackers2,    Crackers3},
    {BirdFood,       Birds2,       Birds3},
    {GachaLootbox,   Gacha1,       Gacha2},
};
// clang-format on

std::vector<const Gate*> OpenGates(Deed deed) {
    // Every gate is judged before a hook runs. A hook may claim a step, and if gates were judged
    // between hooks, that claim could open or shut another gate for the same deed. The pointers
    // lead into kGates, which lasts as long as the program.
    std::vector<const Gate*> open;
    for (const Gate& gate : kGates) {
        if (gate.deed == deed && gate.IsOpen()) open.push_back(&gate);
    }
    return open;
}

}  // namespace

// True if at least one open gate found its script. A deed that no gate waits for runs nothing and
// gives false, so callers need not ask first.
bool Tutorials::Report(Deed deed) {
    bool counted = false;
    // The hook runs even when counted is already true; a short-circuiting "or" would skip the
    // remaining ones.
    for (const Gate* gate : OpenGates(deed)) counted |= gate->run();
    return counted;
}

// Runs no hook and does not look for the story script, so it tells only that the claims and
// conditions are met.
bool Tutorials::Await(Deed deed) {
    return !OpenGates(deed).empty();
}

// The step's value is the index: Broth3 has value 24 and gives tutorial-kaldu-3. There is no
// bounds check; the static_assert on the table is what keeps rows and steps together.
std::string_view Tutorials::Id(TutorialStep step) {
    return kSteps[static_cast<std::size_t>(step)].id;
}

// False without a quest manager. A gate or window that needs an earlier step is then shut, while
// one without is judged as if nothing were claimed.
bool Tutorials::Claimed(TutorialStep step) {
    return Quests::Claimed(Id(step));
}

// Phone is held while the first-day tutorial runs and Story0-20 is unclaimed; when the tutorial
// ends, the lock goes too, claimed or not. The test for an empty id keeps a lock that has no row
// from being looked up as if it were a step.
bool Tutorials::Locked(TutorialLock lock) {
    const std::string_view step = FreedBy(lock);
    return !step.empty() && Quests::InTutorialBefore(step);
}

// The first matching row decides, so a second row for the same lock would have no effect.
std::string_view Tutorials::FreedBy(TutorialLock lock) {
    for (const Lock& row : kLocks) {
        if (row.lock == lock) return Id(row.until);
    }
    return {};
}

// Unlike Locked, this does not ask whether the first-day tutorial runs. SkillsOnPc is due once
// Chair3 is claimed and until Skill1 is. StaffPaying has no first step, so it is due from the
// start until Staff2 is claimed.
bool Tutorials::Due(Lesson lesson) {
    for (const Window& row : kLessons) {
        if (row.lesson == lesson) return (!row.after || Claimed(*row.after)) && !Claimed(row.until);
    }
    return false;
}

}  // namespace pundo
