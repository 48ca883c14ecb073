#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lists.h"

namespace pundo {

// The player's state of one step. Started, complete and claimed do not follow from one another.
struct QuestData {
    static constexpr int kNotStarted = -1;  // the progress of a step not yet begun

    bool IsStarted() const { return CurrentProgress > kNotStarted || isClaimed; }
    bool IsComplete() const { return CurrentProgress >= maxProgress; }
    void AddProgress(int value) { CurrentProgress += value; }

    std::string QuestID;
    int CurrentProgress = kNotStarted;  // steps of progress made, or kNotStarted
    int maxProgress = 0;                // steps of progress that complete it
    bool isClaimed = false;
};

// The player's state of one chain, in the order of its steps.
struct QuestDataHolder {
    QuestData* GetQuestData(std::string_view id) { return FindBy(QuestDatas, &QuestData::QuestID, id); }

    std::string questChain;
    std::vector<QuestData> QuestDatas;
};

}  // namespace pundo
