#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/achievements/AchievementGroup.h"

namespace pundo {

// One goal. The first goal of a group gives the group's card its title, description and picture.
class AchievementData : public Asset {
public:
    static void Describe(Type<AchievementData>& type);

    std::string achievementID;  // the asset's name; also the text id of its title, and its id with the platform
    std::string achievementDescriptionID;
    Sprite icon;
    AchievementGroup group = AchievementGroup::NONE;
    int achievementMax = 1;  // deeds that complete it
    std::vector<RewardData> Rewards;
    bool isHidden = false;
    bool showHiddenWhenComplete = false;
    bool hideProgress = false;

private:
    void OnLoaded() override { achievementID = Name(); }
};

}  // namespace pundo
