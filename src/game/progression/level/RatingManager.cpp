/*
 * Holds the saved popularity progress and sums the items that raise it. The save section loads the
 * total once and writes it back on each save, while items are added and removed independently of
 * it.
 */
#include "game/progression/level/RatingManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void RatingManager::Describe(Type<RatingManager>& type) {
    type.Field("maxLevel", &RatingManager::maxLevel);
    type.Field("ratingLevels", &RatingManager::ratingLevels);
    type.Field("defaultXPIncrease", &RatingManager::defaultXPIncrease);
}

void RatingManager::LoadLevel(float totalExp) {
    // A repeated load neither replaces the progress nor raises the event again.
    if (std::exchange(hasLoaded, true)) return;
    progress = LevelProgress::Of(totalExp, ratingLevels, maxLevel);
    OnXPChanged.Raise(progress.currXPThisLevel);
}

void RatingManager::AddXPIncrease(const std::string& itemID, Handle instanceID, float xpIncrease) {
    // A second copy of an item is recorded but adds nothing to the sum, and removing one copy
    // leaves the kind counted while another remains.
    activeXPItems.Add(itemID, instanceID, xpIncrease);
}

void RatingManager::RemoveXPIncrease(const std::string& itemID, Handle instanceID) {
    activeXPItems.Remove(itemID, instanceID);
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "popularity",
    .load =
        [](OfflineDataManager& save) {
            if (const auto popularity = RatingManager::Existing()) popularity->LoadLevel(save.totalRatingXP);
        },
    .gatherEverySave =
        [](OfflineDataManager& save) {
            if (auto popularity = RatingManager::Existing()) save.totalRatingXP = popularity->Progress().totalXP;
        },
});

}  // namespace

}  // namespace pundo
