#pragma once

#include "game/quests/story/BaseStorySceneInstance.h"

namespace pundo {

// The short chains that teach one feature each after the first day. Their gates are in Tutorials.

class AchievementData;
class BuildItem;
enum class SkillIDEnum;

// Cooking broth. The first step is a talk.
class QuestTutorialKalduSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialKalduSceneInstance>& type);

    void TriggerEnterQ2();
    void DoneBikinKalduProgressQ3() { StartAndAutoCompleteQuest("tutorial-kaldu-3"); }
    void AmbilKalduProgressQ4();
    void TaroKalduProgressQ5();
};

// Buying a seat.
class QuestTutorialBeliKursiSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialBeliKursiSceneInstance>& type);

    void OpenPcProgressQ1();
    void PurchaseFinishQ2();
    void TriggerEnterQ3() { StartAndAutoCompleteQuest("tutor-beli-kursi-3"); }

private:
    Ref<BuildItem> itemToBuy;  // the player is given its price
};

// Learning a skill.
class QuestTutorialSkillSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialSkillSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    void OpenPcProgressSkillQ1() { StartAndAutoCompleteQuest("tutor-skill-1"); }
    void FinishQuestQ2();

private:
    SkillIDEnum skillToCheck{};
};

// Claiming an achievement.
class QuestTutorialAchievementSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialAchievementSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    void OpenMilestoneBoardProgressAchievementQ1();
    void FinishQuestQ2();

private:
    std::string achievementToCheck;
};

// Upgrading a tool.
class QuestTutorialToolsSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialToolsSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    void OpenPcProgressQ1() { StartAndAutoCompleteQuest("tutor-tools-1"); }
    void UpgradeToolsProgressQ2();
};

// Paying the bills, from the third day.
class QuestTutorialBillsSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialBillsSceneInstance>& type);

    void InitQ1();
    void Day3Q1() { StartAndAutoCompleteQuest("tutorial-bills-1"); }
    void OpenPcProgressQ2();
    void PayBillFinishQuestQ3();
    void SetObjAfterQ2(bool active) { objectsAfterQ2.ActivateDeactivateObjects(active); }

private:
    ObjectsToActivateDeactivate objectsAfterQ2;
};

// Building a room, from the fourth day.
class QuestTutorialBlueprintSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialBlueprintSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    void InitQ1();
    void Day4Q1() { StartAndAutoCompleteQuest("tutorial-blueprint-1"); }
    void OpenPcProgressBlueprintQ2();
    void FinishQuestQ3();
};

// Upgrading the cart.
class QuestTutorialRestoUpgradeSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialRestoUpgradeSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    void OpenPcProgressQ1();
    void FinishQuestQ2();
};

// Buying and placing a table.
class QuestTutorialBeliMejaSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialBeliMejaSceneInstance>& type);

    void OpenPcProgressQ1() { StartAndAutoCompleteQuest("tutorial-beli-meja-1"); }
    void BeliMejaProgressQ2() { StartAndAutoCompleteQuest("tutorial-beli-meja-2"); }
    void TriggerEnterQ3() { StartAndAutoCompleteQuest("tutorial-beli-meja-3"); }
    void PlaceMejaQ4() { StartAndAutoCompleteQuest("tutorial-beli-meja-4"); }
};

// Finding the staff app, and paying the staff ahead in it.
class QuestTutorialStaffSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialStaffSceneInstance>& type);

    void OpenStaffAppProgressQ1();
    void PayStaffProgressQ2() { StartAndAutoCompleteQuest("tutorial-staff-2"); }
};

// Finding the daily challenges, from the tenth day.
class QuestTutorialDailyChallengeSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialDailyChallengeSceneInstance>& type);

    void OpenTaskProgressQ1() { StartAndAutoCompleteQuest("tutorial-daily-challenge-1"); }
    void OpenDailyChallengeProgressQ2() { StartAndAutoCompleteQuest("tutorial-daily-challenge-2"); }
};

// Keeping birds.
class QuestTutorialFeatureBirdFeeding : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialFeatureBirdFeeding>& type);

    void TriggerEnterBirdFeedingQ1() { StartAndAutoCompleteQuest("tutor-feature-bird-feeding-1"); }
    void PurchaseItemProgressBirdFeedingQ2() { StartAndAutoCompleteQuest("tutor-feature-bird-feeding-2"); }
    void TriggerEnterBirdFeedingQ3() { StartAndAutoCompleteQuest("tutor-feature-bird-feeding-3"); }
    void PurchaseItemProgressBirdFeedingQ4() { StartAndAutoCompleteQuest("tutor-feature-bird-feeding-4"); }
    void DropOffTriggerBirdFeedingQ5() { StartAndAutoCompleteQuest("tutor-feature-bird-feeding-5"); }
    void TriggerEnterBirdFeedingQ6() { StartAndAutoCompleteQuest("tutor-feature-bird-feeding-6"); }
};

}  // namespace pundo
