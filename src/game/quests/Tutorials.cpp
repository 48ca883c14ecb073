#include "game/quests/Tutorials.h"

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

// One hook of a story script, and when a deed runs it.
struct Gate {
    bool IsOpen() const {
        return (after.empty() || Quests::Claimed(after)) && !Quests::Claimed(step) && (!condition || condition());
    }

    Deed deed;
    std::string_view after;  // must be claimed
    std::string_view step;   // must not be
    bool (*run)();           // false in a scene without the script
    bool (*condition)() = nullptr;
};

template <class Story>
Story OwnerOf(void (Story::*)());

template <auto hook>
bool Hook() {
    const auto story = FindStory<decltype(OwnerOf(hook))>();
    if (story) (story.Get()->*hook)();
    return static_cast<bool>(story);
}

template <int day>
bool FromDay() {
    return Ledger::Day() >= day;
}

template <int rank>
bool FromRank() {
    return Ledger::Rank() >= rank;
}

using enum Deed;
constexpr auto kOnFirstDay = Quests::InTutorial;

// clang-format off
constexpr Gate kGates[] = {
    {SeatPickedUp,          "Story0-2",  "Story0-3",  Hook<&FirstDay::PickupChairQ3>,           kOnFirstDay},
    {SeatPlaced,            "Story0-3",  "Story0-4",  Hook<&FirstDay::PlaceChairQ4>,            kOnFirstDay},
    {GasPickedUp,           "Story0-4",  "Story0-5",  Hook<&FirstDay::PickupGasQ5>,             kOnFirstDay},
    {GasRefilled,           "Story0-5",  "Story0-6",  Hook<&FirstDay::RefillGasQ6>,             kOnFirstDay},
    {FirstDayPcUsed,        "Story0-6",  "Story0-7",  Hook<&FirstDay::InteractPcQ7>,            kOnFirstDay},
    {StockOrdered,          "Story0-6",  "Story0-7",  Hook<&FirstDay::BuyItemQ7>,               kOnFirstDay},
    {IngredientRestocked,   "Story0-8",  "Story0-9",  Hook<&FirstDay::RestockQ9>,               kOnFirstDay},
    {MenuBoardUsed,         "Story0-9",  "Story0-10", Hook<&FirstDay::InteractPundoMenuQ10>,    kOnFirstDay},
    {PriceSet,              "Story0-10", "Story0-11", Hook<&FirstDay::SetPriceQ11>,             kOnFirstDay},
    {BusinessOpened,        "Story0-11", "Story0-12", Hook<&FirstDay::OpenStoreQ12>,            kOnFirstDay},
    {CustomerWaitsForOrder, "Story0-12", "Story0-13", Hook<&FirstDay::CustomerOrderQ13>,        kOnFirstDay},
    {BowlAssembled,         "Story0-13", "Story0-14", Hook<&FirstDay::BikinPundoQ14>,           kOnFirstDay},
    {CustomerEats,          "Story0-14", "Story0-15", Hook<&FirstDay::KasiPundoQ15>,            kOnFirstDay},
    {CustomerWaitsToPay,    "Story0-15", "Story0-16", Hook<&FirstDay::CustomerPayQ16>,          kOnFirstDay},
    {CashierEntered,        "Story0-16", "Story0-17", Hook<&FirstDay::InteractEnterCashierQ17>, kOnFirstDay},
    {PaymentProcessed,      "Story0-17", "Story0-18", Hook<&FirstDay::TakeMoneyQ18>,            kOnFirstDay},
    {PaymentCompleted,      "Story0-18", "Story0-19", Hook<&FirstDay::CompletePaymentQ19>,      kOnFirstDay},
    {ShiftEndedByClock,     "",          "Story0-21", Hook<&FirstDay::ReachEndofDayQ21>,        kOnFirstDay},
    {NextDayStarted,        "",          "Story0-22", Hook<&FirstDay::InteractReportTableQ22>,  kOnFirstDay},

    {BrothTableLeft, "tutorial-kaldu-2", "tutorial-kaldu-3", Hook<&Broth::DoneBikinKalduProgressQ3>},
    {BrothTaken,     "tutorial-kaldu-3", "tutorial-kaldu-4", Hook<&Broth::AmbilKalduProgressQ4>},
    {BrothPoured,    "tutorial-kaldu-4", "tutorial-kaldu-5", Hook<&Broth::TaroKalduProgressQ5>},

    {FurnitureOrdered,   "tutor-beli-kursi-1", "tutor-beli-kursi-2", Hook<&Chair::PurchaseFinishQ2>},
    {SkillUpgraded,      "",                   "tutor-skill-2",      Hook<&Skill::FinishQuestQ2>},
    {MilestoneBoardUsed, "tutor-skill-2",      "tutor-ach-1",        Hook<&Achievement::OpenMilestoneBoardProgressAchievementQ1>},
    {AchievementClaimed, "",                   "tutor-ach-2",        Hook<&Achievement::FinishQuestQ2>},
    {ToolUpgraded,       "tutor-tools-1",      "tutor-tools-2",      Hook<&Tools::UpgradeToolsProgressQ2>},

    {MorningCame,    "tutor-tools-2",    "tutorial-bills-1", Hook<&Bills::Day3Q1>, FromDay<3>},
    {BillsAppOpened, "tutorial-bills-1", "tutorial-bills-2", Hook<&Bills::OpenPcProgressQ2>},
    {BillPaid,       "tutorial-bills-2", "tutorial-bills-3", Hook<&Bills::PayBillFinishQuestQ3>},

    {MorningCame,      "tutorial-kaldu-5",     "tutorial-blueprint-1", Hook<&Blueprint::Day4Q1>, FromDay<4>},
    {BlueprintBought,  "tutorial-blueprint-2", "tutorial-blueprint-3", Hook<&Blueprint::FinishQuestQ3>},
    {FeatureUpgraded,  "tutorial-upgrade-1",   "tutorial-upgrade-2",   Hook<&Upgrade::FinishQuestQ2>},
    {TableOrdered,     "tutorial-beli-meja-1", "tutorial-beli-meja-2", Hook<&Table::BeliMejaProgressQ2>},
    {TablePlaced,      "tutorial-beli-meja-3", "tutorial-beli-meja-4", Hook<&Table::PlaceMejaQ4>},

    {StaffAppOpened,        "",                           "tutorial-staff-1",           Hook<&Staff::OpenStaffAppProgressQ1>, IsAnyStaffHired},
    {StaffPaid,             "tutorial-staff-1",           "tutorial-staff-2",           Hook<&Staff::PayStaffProgressQ2>},
    {ChallengeAppOpened,    "",                           "tutorial-daily-challenge-1", Hook<&Daily::OpenTaskProgressQ1>, FromDay<10>},
    {DailyChallengesOpened, "tutorial-daily-challenge-1", "tutorial-daily-challenge-2", Hook<&Daily::OpenDailyChallengeProgressQ2>},

    {DrinksFeatureBought, "tutor-feature-minuman-1", "tutor-feature-minuman-2", Hook<&Drinks::UnlockFeatureProgressMinumanQ2>},
    {FridgePlaced,        "tutor-feature-minuman-4", "tutor-feature-minuman-5", Hook<&Drinks::PlaceFridgeProgressMinumanQ5>},
    {ShelfFilled,         "tutor-feature-minuman-5", "tutor-feature-minuman-6", Hook<&Drinks::RefilFridgeProgressMinumanQ6>},
    {CustomerDecided,     "tutor-feature-minuman-6", "tutor-feature-minuman-7", Hook<&Drinks::WaitCustomerOrderPrgoressMinumanQ7>},
    {DrinkServed,         "tutor-feature-minuman-7", "tutor-feature-minuman-8", Hook<&Drinks::ServeCustomerProgressMinumanQ8>},

    {CrackersFeatureBought, "tutor-feature-kerupuk-1", "tutor-feature-kerupuk-2", Hook<&Crackers::UnlockFeatureProgressKerupukQ2>},
    {CrackerCanPlaced,      "tutor-feature-kerupuk-4", "tutor-feature-kerupuk-5", Hook<&Crackers::PlaceKalengProgressKerupukQ5>},
    {CrackerCanRestocked,   "tutor-feature-kerupuk-5", "tutor-feature-kerupuk-6", Hook<&Crackers::RefilKalengProgressKerupukQ6>},

    {BirdPoleShown,     "tutor-feature-kerupuk-6",      "tutor-feature-bird-feeding-1", Hook<&Birds::TriggerEnterBirdFeedingQ1>,         FromRank<5>},
    {BirdBought,        "tutor-feature-bird-feeding-1", "tutor-feature-bird-feeding-2", Hook<&Birds::PurchaseItemProgressBirdFeedingQ2>, FromRank<5>},
    {HobbyGoodsOrdered, "tutor-feature-bird-feeding-3", "tutor-feature-bird-feeding-4", Hook<&Birds::PurchaseItemProgressBirdFeedingQ4>, FromRank<5>},
    {BirdFlown,         "tutor-feature-bird-feeding-5", "tutor-feature-bird-feeding-6", Hook<&Birds::TriggerEnterBirdFeedingQ6>,         FromRank<5>},
};
// clang-format on

// Held back during the first day until its step is claimed.
struct Lock {
    TutorialLock lock;
    std::string_view until;
};

using enum TutorialLock;

// clang-format off
constexpr Lock kLocks[] = {
    {Pickup,             "Story0-2"},
    {Pc,                 "Story0-6"},
    {FreeShopping,       "Story0-7"},
    {Assembling,         "Story0-13"},
    {PaymentDraw,        "Story0-15"},
    {CashierTable,       "Story0-16"},
    {LeavingCashier,     "Story0-18"},
    {CardPayment,        "Story0-20"},
    {Inventory,          "Story0-20"},
    {ToolsWheel,         "Story0-20"},
    {Phone,              "Story0-20"},
    {CustomerSpawning,   "Story0-20"},
    {CustomerImpatience, "Story0-20"},
    {DailyReport,        "Story0-21"},
};
// clang-format on

// A lesson's window: from one step (none: from the start) until the next.
struct Window {
    Lesson lesson;
    std::string_view after;
    std::string_view until;
};

using enum Lesson;

// clang-format off
constexpr Window kLessons[] = {
    {ChairsOnPc,     "Story0-22",                    "tutor-beli-kursi-1"},
    {SkillsOnPc,     "tutor-beli-kursi-3",           "tutor-skill-1"},
    {SkillUpgrade,   "tutor-skill-1",                "tutor-skill-2"},
    {Achievements,   "tutor-ach-1",                  "tutor-ach-2"},
    {ToolsOnPc,      "tutor-ach-2",                  "tutor-tools-1"},
    {BlueprintsOnPc, "tutorial-blueprint-1",         "tutorial-blueprint-2"},
    {UpgradesOnPc,   "tutorial-blueprint-3",         "tutorial-upgrade-1"},
    {TablesOnPc,     "tutorial-upgrade-2",           "tutorial-beli-meja-1"},
    {StaffPaying,    "",                             "tutorial-staff-2"},
    {DrinksOnPc,     "tutorial-blueprint-3",         "tutor-feature-minuman-1"},
    {DrinksStock,    "tutor-feature-minuman-2",      "tutor-feature-minuman-3"},
    {CrackersOnPc,   "tutor-feature-minuman-8",      "tutor-feature-kerupuk-1"},
    {CrackersStock,  "tutor-feature-kerupuk-2",      "tutor-feature-kerupuk-3"},
    {BirdFood,       "tutor-feature-bird-feeding-2", "tutor-feature-bird-feeding-3"},
    {GachaLootbox,   "tutorial-gacha-1",             "tutorial-gacha-2"},
};
// clang-format on

std::vector<const Gate*> OpenGates(Deed deed) {
    std::vector<const Gate*> open;
    for (const Gate& gate : kGates) {
        if (gate.deed == deed && gate.IsOpen()) open.push_back(&gate);
    }
    return open;
}

}  // namespace

bool Tutorials::Report(Deed deed) {
    bool counted = false;
    for (const Gate* gate : OpenGates(deed)) counted |= gate->run();
    return counted;
}

bool Tutorials::Await(Deed deed) {
    return !OpenGates(deed).empty();
}

bool Tutorials::Locked(TutorialLock lock) {
    const std::string_view step = FreedBy(lock);
    return !step.empty() && Quests::InTutorialBefore(step);
}

std::string_view Tutorials::FreedBy(TutorialLock lock) {
    for (const Lock& row : kLocks) {
        if (row.lock == lock) return row.until;
    }
    return {};
}

bool Tutorials::Due(Lesson lesson) {
    for (const Window& row : kLessons) {
        if (row.lesson == lesson)
            return (row.after.empty() || Quests::Claimed(row.after)) && !Quests::Claimed(row.until);
    }
    return false;
}

}  // namespace pundo
