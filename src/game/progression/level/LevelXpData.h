#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "game/framework/MoneyType.h"

namespace pundo {

// One row of a level table.
struct LevelProperty {
    static void Describe(Type<LevelProperty>& type);

    int level = 0;                // a player level
    int requiredXPThisLevel = 0;  // to pass on to the next
    MoneyType mobileRewardMoneyType = MoneyType::Lp;
    float mobileReward = 0;  // in its money type, as is the PC's
    MoneyType pcRewardMoneyType = MoneyType::Lp;
    float pcReward = 0;  // in its money type
};

// The experience that each level takes.
class LevelXpData : public Asset {
public:
    static void Describe(Type<LevelXpData>& type);

    // From 1 up to one more than there are rows.
    int CalculateCurrLevel(float totalXP) const;

    std::vector<LevelProperty> levels;
};

}  // namespace pundo
