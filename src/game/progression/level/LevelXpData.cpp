/*
 * Describes the level table to the engine and finds the level that a total reaches by paying for
 * its rows in order.
 */
#include "game/progression/level/LevelXpData.h"

namespace pundo {

void LevelProperty::Describe(Type<LevelProperty>& type) {
    type.Field("level", &LevelProperty::level).Required();
    type.Field("requiredXPThisLevel", &LevelProperty::requiredXPThisLevel).Required();
    type.Field("mobileRewardMoneyType", &LevelProperty::mobileRewardMoneyType);
    type.Field("mobileReward", &LevelProperty::mobileReward);
    type.Field("pcRewardMoneyType", &LevelProperty::pcRewardMoneyType);
    type.Field("pcReward", &LevelProperty::pcReward);
}

void LevelXpData::Describe(Type<LevelXpData>& type) {
    type.Field("levels", &LevelXpData::levels);
}

int LevelXpData::CalculateCurrLevel(float totalXP) const {
    int level = 1;
    for (const LevelProperty& row : levels) {
        // With rows of 100 and 200, a total of 150 gives level 2 and 350 gives level 3. A gap in
        // the level numbers ends the climb.
        if (level < row.level || totalXP < row.requiredXPThisLevel) break;
        totalXP -= row.requiredXPThisLevel;
        ++level;
    }
    return level;
}

}  // namespace pundo
