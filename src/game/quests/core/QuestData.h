#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lists.h"

namespace pundo {

// The player's state of one step. Started, complete and claimed do not follow from one another.
struct QuestData {
    static constexpr int kNotStarted = -1;

    bool IsStarted() const { return CurrentProgress > kNotStarted || isClaimed; }
    bool IsComplete() const { return CurrentProgress >= maxProgress; }
    void AddProgress(int value) { CurrentProgress += value; }

    std::string QuestID;
    int CurrentProgress = kNotStarted;
    int maxProgress = 0;
    bool isClaimed = false;
};

// The player's state of one chain, in the order of its steps.
struct QuestDataHolder {
    QuestData* GetQuestData(std::string_view id) { return FindBy(QuestDatas, &QuestData::QuestID, id); }

    std::string questChain;
    std::vector<QuestData> QuestDatas;
};

}  // namespace pundo
