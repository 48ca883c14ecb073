/*
 * Holds the player's level, worked out from the saved total, and the placed items that raise the
 * experience multiplier. Loading a save sets the progress once and raises OnXPChanged; saving
 * writes the total back. Items come and go separately, and count only in the business scene.
 */
#include "game/progression/level/LevelXPManager.h"

#include "engine/scene/Scenes.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void LevelXPManager::Describe(Type<LevelXPManager>& type) {
    type.Field("laundryScene", &LevelXPManager::laundryScene);
    type.Field("maxLevel", &LevelXPManager::maxLevel);
    type.Field("levelData", &LevelXPManager::levelData).Required();
    type.Field("xpPopupIcon", &LevelXPManager::xpPopupIcon);
}

void LevelXPManager::InitializeAwake() {
    // Gives readers a valid level from the table before any save is loaded.
    progress = LevelProgress::Of(0, levelData->levels, maxLevel);
}

void LevelXPManager::LoadLevel(float totalExp) {
    // The placed items register afresh as they load.
    if (IsInBusinessScene()) activeXPMultiplierItems.Clear();
    // Later calls keep the progress, but have already cleared the items above in the business
    // scene.
    if (std::exchange(hasLoaded, true)) return;
    progress = LevelProgress::Of(totalExp, levelData->levels, maxLevel);
    OnXPChanged.Raise(progress.currXPThisLevel);
}

void LevelXPManager::AddXPMultiplierItem(const std::string& itemID, Handle instanceID, float multiplier,
                                         bool isOnLoaded) {
    // Add must come before the isOnLoaded test: a loading item still registers, and only its
    // notice is held back. Further copies of a kind give no notice either.
    if (IsInBusinessScene() && activeXPMultiplierItems.Add(itemID, instanceID, multiplier) && !isOnLoaded) {
        Notify("popularity-rating-multiplier-increased");
    }
}

void LevelXPManager::RemoveXPMultiplierItem(const std::string& itemID, Handle instanceID) {
    if (IsInBusinessScene() && activeXPMultiplierItems.Remove(itemID, instanceID)) {
        Notify("popularity-rating-multiplier-removed");
    }
}

bool LevelXPManager::IsInBusinessScene() const {
    return Scenes::ActiveName() == laundryScene;
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "level",
    .load =
        [](OfflineDataManager& save) {
            if (const auto level = LevelXPManager::Existing()) level->LoadLevel(save.totalLevelXP);
        },
    .gatherEverySave =
        [](OfflineDataManager& save) {
            // This total is already capped by the level table, so any excess in the save is not
            // written back.
            if (auto level = LevelXPManager::Existing()) save.totalLevelXP = level->Progress().totalXP;
        },
});

}  // namespace

}  // namespace pundo
