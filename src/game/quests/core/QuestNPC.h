#pragma once

#include <string>
#include <vector>

#include "game/quests/core/QuestStatBuff.h"
#include "game/quests/map/QuestMarkableIDEnum.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/achievements/AchievementGroup.h"

namespace pundo {

class BuildItem;

enum class QuestType { MainQuest, SideQuest, RelationshipQuest, Tutorial };
enum class QuestObjectiveIconType { None, Lp, Crystal, Items, CustomIcons };
enum class QuestAvailableTime { AllTheTime, DaytimeOnly, NighttimeOnly };
enum class QuestAvailablePlatformTypeEnum { All, Pc, Mobile };
enum class QuestMarkableTypeEnum { Markable, ShowOnHUDOnly, NotMarkable };

// Where the marker of a step points in one scene.
struct QuestMarkableContainer {
    static void Describe(Type<QuestMarkableContainer>& type);

    std::string sceneLocation;
    QuestMarkableIDEnum markableTargetIDEnum{};
};

// One step of a quest chain, with or without a person in it.
struct QuestNPC {
    static void Describe(Type<QuestNPC>& type);

    bool IsFinalQuest() const { return NextQuestID.empty(); }
    bool IsMarkable() const { return markableType != QuestMarkableTypeEnum::NotMarkable; }
    const std::vector<RewardData>& Rewards() const { return rewardsMobile; }
    void CompleteAchievement() const;
    std::vector<Sprite> GetQuestIcons() const;
    // The names of the objective's items, joined by commas.
    std::string GetItemNamesString() const;

    bool IsQuestAvailableTime() const;
    bool IsLaundryRankRequirementMet() const;
    bool IsStaffUnlockRequirementMet() const;
    bool IsDayRequirementMet() const;
    bool IsQuestsNeededCompleted() const;
    bool IsGenderPlayerSuitable() const;
    bool IsPlatformAvailable() const { return availableOnPlatform != QuestAvailablePlatformTypeEnum::Pc; }

    std::string QuestID;
    int MaxProgress = 1;      // steps of progress that complete it
    std::string NextQuestID;  // the step written after this one unless given; empty for the last
    QuestType questType = QuestType::MainQuest;

    // How it is shown
    std::string questNameStringID;
    std::string questDescStringID;
    QuestObjectiveIconType objIconType = QuestObjectiveIconType::None;
    std::vector<Ref<BuildItem>> objIconBuildItems;
    std::vector<Sprite> customIconQuest;
    bool hideProgress = false;
    bool showQuestOnQuestLog = true;
    bool showDetailsOnUpcomingQuest = false;
    bool isPlayStartQuestSFX = false;
    bool isPlayFinishQuestSFX = false;
    QuestMarkableTypeEnum markableType = QuestMarkableTypeEnum::Markable;
    std::vector<QuestMarkableContainer> markableList;

    // When it is open
    int minLevelRequirement = 0;     // a player level
    int laundryRankRequirement = 0;  // a business rank
    int dayRequirement = 0;          // a day number
    bool unlockedWithAnyStaff = false;
    std::vector<std::string> staffUnlockRequirement;
    QuestAvailableTime availableTime = QuestAvailableTime::AllTheTime;
    std::vector<std::string> showOnQuestLogWhenTheseQuestsDone;
    bool hideBasedOnGender = false;
    int showOnQuestLogIfPlayerGender = 0;  // 0 male, 1 female
    QuestAvailablePlatformTypeEnum availableOnPlatform = QuestAvailablePlatformTypeEnum::All;

    // How it ends
    bool questProgressedBySleeping = false;
    bool autoClaimReward = false;  // otherwise the rewards wait in the journal and the phone
    std::vector<RewardData> rewardsMobile;
    bool completeAchievement = false;
    AchievementGroup achToComplete = AchievementGroup::NONE;
    std::vector<QuestStatBuff> statBuffOnComplete;
};

}  // namespace pundo
