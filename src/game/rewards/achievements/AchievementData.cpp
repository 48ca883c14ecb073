/*
 * Binds the fields of a goal to its data; achievementID is not among them, because OnLoaded takes
 * it from the asset's name and would overwrite a value given here.
 */
#include "game/rewards/achievements/AchievementData.h"

namespace pundo {

void AchievementData::Describe(Type<AchievementData>& type) {
    type.Field("group", &AchievementData::group);
    type.Field("achievementMax", &AchievementData::achievementMax);
    type.Field("achievementDescriptionID", &AchievementData::achievementDescriptionID).Names("text");
    type.Field("icon", &AchievementData::icon);
    type.Field("Rewards", &AchievementData::Rewards);
    type.Field("isHidden", &AchievementData::isHidden);
    type.Field("showHiddenWhenComplete", &AchievementData::showHiddenWhenComplete);
    type.Field("hideProgress", &AchievementData::hideProgress);
}

}  // namespace pundo
