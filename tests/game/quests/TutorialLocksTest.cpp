#include <fmt/format.h>

#include <set>

#include "engine/core/EnumNames.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/records/WorkingRecords.h"
#include "support/TestApp.h"

namespace pundo {
namespace {

using TutorialLocks = AppTest;

// What each place that the first day locks asked before the locks were one table, and the step that its lesson waits
// for, as the place spelled them out.
struct OldLock {
    TutorialLock lock;
    const char* until;
};
constexpr OldLock kOldLocks[] = {
    {TutorialLock::Pickup, "Story0-2"},
    {TutorialLock::Pc, "Story0-6"},
    {TutorialLock::FreeShopping, "Story0-7"},
    {TutorialLock::Assembling, "Story0-13"},
    {TutorialLock::PaymentDraw, "Story0-15"},
    {TutorialLock::CashierTable, "Story0-16"},
    {TutorialLock::LeavingCashier, "Story0-18"},
    {TutorialLock::CardPayment, "Story0-20"},
    {TutorialLock::Inventory, "Story0-20"},
    {TutorialLock::ToolsWheel, "Story0-20"},
    {TutorialLock::Phone, "Story0-20"},
    {TutorialLock::CustomerSpawning, "Story0-20"},
    {TutorialLock::CustomerImpatience, "Story0-20"},
    {TutorialLock::DailyReport, "Story0-21"},
};

// A window of steps as a place spelled it out: from one step (empty: from the start) until the next.
template <class What>
struct OldSteps {
    What what;
    const char* after;
    const char* until;
};
using OldWindow = OldSteps<Deed>;
constexpr OldWindow kOldWindows[] = {
    {Deed::BusinessOpened, "Story0-11", "Story0-12"},
    {Deed::BowlAssembled, "Story0-13", "Story0-14"},
    {Deed::PaymentCompleted, "Story0-18", "Story0-19"},
};

void ExpectAsTheOldLiterals(const std::string& when) {
    for (const auto& [lock, until] : kOldLocks) {
        EXPECT_EQ(Tutorials::Locked(lock), Quests::InTutorialBefore(until)) << EnumName(lock) << ' ' << when;
    }
    for (const auto& [deed, after, until] : kOldWindows) {
        EXPECT_EQ(Tutorials::Await(deed), Quests::InTutorialBetween(after, until)) << EnumName(deed) << ' ' << when;
    }
    EXPECT_FALSE(Tutorials::Locked(TutorialLock::None)) << when;
}

TEST_F(TutorialLocks, EachLockHoldsUntilTheStepThatItsPlaceNamedAndOnlyDuringTheFirstDay) {
    for (const TutorialLock lock : EnumValues<TutorialLock>()) {
        if (lock == TutorialLock::None) continue;
        EXPECT_FALSE(Tutorials::FreedBy(lock).empty()) << EnumName(lock) << " has no row";
    }
    EXPECT_TRUE(Tutorials::FreedBy(TutorialLock::None).empty());

    QuestManager& quests = *QuestManager::Instance();
    quests.LoadQuestData({});
    for (const TutorialLock lock : EnumValues<TutorialLock>()) {
        if (lock == TutorialLock::None) continue;
        EXPECT_TRUE(quests.GetQuestData(Tutorials::FreedBy(lock))) << EnumName(lock) << " is freed by no quest";
    }
    quests.isInTutorial = true;
    ExpectAsTheOldLiterals("before the first step");
    EXPECT_TRUE(Tutorials::Locked(TutorialLock::Pickup));
    for (int step = 1; step <= 22; ++step) {
        const std::string id = fmt::format("Story0-{}", step);
        ASSERT_TRUE(quests.GetQuestData(id)) << id;
        quests.GetQuestData(id)->isClaimed = true;
        ExpectAsTheOldLiterals("after " + id);
    }
    EXPECT_FALSE(Tutorials::Locked(TutorialLock::DailyReport));

    for (int step = 1; step <= 22; ++step) quests.GetQuestData(fmt::format("Story0-{}", step))->isClaimed = false;
    quests.isInTutorial = false;
    for (const TutorialLock lock : EnumValues<TutorialLock>()) {
        EXPECT_FALSE(Tutorials::Locked(lock)) << EnumName(lock) << " outside the tutorial";
    }
}

// The later lessons' screens ask whether their lesson waits for what they teach, where they once named its two steps.
TEST_F(TutorialLocks, ALaterLessonsScreenWaitsForItsDeedBetweenTheStepsThatItNamed) {
    const OldWindow windows[] = {
        {Deed::FurnitureOrdered, "tutor-beli-kursi-1", "tutor-beli-kursi-2"},
        {Deed::MilestoneBoardUsed, "tutor-skill-2", "tutor-ach-1"},
        {Deed::ToolUpgraded, "tutor-tools-1", "tutor-tools-2"},
        {Deed::BillsAppOpened, "tutorial-bills-1", "tutorial-bills-2"},
        {Deed::BlueprintBought, "tutorial-blueprint-2", "tutorial-blueprint-3"},
        {Deed::FeatureUpgraded, "tutorial-upgrade-1", "tutorial-upgrade-2"},
        {Deed::TableOrdered, "tutorial-beli-meja-1", "tutorial-beli-meja-2"},
        {Deed::DrinksFeatureBought, "tutor-feature-minuman-1", "tutor-feature-minuman-2"},
        {Deed::CrackersFeatureBought, "tutor-feature-kerupuk-1", "tutor-feature-kerupuk-2"},
    };
    QuestManager& quests = *QuestManager::Instance();
    quests.LoadQuestData({});
    for (const auto& [deed, after, until] : windows) {
        ASSERT_TRUE(quests.GetQuestData(after) && quests.GetQuestData(until)) << EnumName(deed);
        EXPECT_FALSE(Tutorials::Await(deed)) << EnumName(deed) << " before its lesson";
        quests.GetQuestData(after)->isClaimed = true;
        EXPECT_TRUE(Tutorials::Await(deed)) << EnumName(deed) << " in its lesson";
        quests.GetQuestData(until)->isClaimed = true;
        EXPECT_FALSE(Tutorials::Await(deed)) << EnumName(deed) << " after its lesson";
        quests.GetQuestData(after)->isClaimed = quests.GetQuestData(until)->isClaimed = false;
    }
}

// The later lessons' windows in which no deed is awaited, and the steps that their places once named; an empty first
// step is a place that only asked for the last to be unclaimed.
TEST_F(TutorialLocks, ALessonIsDueBetweenTheStepsThatItsPlacesNamed) {
    constexpr OldSteps<Lesson> kOldLessons[] = {
        {Lesson::ChairsOnPc, "Story0-22", "tutor-beli-kursi-1"},
        {Lesson::SkillsOnPc, "tutor-beli-kursi-3", "tutor-skill-1"},
        {Lesson::SkillUpgrade, "tutor-skill-1", "tutor-skill-2"},
        {Lesson::Achievements, "tutor-ach-1", "tutor-ach-2"},
        {Lesson::ToolsOnPc, "tutor-ach-2", "tutor-tools-1"},
        {Lesson::BlueprintsOnPc, "tutorial-blueprint-1", "tutorial-blueprint-2"},
        {Lesson::UpgradesOnPc, "tutorial-blueprint-3", "tutorial-upgrade-1"},
        {Lesson::TablesOnPc, "tutorial-upgrade-2", "tutorial-beli-meja-1"},
        {Lesson::StaffPaying, "", "tutorial-staff-2"},
        {Lesson::DrinksOnPc, "tutorial-blueprint-3", "tutor-feature-minuman-1"},
        {Lesson::DrinksStock, "tutor-feature-minuman-2", "tutor-feature-minuman-3"},
        {Lesson::CrackersOnPc, "tutor-feature-minuman-8", "tutor-feature-kerupuk-1"},
        {Lesson::CrackersStock, "tutor-feature-kerupuk-2", "tutor-feature-kerupuk-3"},
        {Lesson::BirdFood, "tutor-feature-bird-feeding-2", "tutor-feature-bird-feeding-3"},
        {Lesson::GachaLootbox, "tutorial-gacha-1", "tutorial-gacha-2"},
    };
    EXPECT_EQ(std::size(kOldLessons), EnumValues<Lesson>().size()) << "a lesson without its old steps here";

    QuestManager& quests = *QuestManager::Instance();
    quests.LoadQuestData({});
    for (const auto& [lesson, after, until] : kOldLessons) {
        const std::string_view first = after;
        if (!quests.GetQuestData(after) && !quests.GetQuestData(until)) {
            // The exclusive store's lesson names steps that no quest chain of the town has: it is never due.
            EXPECT_EQ(lesson, Lesson::GachaLootbox);
            EXPECT_FALSE(Tutorials::Due(lesson)) << EnumName(lesson);
            continue;
        }
        ASSERT_TRUE((first.empty() || quests.GetQuestData(after)) && quests.GetQuestData(until)) << EnumName(lesson);
        EXPECT_EQ(Tutorials::Due(lesson), first.empty()) << EnumName(lesson) << " before its lesson";
        if (!first.empty()) quests.GetQuestData(after)->isClaimed = true;
        EXPECT_TRUE(Tutorials::Due(lesson)) << EnumName(lesson) << " in its lesson";
        quests.GetQuestData(until)->isClaimed = true;
        EXPECT_FALSE(Tutorials::Due(lesson)) << EnumName(lesson) << " after its lesson";
        if (!first.empty()) quests.GetQuestData(after)->isClaimed = false;
        quests.GetQuestData(until)->isClaimed = false;
    }
}

// The steps' ids stand once, in the tutorials' table: each is a step of the quest data, and each step of the first
// day and of the tutorial chains is named there, so that a step renamed on either side fails here.
TEST_F(TutorialLocks, EveryTutorialStepIsAStepOfTheQuestDataAndEveryTutorialChainsStepIsOne) {
    QuestManager& quests = *QuestManager::Instance();
    quests.LoadQuestData({});
    std::set<std::string_view> ids;
    for (const TutorialStep step : EnumValues<TutorialStep>()) {
        const std::string_view id = Tutorials::Id(step);
        EXPECT_TRUE(ids.insert(id).second) << EnumName(step) << " repeats " << id;
        // The exclusive store's lesson names steps that no chain of the town has (see the lessons' test below).
        const bool inNoChain = step == TutorialStep::Gacha1 || step == TutorialStep::Gacha2;
        EXPECT_EQ(quests.GetQuestNPC(id) != nullptr, !inNoChain) << EnumName(step) << ' ' << id;
    }
    EXPECT_EQ(ids.size(), 74u);

    int chainSteps = 0;
    for (const Ref<QuestNPCHolder>& chain : quests.QuestNPCHolderList()) {
        if (chain->First().questType != QuestType::Tutorial && chain->Name() != "Story0") continue;
        for (const QuestNPC& step : chain->questNPCs) {
            EXPECT_TRUE(ids.contains(step.QuestID)) << step.QuestID << " has no TutorialStep";
            ++chainSteps;
        }
    }
    EXPECT_EQ(chainSteps, 72);
}

}  // namespace
}  // namespace pundo
