/*
 * Links the steps of a chain when it is loaded and answers questions about the chain as a whole.
 * Progress comes from the claimed steps and the QuestManager, so nothing about the player is
 * stored here. First and Last need at least one step in the chain.
 */
#include "game/quests/core/QuestNPCHolder.h"

#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"

namespace pundo {

void QuestNPCHolder::Describe(Type<QuestNPCHolder>& type) {
    type.Field("questChainStringID", &QuestNPCHolder::questChainStringID).Names("text");
    type.Field("questChainDescStringID", &QuestNPCHolder::questChainDescStringID).Names("text");
    type.Field("questChainIcon", &QuestNPCHolder::questChainIcon);
    type.Field("questNPCs", &QuestNPCHolder::questNPCs).Required();
}

void QuestNPCHolder::OnLoaded() {
    if (questChainStringID.empty()) questChainStringID = Name();
    // Steps A, B and C become A to B and B to C. C keeps its empty id, which is what IsFinalQuest
    // looks for; an id given in the data is left alone.
    for (int i = 0; HasIndex(questNPCs, i + 1); ++i) {
        if (questNPCs[i].NextQuestID.empty()) questNPCs[i].NextQuestID = questNPCs[i + 1].QuestID;
    }
}

bool QuestNPCHolder::IsFirstQuestAvailable() const {
    const QuestNPC& step = First();
    // The hours in availableTime are not part of this, so a chain can be available while its first
    // step is closed for the day.
    return step.showQuestOnQuestLog && step.IsLaundryRankRequirementMet() && step.IsStaffUnlockRequirementMet() &&
           step.IsPlatformAvailable() && step.IsDayRequirementMet() && step.IsQuestsNeededCompleted() &&
           step.IsGenderPlayerSuitable();
}

bool QuestNPCHolder::IsQuestChainCompleted() const {
    return Quests::Claimed(Last().QuestID);
}

float QuestNPCHolder::GetChainCompletionPercentage() const {
    const auto claimed = std::ranges::count_if(questNPCs, Quests::Claimed, &QuestNPC::QuestID);
    return static_cast<float>(claimed) / static_cast<float>(questNPCs.size());
}

bool QuestNPCHolder::IsQuestChainTracked() const {
    const QuestData* current = QuestManager::Instance()->GetQuestDataOngoingProgress(First().QuestID);
    return current && current->QuestID == QuestManager::TrackedID(First().questType);
}

std::vector<float> QuestNPCHolder::GetBuffPositions() const {
    std::vector<float> positions;
    for (int i = 0; HasIndex(questNPCs, i); ++i) {
        // A step's end is its index plus one: in a chain of four, buffs on the second and fourth
        // steps give 0.5 and 1. GetBuffList uses the same test and order, so the two lists match
        // by index.
        if (!questNPCs[i].statBuffOnComplete.empty()) positions.push_back((i + 1.f) / Count(questNPCs));
    }
    return positions;
}

std::vector<std::vector<QuestStatBuff>> QuestNPCHolder::GetBuffList() const {
    std::vector<std::vector<QuestStatBuff>> buffs;
    for (const QuestNPC& step : questNPCs) {
        if (!step.statBuffOnComplete.empty()) buffs.push_back(step.statBuffOnComplete);
    }
    return buffs;
}

}  // namespace pundo
