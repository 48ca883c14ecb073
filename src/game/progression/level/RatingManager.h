#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/progression/level/ActiveItems.h"
#include "game/progression/level/LevelProgress.h"

namespace pundo {

// The saved popularity, and the placed items that raise it. The stars are BusinessRatingSystem's.
class RatingManager : public SingletonSceneSpecific<RatingManager> {
public:
    static void Describe(Type<RatingManager>& type);

    // Only the first call takes the total.
    void LoadLevel(float totalExp);

    int currRatingLevel() const { return progress.level; }
    const LevelProgress& Progress() const { return progress; }

    // The instance is the placed object's handle, or an empty one for something that is simply owned.
    void AddXPIncrease(const std::string& itemID, Handle instanceID, float xpIncrease);
    void RemoveXPIncrease(const std::string& itemID, Handle instanceID);
    float currXPIncrease() const { return static_cast<float>(defaultXPIncrease) + activeXPItems.Sum(); }

    Event<float> OnXPChanged;  // carries the experience inside the level

private:
    int maxLevel = 20;  // a player level
    std::vector<LevelProperty> ratingLevels;
    int defaultXPIncrease = 0;  // rating XP
    LevelProgress progress;
    ActiveItems activeXPItems;
    bool hasLoaded = false;
};

}  // namespace pundo
