#pragma once

#include "game/framework/Singleton.h"
#include "game/quests/executions/QuestExecutions.h"
#include "game/quests/story/StoryRecords.h"

namespace pundo {

class QuestDialogScript;
enum class TutorialStep;

// The scene's side of one quest chain: the objects of each step, its executions and cutscenes, and the hand-over to
// the next step. A quest character below it, with its story id, initialises it. Derived scripts add named hooks.
class BaseStorySceneInstance : public SceneInstance<BaseStorySceneInstance> {
public:
    static void Describe(Type<BaseStorySceneInstance>& type);

    bool IsStoryIDMatch(std::string_view id) const { return id == storyID; }
    const std::string& StoryID() const { return storyID; }
    const std::string& CurrQuestID() const { return currQuestID; }  // empty once the chain is done

    // Takes the ongoing step, or "" for a finished chain. Only the first call counts.
    virtual void InitializeStory(const std::string& questID);
    void InitQuests();
    void DoQuestPersistentExecutions();
    void DoInitializeQuestExecution(const std::string& questID);

    // The common form of every hook. It does nothing for a claimed step.
    void StartAndAutoCompleteQuest(const std::string& questID);
    void AutoCompleteQuest(const std::string& questID);
    void AddQuestProgress(const std::string& questID);
    void StartQuestAndCutscene(const std::string& questID);
    // The same for a tutorial's step.
    void StartAndAutoCompleteQuest(TutorialStep step);
    void StartQuestAndCutscene(TutorialStep step);
    void ResetQuestProgress(const std::string& questID);
    // Holds the player until the step's ending cutscene is over. With the flag the trigger can fire again.
    void TriggerEnterStartQuest(const std::string& questID, bool resetQuestProgress);
    // Points the marker at this chain if it is open, unless the player is following another of its kind.
    void TrackIfIdle();
    void ClaimQuestChainRewards(const std::string& questChainID);
    // Only for rewards that the claim has given, unless forced.
    void ShowRewardScreen(const std::string& questID);
    void ForceShowRewardScreen(const std::string& questID);

    // Each goes on at once when the step has no such cutscene.
    void StartStartingCutscene(const std::string& cutsceneID);
    void StartEndingCutscene(const std::string& cutsceneID);
    void SkipDialogue();
    void ChooseDialogueOption(int choice);

    // The container is a field of the derived script, which passes its own finishing operation as the skip.
    void StartTimeline(const QuestTimelineContainer& timeline, Callback<> OnSkipCutscene);
    void TimelineFinished(const QuestTimelineContainer& timeline);

    void ActivateObjectsDuringQuest(const std::string& questID);
    void DeactivateAllObjectsDuringQuest();
    void ActivateObjectsAfterChapterComplete(bool isFinalQuestComplete);

    // Short ways to the rest of the game, for wiring in data.
    void SetPlayerCanMove(bool canMove);
    void SetPlayerLook(bool canLook);
    void SetHUD(bool enabled);
    void FreezePlayerAndCamera();
    void TeleportPlayer(Ref<SceneObject> to);
    void ShowPartCompleteImage();
    void ShowPopUpNotice(const std::string& messageStringID);
    void ShowPopUpTutorial(const std::string& messageStringID);
    void PlayBGM(const std::string& bgmID);
    void PlaySceneBGM();
    void PauseBGM();
    void ChangeTime(float time);
    void SaveAllData();

    std::vector<QuestExecutions> questExecutions;  // one to a step, in the chain's order
    std::vector<ObjectsDuringQuest> objectsDuringQuest;

protected:
    void OnFirstFrame() override;

    bool isInitialized = false;

private:
    using Turn = QuestExecutionList QuestExecutions::*;

    static void DescribeHelpers(Type<BaseStorySceneInstance>& type);
    Ref<QuestDialogScript> DialogScript() const;
    const QuestExecutions* EntryOf(std::string_view questID) const;
    void Run(Turn turn, std::string questID);
    void BeginCurrentStep();
    void FinishStep(const std::string& questID);
    void ExecuteAfterQuest(const std::string& finishedID, const std::string& nextQuestID);
    void MarkNextQuestAfterEndingCutscene(const std::string& finishedID);
    void WaitForLevel();
    void QuestLevelReachedListener(const std::string& questID);
    void ListenToClock(bool listen);
    void OnDayStartEventCallback() { Run(&QuestExecutions::onDayStartExecution, currQuestID); }
    void OnNightStartEventCallback() { Run(&QuestExecutions::onNightStartExecution, currQuestID); }
    void OnQuestProgressedBySleepingListener(const std::string& questID);
    void SetTimelineMode(bool on);

    std::string storyID;
    std::vector<Ref<SceneObject>> objectsToDeactivateOnInitialize;
    ObjectsActivateDeactivateAfterQuest objectsAfterFinalQuest;
    std::string currQuestID;
    Ref<SceneObject> currentActiveTimeline;
    bool isTimelineDone = true;  // no film runs until StartTimeline, so a stray end signal finishes nothing
};

}  // namespace pundo
