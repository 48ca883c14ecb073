#include "game/devices/pc/PcTutorial.h"

#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/FeatureTutorials.h"
#include "game/quests/tutorial/SideProductTutorials.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"

namespace pundo {
namespace {

using Blocker = TutorialUIBlockerIDEnum;
using Popup = OneTimePopUpTypeEnum;

bool IsStaffLessonDue() {
    return IsAnyStaffHired() && !Quests::Claimed("tutorial-staff-1");
}

bool IsDue(int rank, const char* after, const char* step) {
    return Ledger::Rank() >= rank && Quests::Between(after, step);
}

bool IsGuided(int rank, const char* after, const char* step, const char* marker) {
    return IsDue(rank, after, step) && !PcTutorial::IsMarked(marker);
}

template <class Story>
PcLesson Advance(void (Story::*step)(), Popup popup) {
    if (const auto story = FindStory<Story>()) (*story.*step)();
    return {popup};
}

}  // namespace

bool PcTutorial::IsMarked(const std::string& marker) {
    return Contains(OfflineDataManager::Instance()->genericSavedStringList, marker);
}

bool PcTutorial::Mark(const std::string& marker) {
    if (IsMarked(marker)) return false;
    OfflineDataManager::Instance()->genericSavedStringList.push_back(marker);
    return true;
}

std::optional<PcLesson> PcTutorial::AdvanceOnUse() {
    if (Quests::InTutorial()) {
        Tutorials::Report(Deed::FirstDayPcUsed);
        return std::nullopt;
    }
    if (Quests::Between("Story0-22", "tutor-beli-kursi-1")) {
        return Advance(&QuestTutorialBeliKursiSceneInstance::OpenPcProgressQ1, Popup::TutorialBeliKursi);
    }
    if (Quests::Between("tutor-beli-kursi-3", "tutor-skill-1")) {
        return Advance(&QuestTutorialSkillSceneInstance::OpenPcProgressSkillQ1, Popup::TutorialSkill);
    }
    if (Quests::Between("tutor-ach-2", "tutor-tools-1")) {
        return Advance(&QuestTutorialToolsSceneInstance::OpenPcProgressQ1, Popup::TutorialTools);
    }
    if (Quests::Between("tutorial-bills-1", "tutorial-bills-2")) return PcLesson{Popup::TutorialBills};
    if (Quests::Between("tutorial-blueprint-1", "tutorial-blueprint-2")) {
        return Advance(&QuestTutorialBlueprintSceneInstance::OpenPcProgressBlueprintQ2, Popup::TutorialBlueprint);
    }
    if (Quests::Between("tutorial-blueprint-3", "tutorial-upgrade-1")) {
        return Advance(&QuestTutorialRestoUpgradeSceneInstance::OpenPcProgressQ1, Popup::TutorialUpgradeResto);
    }
    if (Quests::Between("tutorial-upgrade-2", "tutorial-beli-meja-1")) {
        return Advance(&QuestTutorialBeliMejaSceneInstance::OpenPcProgressQ1, Popup::TutorialMeja);
    }
    if (IsStaffLessonDue()) return PcLesson{.popup = Popup::TutorialStaff, .showAgain = false};
    if (IsDue(3, "tutorial-blueprint-3", "tutor-feature-minuman-1")) {
        return Advance(&QuestTutorialFeatureMinuman::OpenPcProgressMinumanQ1, Popup::TutorMinuman);
    }
    if (IsDue(4, "tutor-feature-minuman-8", "tutor-feature-kerupuk-1")) {
        return Advance(&QuestTutorialFeatureKerupuk::OpenPcProgressKerupukQ1, Popup::TutorialKerupuk);
    }
    if (IsDue(5, "tutor-feature-bird-feeding-2", "tutor-feature-bird-feeding-3")) {
        return Advance(&QuestTutorialFeatureBirdFeeding::TriggerEnterBirdFeedingQ3,
                       Popup::TutorialBirdFeedingMakananBurung);
    }
    return std::nullopt;
}

std::optional<Blocker> PcTutorial::DesktopBlocker() {
    if (Quests::InTutorial())
        return Tutorials::Locked(TutorialLock::FreeShopping) ? std::optional(Blocker::ch0SayurAppBtn) : std::nullopt;

    const std::pair<bool, Blocker> steps[] = {
        {Tutorials::Await(Deed::FurnitureOrdered), Blocker::kursiAppBtn},
        {Quests::Between("tutor-skill-1", "tutor-skill-2"), Blocker::skillApp},
        {Tutorials::Await(Deed::BillsAppOpened), Blocker::billsAppBtn},
        {Tutorials::Await(Deed::BlueprintBought), Blocker::blueprintAppBtn},
        {Tutorials::Await(Deed::FeatureUpgraded), Blocker::restoUpgradeAppBtn},
        // The furniture store holds the tables too.
        {IsGuided(1, "tutorial-beli-meja-1", "tutorial-beli-meja-2", kTableMarker), Blocker::kursiAppBtn},
        {IsStaffLessonDue(), Blocker::staffApp},
        {IsGuided(3, "tutor-feature-minuman-1", "tutor-feature-minuman-2", kDrinkFeatureMarker),
         Blocker::minumanBlueprintApp},
        {IsGuided(3, "tutor-feature-minuman-2", "tutor-feature-minuman-3", kFridgeMarker), Blocker::minumanSayurApp},
        {IsGuided(4, "tutor-feature-kerupuk-1", "tutor-feature-kerupuk-2", kCrackerFeatureMarker),
         Blocker::kerupukFeatureApp},
        {IsGuided(4, "tutor-feature-kerupuk-2", "tutor-feature-kerupuk-3", kCanMarker), Blocker::kerupukSayurApp},
        {Tutorials::Await(Deed::ToolUpgraded), Blocker::toolsAppBtn},
    };
    for (const auto& [isPending, blocker] : steps) {
        if (isPending) return blocker;
    }
    return std::nullopt;
}

}  // namespace pundo
