#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "game/quests/core/QuestNPC.h"

namespace pundo {

// A chain of quest steps. Its first step stands for it in lists and filters. Being an asset it never goes away, so a
// pointer to one of its steps may be kept.
class QuestNPCHolder : public Asset {
public:
    static void Describe(Type<QuestNPCHolder>& type);

    const QuestNPC& First() const { return questNPCs.at(0); }
    const QuestNPC& Last() const { return questNPCs.at(questNPCs.size() - 1); }

    bool IsFirstQuestAvailable() const;
    bool IsQuestChainCompleted() const;
    float GetChainCompletionPercentage() const;  // 0..1
    bool IsQuestChainTracked() const;
    // Of the steps that grant buffs: how far along the chain each ends, 0..1, and what it grants.
    std::vector<float> GetBuffPositions() const;
    std::vector<std::vector<QuestStatBuff>> GetBuffList() const;

    std::string questChainStringID;  // also the text id of its name; the asset's name unless given
    std::string questChainDescStringID;
    Sprite questChainIcon;
    std::vector<QuestNPC> questNPCs;

private:
    void OnLoaded() override;
};

}  // namespace pundo
