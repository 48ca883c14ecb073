/*
 * Turns a total of experience into a level and the progress inside it, by first capping the total
 * and then paying for the rows in order.
 */
#include "game/progression/level/LevelProgress.h"

#include "engine/core/Lists.h"

namespace pundo {
namespace {

float CalculateCurrMaxXP(const std::vector<LevelProperty>& levels, int maxLevel) {
    float limit = 0;
    int counted = 0;
    for (int i = 0; i < maxLevel && HasIndex(levels, i); ++i) {
        // A row whose level lies beyond those counted so far cannot be reached and adds nothing.
        if (counted + 1 < levels[i].level) continue;
        limit += static_cast<float>(levels[i].requiredXPThisLevel);
        // The last row is never completed, since no level follows it.
        if (++counted == Count(levels)) --limit;
    }
    return limit;
}

}  // namespace

LevelProgress LevelProgress::Of(float total, const std::vector<LevelProperty>& levels, int maxLevel) {
    LevelProgress progress;
    progress.maxXPLimit = CalculateCurrMaxXP(levels, maxLevel);
    // Rows of 100 and 200 give a limit of 299, so a total of 500 becomes level 2 with 199 of 200.
    progress.totalXP = std::min(total, progress.maxXPLimit);
    if (levels.empty()) return progress;

    progress.currXPRequired = levels.front().requiredXPThisLevel;
    float remaining = progress.totalXP;
    for (const LevelProperty& row : levels) {
        if (progress.level < row.level) break;
        if (remaining < row.requiredXPThisLevel) {
            progress.currXPRequired = row.requiredXPThisLevel;
            progress.currXPThisLevel = remaining;
            break;
        }
        remaining -= static_cast<float>(row.requiredXPThisLevel);
        ++progress.level;
    }
    // A table that starts above level 1 lifts the result to its first level.
    progress.level = std::max(progress.level, levels.front().level);
    return progress;
}

}  // namespace pundo
