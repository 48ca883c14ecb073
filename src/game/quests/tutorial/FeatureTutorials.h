/*
 * Gives each taught feature a story component on top of BaseStorySceneInstance. The handlers stand
 * for things the player does, and each passes a fixed TutorialStep to the base class, which starts
 * and completes it. The handlers make no check of their own that the earlier steps are done, so
 * callers must pick the one that matches the action. Chains whose feature may already be in use
 * override InitializeStory to catch up from the game's state.
 */
#pragma once

#include "game/quests/Tutorials.h"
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
    // Shows no explanation, unlike steps 2, 4 and 5.
    void DoneBikinKalduProgressQ3() { StartAndAutoCompleteQuest(TutorialStep::Broth3); }
    void AmbilKalduProgressQ4();
    // Ends the broth chain and tries to begin the blueprint chain, which has its own day test.
    void TaroKalduProgressQ5();
};

// Buying a seat.
class QuestTutorialBeliKursiSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialBeliKursiSceneInstance>& type);

    // Reads the price through itemToBuy, so that field must be set before the PC is opened.
    void OpenPcProgressQ1();
    void PurchaseFinishQ2();
    void TriggerEnterQ3() { StartAndAutoCompleteQuest(TutorialStep::Chair3); }

private:
    Ref<BuildItem> itemToBuy;  // the player is given its price
};

// Learning a skill.
class QuestTutorialSkillSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialSkillSceneInstance>& type);

    // Starts both steps when skillToCheck is unlocked and Skill2 is still unclaimed, then hands
    // over to the base class.
    void InitializeStory(const std::string& questID) override;
    void OpenPcProgressSkillQ1() { StartAndAutoCompleteQuest(TutorialStep::Skill1); }
    void FinishQuestQ2();

private:
    // Required in Describe, since InitializeStory decides by this skill alone.
    SkillIDEnum skillToCheck{};
};

// Claiming an achievement.
class QuestTutorialAchievementSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialAchievementSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    // Credits regular customers to the ledger as well as completing the step.
    void OpenMilestoneBoardProgressAchievementQ1();
    void FinishQuestQ2();

private:
    // The id whose claimed state tells InitializeStory that the player knows the feature already.
    std::string achievementToCheck;
};

// Upgrading a tool.
class QuestTutorialToolsSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialToolsSceneInstance>& type);

    void InitializeStory(const std::string& questID) override;
    void OpenPcProgressQ1() { StartAndAutoCompleteQuest(TutorialStep::Tools1); }
    // Also frees the PC and tries to begin the bills chain.
    void UpgradeToolsProgressQ2();
};

// Paying the bills, from the third day.
class QuestTutorialBillsSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialBillsSceneInstance>& type);

    void InitQ1();
    // Does not test the day itself. That test is in InitQ1, so a direct call goes ahead on
    // whatever day it is.
    void Day3Q1() { StartAndAutoCompleteQuest(TutorialStep::Bills1); }
    void OpenPcProgressQ2();
    void PayBillFinishQuestQ3();
    // The bill handlers do not call this, so paying alone does not switch these objects; it is
    // offered as a described operation.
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
    // Leaves the day test to InitQ1, as Day3Q1 does in the bills chain.
    void Day4Q1() { StartAndAutoCompleteQuest(TutorialStep::Blueprint1); }
    void OpenPcProgressBlueprintQ2();
    void FinishQuestQ3();
};

// Upgrading the cart.
class QuestTutorialRestoUpgradeSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialRestoUpgradeSceneInstance>& type);

    // Claims both steps for a save whose cart is above its lowest tier, zero.
    void InitializeStory(const std::string& questID) override;
    void OpenPcProgressQ1();
    void FinishQuestQ2();
};

// Buying and placing a table.
class QuestTutorialBeliMejaSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialBeliMejaSceneInstance>& type);

    // This chain starts no following step and lifts no mask: each of its four handlers deals with
    // its own step alone.
    void OpenPcProgressQ1() { StartAndAutoCompleteQuest(TutorialStep::Table1); }
    void BeliMejaProgressQ2() { StartAndAutoCompleteQuest(TutorialStep::Table2); }
    void TriggerEnterQ3() { StartAndAutoCompleteQuest(TutorialStep::Table3); }
    void PlaceMejaQ4() { StartAndAutoCompleteQuest(TutorialStep::Table4); }
};

// Finding the staff app, and paying the staff ahead in it.
class QuestTutorialStaffSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialStaffSceneInstance>& type);

    // Lifts the PC's mask too, so the payment step need not.
    void OpenStaffAppProgressQ1();
    void PayStaffProgressQ2() { StartAndAutoCompleteQuest(TutorialStep::Staff2); }
};

// Finding the daily challenges, from the tenth day.
class QuestTutorialDailyChallengeSceneInstance : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialDailyChallengeSceneInstance>& type);

    // Neither handler tests the day, so the tenth-day rule has to be kept before they are called.
    void OpenTaskProgressQ1() { StartAndAutoCompleteQuest(TutorialStep::DailyChallenge1); }
    void OpenDailyChallengeProgressQ2() { StartAndAutoCompleteQuest(TutorialStep::DailyChallenge2); }
};

// Keeping birds.
class QuestTutorialFeatureBirdFeeding : public BaseStorySceneInstance {
public:
    static void Describe(Type<QuestTutorialFeatureBirdFeeding>& type);

    // Triggers and purchases take turns up to step 4, then come the drop-off and a last trigger.
    // Each handler names its own step, so a trigger tied to the wrong one would complete the wrong
    // step.
    void TriggerEnterBirdFeedingQ1() { StartAndAutoCompleteQuest(TutorialStep::Birds1); }
    void PurchaseItemProgressBirdFeedingQ2() { StartAndAutoCompleteQuest(TutorialStep::Birds2); }
    void TriggerEnterBirdFeedingQ3() { StartAndAutoCompleteQuest(TutorialStep::Birds3); }
    void PurchaseItemProgressBirdFeedingQ4() { StartAndAutoCompleteQuest(TutorialStep::Birds4); }
    void DropOffTriggerBirdFeedingQ5() { StartAndAutoCompleteQuest(TutorialStep::Birds5); }
    void TriggerEnterBirdFeedingQ6() { StartAndAutoCompleteQuest(TutorialStep::Birds6); }
};

}  // namespace pundo
