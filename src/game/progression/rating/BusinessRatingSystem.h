#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

// The stars of the business, won and lost by how its customers leave.
class BusinessRatingSystem : public SceneInstance<BusinessRatingSystem> {
public:
    static constexpr const char* RATING_SYSTEM_SAVE_ID = "business-rating-system-data";
    static constexpr const char* RATING_SYSTEM_REACHED_RATING = "business-rating-system-reached-rating";

    static void Describe(Type<BusinessRatingSystem>& type);

    void IncreaseRating(float rating);
    // Does nothing before the first star.
    void ReduceRating(float rating);
    void CheckForStarRatingUpdate();

    int GetStarRating(float totalRating) const;  // -1 for none
    // Asks about the most stars ever held.
    bool IsBusinessRatingReach(int rating) const { return _reachedRating >= rating; }
    bool IsCurrentBusinessRatingReach(int rating) const { return _currentStarRating >= rating; }
    // How much of a star, counted from 0, the total fills: 0..1.
    float StarFill(int star) const;

    float CurrentRating() const { return _currentTotalRating; }
    int CurrentStarRating() const { return _currentStarRating; }
    int ReachedStarRating() const { return _reachedRating; }
    const std::vector<float>& StarMilestoneList() const { return _starMilestone; }

    void Save() const;
    // A new game has neither value, and so starts both at -1.
    void Load();

    Event<> onRatingIncrease;  // also once after loading a game that has stars

private:
    void OnCreate() override;

    std::vector<float> _starMilestone;  // the total that each star takes, rising
    float _currentTotalRating = 0;      // rating points
    int _currentStarRating = 0;         // stars
    int _reachedRating = 0;             // stars
};

}  // namespace pundo
