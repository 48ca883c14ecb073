#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/quests/core/QuestData.h"
#include "game/quests/core/QuestNPCHolder.h"

namespace pundo {

struct Quest_Data;

using StringEvent = Event<const std::string&>;

// Holds every quest chain and the player's state of each step. An unknown id answers false, null or "", and an
// operation on one does nothing. For a simple gate use Quests.h.
class QuestManager : public SingletonSceneSpecific<QuestManager> {
public:
    static void Describe(Type<QuestManager>& type);

    // Only the first call counts. From then on a QuestData stays where it is.
    void LoadQuestData(const std::vector<Quest_Data>& saved);
    void SaveQuestData() const;

    const std::vector<Ref<QuestNPCHolder>>& QuestNPCHolderList() const { return questNPCHolderList; }
    QuestData* GetQuestData(std::string_view id);
    const QuestNPC* GetQuestNPC(std::string_view id) const;
    QuestDataHolder* GetQuestDataHolder(std::string_view chainID);
    Ref<QuestNPCHolder> GetQuestNPCHolder(std::string_view chainID) const;
    // The chain that the step belongs to.
    Ref<QuestNPCHolder> GetQuestChain(std::string_view id) const;
    std::string GetQuestChainName(std::string_view id) const;
    std::string GetQuestNext(std::string_view id) const { return FieldOf(id, &QuestNPC::NextQuestID); }
    std::string GetQuestDescriptionsStringID(std::string_view id) const {
        return FieldOf(id, &QuestNPC::questDescStringID);
    }
    std::vector<Sprite> GetQuestIcon(std::string_view id) const;
    std::vector<RewardData> GetQuestRewards(std::string_view id) const { return FieldOf(id, &QuestNPC::rewardsMobile); }
    float GetMaxProgress(const QuestData& data) const;  // -1 without a definition
    std::vector<QuestData*> GetAllQuestDatas();
    // The first unclaimed step from this one on; null once the chain is done.
    QuestData* GetQuestDataOngoingProgress(std::string_view id);

    bool IsQuestStarted(std::string_view id) const;
    bool IsQuestComplete(std::string_view id) const;
    bool IsCompletedQuestClaimed(std::string_view id) const;
    bool IsHideQuestProgress(std::string_view id) const { return FieldOf(id, &QuestNPC::hideProgress); }
    bool IsQuestPlayStartSFX(std::string_view id) const { return FieldOf(id, &QuestNPC::isPlayStartQuestSFX); }
    bool IsQuestPlayFinishSFX(std::string_view id) const { return FieldOf(id, &QuestNPC::isPlayFinishQuestSFX); }
    bool IsQuestProgressedBySleeping(std::string_view id) const {
        return FieldOf(id, &QuestNPC::questProgressedBySleeping);
    }
    bool IsQuestAvailableTime(std::string_view id) const;
    bool IsQuestLevelRequirementMet(std::string_view id) const;

    void StartQuest(std::string_view id);
    // Both are ignored unless the step is started, and neither complete nor claimed.
    void AddQuestProgress(std::string_view id, int value);
    void SetQuestProgressValue(std::string_view id, int value);
    // The step need not be complete. It saves the game, if that is allowed.
    void ClaimCompletedQuest(std::string_view id);
    void ResetQuestProgress(std::string_view id);
    void PlayQuestStartSFX(std::string_view id) const;
    void PlayQuestFinishSFX(std::string_view id) const;

    // A reward is pending from the claim of its step until it is given, which happens once.
    bool IsRewardAvailableToClaim(const QuestNPCHolder& chain) const;
    std::vector<RewardData> GetQuestRewards(const QuestNPCHolder& chain, bool checkOnlyCompleted,
                                            bool checkUnclaimed) const;
    // Gives every pending reward of the chain's claimed leading steps, each with its notice when asked, and answers
    // what it gave, in step order: nothing that an earlier claim gave already.
    std::vector<RewardData> ClaimAllAvailableQuestRewards(const QuestNPCHolder& chain, bool withNotices = false);

    // Whether the phone has a chain of that kind to show.
    bool IsTutorialAvailable() const { return HasChainToShow(QuestType::Tutorial); }
    bool IsStoryQuestAvailable() const { return HasChainToShow(QuestType::MainQuest); }
    bool IsSideQuestAvailable() const { return HasChainToShow(QuestType::SideQuest); }

    // The step that the player tracks. Tutorials have a marker of their own; all other kinds share one.
    static const std::string& TrackedID(QuestType kind);
    // Moves the marker on, unless the player is tracking something else.
    void MarkNextQuest(std::string_view prevQuestID, std::string_view nextQuestID, bool clearIfNextQuestIsEmpty);
    void MarkQuestChain(const QuestNPCHolder& chain);
    // Without the flag, only a step whose time of day is over is untracked. True when it was.
    bool CheckClearQuestMarker(std::string_view id, bool clearEvenIfAllTheTime);
    void CheckClearAllQuestMarker();

    void LeveledUpCheckQuest(int playerLevel) const;
    void CompleteCurrentSleepQuests();

    std::vector<QuestStatBuff> GetStatBuff(QuestStatBuffTypeEnum type) const;
    void CheckAndCalculateStatBuff(std::string_view id);

    // Neither gives rewards, and the caller saves.
    void SkipTutorial();
    void SkipAllQuests();

    // Each carries the step's id.
    StringEvent OnQuestStart;
    StringEvent OnAddProgress;
    StringEvent OnQuestFinish;
    StringEvent OnQuestClaimed;
    StringEvent OnQuestCompletedBySleeping;
    StringEvent OnNewQuestLevelReached;
    Event<QuestStatBuffTypeEnum> OnTotalStatBuffChanged;

    bool isInTutorial = false;  // set by the first-day tutorial's scene script

    // What the colour keys in quest texts stand for, in the journal and on the HUD and cards.
    Color questLogItemColor, questLogNPCColor, questLogNormalColor, questLogImportantColor;
    Color questLogPlaceColor, questLogLpColor, questLogCrystalColor;
    Color questHUDItemColor, questHUDNPCColor, questHUDNormalColor, questHUDImportantColor;
    Color questHUDPlaceColor, questHUDLpColor, questHUDCrystalColor;

private:
    // The same in the definitions and in the player's state.
    struct Place {
        int chain;  // index of the chain
        int step;   // index of the step in it
    };

    void InitializeAwake() override;
    void OnFirstFrame() override;
    const QuestData* FindData(std::string_view id) const;
    bool HasChainToShow(QuestType kind) const;
    // False when they were given already.
    bool GiveRewardsOnce(const QuestNPC& step, bool withNotices = false);
    void CalculateTotalStatBuff();
    Routine HandleRewardQuestNgaco();

    template <class Value>
    Value FieldOf(std::string_view id, Value QuestNPC::*field) const {
        const QuestNPC* step = GetQuestNPC(id);
        return step ? step->*field : Value();
    }

    std::string chainsPath = "Quests";  // every chain in this folder, in the order of the files
    std::vector<Ref<QuestNPCHolder>> questNPCHolderList;
    std::map<std::string, Place, std::less<>> places;
    std::vector<QuestDataHolder> QuestDatas;
    std::vector<QuestStatBuff> totalStatBuff;
    bool hasLoadedSave = false;
};

}  // namespace pundo
