#pragma once

#include <vector>

#include "game/progression/level/LevelXpData.h"

namespace pundo {

// Where a total of experience stands in a level table.
struct LevelProgress {
    // The total is cut to what the first maxLevel rows can hold.
    static LevelProgress Of(float total, const std::vector<LevelProperty>& levels, int maxLevel);

    int level = 1;              // a player level
    float currXPThisLevel = 0;  // XP
    int currXPRequired = 0;     // XP
    float totalXP = 0;          // XP
    float maxXPLimit = 0;       // XP
};

}  // namespace pundo
