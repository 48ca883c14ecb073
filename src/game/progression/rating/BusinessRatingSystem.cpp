/*
 * Keeps a running rating total and derives the number of stars from it by milestones. Both changes
 * to the total end in CheckForStarRatingUpdate, which recounts the stars, announces a gain and
 * remembers the highest count reached. The total and that highest count are saved; the present
 * stars are not, and follow from the next check.
 */
#include "game/progression/rating/BusinessRatingSystem.h"

#include "game/framework/GameManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"

namespace pundo {

void BusinessRatingSystem::Describe(Type<BusinessRatingSystem>& type) {
    type.Field("starMilestone", &BusinessRatingSystem::_starMilestone);
    type.Field("onRatingIncrease", &BusinessRatingSystem::onRatingIncrease);
}

void BusinessRatingSystem::OnCreate() {
    SceneInstance::OnCreate();
    GameManager::WaitUntilInitialize({this, &BusinessRatingSystem::CheckForStarRatingUpdate});
}

void BusinessRatingSystem::IncreaseRating(float rating) {
    _currentTotalRating += rating;
    CheckForStarRatingUpdate();
}

// Without a star nothing is deducted. With one, a single deduction is not limited and may take the
// total below zero.
void BusinessRatingSystem::ReduceRating(float rating) {
    if (_currentStarRating <= 0) return;
    _currentTotalRating -= rating;
    CheckForStarRatingUpdate();
}

void BusinessRatingSystem::CheckForStarRatingUpdate() {
    // GetStarRating gives -1 for no star, which is kept as 0 here.
    const int stars = std::max(GetStarRating(_currentTotalRating), 0);
    if (stars > _currentStarRating) {
        // Raised once however many stars are gained at a time, and before the new count is stored.
        // Losing stars raises nothing.
        onRatingIncrease.Raise();
        // Never falls, so it keeps the best count after stars are lost.
        _reachedRating = std::max(_reachedRating, stars);
    }
    _currentStarRating = stars;
}

// Counts milestones from the first and stops at one not reached, so they must be in rising order.
// With 10, 20 and 30, a total of 25 gives 2 and a total of 5 gives -1.
int BusinessRatingSystem::GetStarRating(float totalRating) const {
    int stars = 0;
    while (HasIndex(_starMilestone, stars) && totalRating >= _starMilestone[stars]) ++stars;
    return stars > 0 ? stars : -1;
}

// Stars count from 0 here. With milestones 10 and 20, a total of 15 fills star 0 and half of star
// 1.
float BusinessRatingSystem::StarFill(int star) const {
    if (!HasIndex(_starMilestone, star)) return 0;
    if (_currentTotalRating >= _starMilestone[star]) return 1;
    return InverseLerp(star > 0 ? _starMilestone[star - 1] : 0, _starMilestone[star], _currentTotalRating);
}

void BusinessRatingSystem::Save() const {
    const auto save = OfflineDataManager::Instance();
    save->SaveGenericFloatWithId(RATING_SYSTEM_SAVE_ID, _currentTotalRating);
    save->SaveGenericFloatWithId(RATING_SYSTEM_REACHED_RATING, static_cast<float>(_reachedRating));
}

// Restores the two numbers without recounting; the stars change at the next
// CheckForStarRatingUpdate.
void BusinessRatingSystem::Load() {
    const auto save = OfflineDataManager::Instance();
    _currentTotalRating = save->LoadGenericFloatWithId(RATING_SYSTEM_SAVE_ID);
    _reachedRating = TruncateToInt(save->LoadGenericFloatWithId(RATING_SYSTEM_REACHED_RATING));
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "rating",
    .load =
        [](OfflineDataManager&) {
            if (const auto rating = BusinessRatingSystem::Existing()) rating->Load();
        },
    .gather =
        [](OfflineDataManager&) {
            if (auto rating = BusinessRatingSystem::Existing()) rating->Save();
        },
});

}  // namespace

}  // namespace pundo
