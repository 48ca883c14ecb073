/*
 * Decides which tutorial step the PC serves next, both when the computer is used and when its
 * desktop opens. AdvanceOnUse moves the first due story forward and returns the pop-up to read,
 * while DesktopBlocker picks the icon to single out. Both work by priority, so the order of their
 * checks decides which of several pending steps wins. Markers in the saved string list end the
 * guidance of some steps.
 */
#include "game/devices/pc/PcTutorial.h"

#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/FeatureTutorials.h"
#include "game/quests/tutorial/SideProductTutorials.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

using Blocker = TutorialUIBlockerIDEnum;
using Popup = OneTimePopUpTypeEnum;

// The staff lesson waits for the staff app once someone is hired.
bool IsStaffLessonDue() {
    return Tutorials::Await(Deed::StaffAppOpened);
}

bool IsDue(int rank, Lesson lesson) {
    return Ledger::Rank() >= rank && Tutorials::Due(lesson);
}

bool IsGuided(int rank, bool due, const char* marker) {
    // The marker overrides a step that is still pending: once it is saved, the icon is no longer
    // singled out even though the deed is not done.
    return Ledger::Rank() >= rank && due && !PcTutorial::IsMarked(marker);
}

template <class Story>
PcLesson Advance(void (Story::*step)(), Popup popup) {
    // The story may be absent from the scene; its step is then skipped, but the pop-up is still
    // returned.
    if (const auto story = FindStory<Story>()) (*story.*step)();
    return {popup};
}

}  // namespace

bool PcTutorial::IsMarked(const std::string& marker) {
    return Contains(OfflineDataManager::Instance()->genericSavedStringList, marker);
}

bool PcTutorial::Mark(const std::string& marker) {
    // Keeps a marker from being added to the saved list twice.
    if (IsMarked(marker)) return false;
    OfflineDataManager::Instance()->genericSavedStringList.push_back(marker);
    return true;
}

std::optional<PcLesson> PcTutorial::AdvanceOnUse() {
    if (Quests::InTutorial()) {
        Tutorials::Report(Deed::FirstDayPcUsed);
        // During the opening tutorial no lesson is returned, so the desktop opens without a pop-up
        // and the later lessons are not looked at.
        return std::nullopt;
    }
    if (Tutorials::Due(Lesson::ChairsOnPc)) {
        return Advance(&QuestTutorialBeliKursiSceneInstance::OpenPcProgressQ1, Popup::TutorialBeliKursi);
    }
    if (Tutorials::Due(Lesson::SkillsOnPc)) {
        return Advance(&QuestTutorialSkillSceneInstance::OpenPcProgressSkillQ1, Popup::TutorialSkill);
    }
    if (Tutorials::Due(Lesson::ToolsOnPc)) {
        return Advance(&QuestTutorialToolsSceneInstance::OpenPcProgressQ1, Popup::TutorialTools);
    }
    // No story step is advanced here; the lesson stays pending for as long as the bills deed is
    // awaited.
    if (Tutorials::Await(Deed::BillsAppOpened)) return PcLesson{Popup::TutorialBills};
    if (Tutorials::Due(Lesson::BlueprintsOnPc)) {
        return Advance(&QuestTutorialBlueprintSceneInstance::OpenPcProgressBlueprintQ2, Popup::TutorialBlueprint);
    }
    if (Tutorials::Due(Lesson::UpgradesOnPc)) {
        return Advance(&QuestTutorialRestoUpgradeSceneInstance::OpenPcProgressQ1, Popup::TutorialUpgradeResto);
    }
    if (Tutorials::Due(Lesson::TablesOnPc)) {
        return Advance(&QuestTutorialBeliMejaSceneInstance::OpenPcProgressQ1, Popup::TutorialMeja);
    }
    if (IsStaffLessonDue()) return PcLesson{.popup = Popup::TutorialStaff, .showAgain = false};
    // From here on the player's rank counts too. At rank 3 with drinks and crackers both due,
    // drinks come up; crackers need rank 4.
    if (IsDue(3, Lesson::DrinksOnPc)) {
        return Advance(&QuestTutorialFeatureMinuman::OpenPcProgressMinumanQ1, Popup::TutorMinuman);
    }
    if (IsDue(4, Lesson::CrackersOnPc)) {
        return Advance(&QuestTutorialFeatureKerupuk::OpenPcProgressKerupukQ1, Popup::TutorialKerupuk);
    }
    if (IsDue(5, Lesson::BirdFood)) {
        return Advance(&QuestTutorialFeatureBirdFeeding::TriggerEnterBirdFeedingQ3,
                       Popup::TutorialBirdFeedingMakananBurung);
    }
    return std::nullopt;
}

std::optional<Blocker> PcTutorial::DesktopBlocker() {
    if (Quests::InTutorial())
        return Tutorials::Locked(TutorialLock::FreeShopping) ? std::optional(Blocker::ch0SayurAppBtn) : std::nullopt;

    // Every condition is evaluated while the array is built, even if the first one holds, so none
    // may change state. The first true row wins: at rank 4 with the drinks stock due and the
    // crackers feature awaited, minumanSayurApp is chosen until kFridgeMarker is saved, then
    // kerupukFeatureApp.
    const std::pair<bool, Blocker> steps[] = {
        {Tutorials::Await(Deed::FurnitureOrdered), Blocker::kursiAppBtn},
        {Tutorials::Due(Lesson::SkillUpgrade), Blocker::skillApp},
        {Tutorials::Await(Deed::BillsAppOpened), Blocker::billsAppBtn},
        {Tutorials::Await(Deed::BlueprintBought), Blocker::blueprintAppBtn},
        {Tutorials::Await(Deed::FeatureUpgraded), Blocker::restoUpgradeAppBtn},
        // The furniture store holds the tables too.
        {IsGuided(1, Tutorials::Await(Deed::TableOrdered), kTableMarker), Blocker::kursiAppBtn},
        {IsStaffLessonDue(), Blocker::staffApp},
        {IsGuided(3, Tutorials::Await(Deed::DrinksFeatureBought), kDrinkFeatureMarker), Blocker::minumanBlueprintApp},
        {IsGuided(3, Tutorials::Due(Lesson::DrinksStock), kFridgeMarker), Blocker::minumanSayurApp},
        {IsGuided(4, Tutorials::Await(Deed::CrackersFeatureBought), kCrackerFeatureMarker), Blocker::kerupukFeatureApp},
        {IsGuided(4, Tutorials::Due(Lesson::CrackersStock), kCanMarker), Blocker::kerupukSayurApp},
        {Tutorials::Await(Deed::ToolUpgraded), Blocker::toolsAppBtn},
    };
    for (const auto& [isPending, blocker] : steps) {
        if (isPending) return blocker;
    }
    return std::nullopt;
}

}  // namespace pundo
