/*
 * Shows an album one page at a time, each page tied to a moment in the game's progress. Opening
 * the screen and both buttons go through TurnTo, which checks the page, stores it and then
 * refreshes the buttons and the content from it. Whether a page is covered is asked of the game's
 * managers each time it is shown, so the album keeps no record of its own.
 */
#include "game/progression/milestones/MemoriesUIScript.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/player/tools/ToolsManager.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/staff/StaffManager.h"

namespace pundo {

namespace {

constexpr int kAllStars = 5;

}  // namespace

void MemoriesList::Describe(Type<MemoriesList>& type) {
    type.Field("Memories", &MemoriesList::Memories);
    type.Field("spritePath", &MemoriesList::spritePath);
    type.Field("memoryStringID", &MemoriesList::memoryStringID).Names("text");
}

void MemoriesUIScript::Describe(Type<MemoriesUIScript>& type) {
    using Self = MemoriesUIScript;
    type.Base<AnimatedScreen>();
    type.Field("memoriesList", &Self::memoriesList);
    type.Field("nextButton", &Self::nextButton).Required();
    type.Field("prevButton", &Self::prevButton).Required();
    type.Field("memoryImage", &Self::memoryImage).Required();
    type.Field("memoryDescription", &Self::memoryDescription).Required();
    type.Field("lockedCanvas", &Self::lockedCanvas).Required();
    type.Operation("NextButtonFunction", &Self::NextButtonFunction);
    type.Operation("PrevButtonFunction", &Self::PrevButtonFunction);
}

// Static, so a moment can be checked without the screen. The answer is the present state, not a
// stored one.
bool MemoriesUIScript::CheckingMemory(GameMemories memoryType) {
    switch (memoryType) {
        case GameMemories::FirstFeature: return BusinessUpgradeManager::Instance()->isFirstFeatureUnlocked();
        case GameMemories::AllSkillUnlocked: return SkillManager::Instance()->IsAllSkillUnlocked();
        case GameMemories::AllRoomUnlocked: return BusinessUpgradeManager::Instance()->IsAllRoomsUnlocked();
        case GameMemories::AllToolsUpgraded: return ToolsManager::Instance()->IsAllToolUpgraded();
        case GameMemories::AchieveHighestRank:
            return BusinessRatingSystem::Instance()->IsBusinessRatingReach(kAllStars);
        case GameMemories::FirstEmployee: return IsAnyStaffHired();
        case GameMemories::AllEmployee: {
            // Staff may be missing from the scene; the memory then counts as locked.
            const auto staff = StaffManager::Existing();
            return staff && staff->IsAllStaffUnlocked();
        }
        // A value outside the enum stays locked.
        default: return false;
    }
}

void MemoriesUIScript::OpenMenu() {
    AnimatedScreen::OpenMenu();
    // The page index outlives closing, so the album reopens where it was left.
    TurnTo(_memoryPage);
}

void MemoriesUIScript::TurnTo(int page) {
    // The buttons ask for the neighbouring page without checking it, so a step past either end is
    // dropped here. With an empty list even page 0 is refused, and nothing is drawn.
    if (!HasIndex(memoriesList, page)) return;
    _memoryPage = page;
    ButtonChecker();
    DisplayingMemories();
}

void MemoriesUIScript::ButtonChecker() {
    // With 3 pages, page 0 has just the next button, page 1 both, and page 2 just the previous
    // one.
    nextButton->SetInteractable(_memoryPage < Count(memoriesList) - 1);
    prevButton->SetInteractable(_memoryPage > 0);
}

void MemoriesUIScript::DisplayingMemories() {
    const MemoriesList& memory = memoriesList.at(_memoryPage);
    // The picture and text are set for a locked page too; the canvas merely lies over them.
    lockedCanvas->SetActive(!CheckingMemory(memory.Memories));
    memoryImage->SetSprite(memory.spritePath);
    memoryDescription->SetStringID(memory.memoryStringID);
}

}  // namespace pundo
