/*
 * Moves one story along its quest steps and carries out the executions configured for each step.
 * InitializeStory sets the scene up once from the current step's id. After that, the ending
 * cutscene of a step leads to FinishStep, which moves currQuestID on, runs the finished step's
 * executions and either opens the next step or waits for the level it needs. The order of
 * questExecutions matters, since the lasting effects of earlier steps are replayed along it when
 * the scene is set up.
 */
#include "game/quests/story/BaseStorySceneInstance.h"

#include "game/business_day/clock/DayNightManager.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/rewards/claim/ClaimRewardScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void BaseStorySceneInstance::Describe(Type<BaseStorySceneInstance>& type) {
    using Self = BaseStorySceneInstance;
    type.Field("storyID", &Self::storyID).Required();
    type.Field("questExecutions", &Self::questExecutions);
    type.Field("objectsToDeactivateOnInitialize", &Self::objectsToDeactivateOnInitialize);
    type.Field("objectsDuringQuest", &Self::objectsDuringQuest);
    type.Field("objectsAfterFinalQuest", &Self::objectsAfterFinalQuest);
    type.Operation("InitQuests", &Self::InitQuests);
    type.Operation("DoQuestPersistentExecutions", &Self::DoQuestPersistentExecutions);
    type.Operation("DoInitializeQuestExecution", &Self::DoInitializeQuestExecution);
    // The method is overloaded for TutorialStep, so a plain member pointer would not tell which
    // one is meant; the lambda picks the string version.
    type.Operation("StartAndAutoCompleteQuest",
                   [](Self& story, const std::string& id) { story.StartAndAutoCompleteQuest(id); });
    type.Operation("AutoCompleteQuest", &Self::AutoCompleteQuest);
    type.Operation("AddQuestProgress", &Self::AddQuestProgress);
    type.Operation("StartQuestAndCutscene",
                   [](Self& story, const std::string& id) { story.StartQuestAndCutscene(id); });
    type.Operation("ResetQuestProgress", &Self::ResetQuestProgress);
    type.Operation("TrackIfIdle", &Self::TrackIfIdle);
    type.Operation("ClaimQuestChainRewards", &Self::ClaimQuestChainRewards);
    type.Operation("ShowRewardScreen", &Self::ShowRewardScreen);
    type.Operation("ForceShowRewardScreen", &Self::ForceShowRewardScreen);
    type.Operation("StartStartingCutscene", &Self::StartStartingCutscene);
    type.Operation("StartEndingCutscene", &Self::StartEndingCutscene);
    type.Operation("SkipDialogue", &Self::SkipDialogue);
    type.Operation("ChooseDialogueOption", &Self::ChooseDialogueOption);
    type.Operation("ActivateObjectsDuringQuest", &Self::ActivateObjectsDuringQuest);
    type.Operation("DeactivateAllObjectsDuringQuest", &Self::DeactivateAllObjectsDuringQuest);
    type.Operation("ActivateObjectsAfterChapterComplete", &Self::ActivateObjectsAfterChapterComplete);
    // One method is registered under two names, with the reset flag fixed to false here and to
    // true below.
    type.Operation("TriggerEnterStartQuest",
                   [](Self& story, const std::string& id) { story.TriggerEnterStartQuest(id, false); });
    type.Operation("TriggerEnterStartQuestAndReset",
                   [](Self& story, const std::string& id) { story.TriggerEnterStartQuest(id, true); });
    DescribeHelpers(type);
}

void BaseStorySceneInstance::OnFirstFrame() {
    // Where no quest manager exists, the story goes without this listener.
    if (const auto quests = QuestManager::Existing()) {
        quests->OnQuestCompletedBySleeping.Add(this, &BaseStorySceneInstance::OnQuestProgressedBySleepingListener);
    }
}

Ref<QuestDialogScript> BaseStorySceneInstance::DialogScript() const {
    return Get<QuestDialogScript>();
}

// The result points into questExecutions itself, and InitQuests relies on that when it compares
// addresses.
const QuestExecutions* BaseStorySceneInstance::EntryOf(std::string_view questID) const {
    return FindBy(questExecutions, &QuestExecutions::questID, questID);
}

// The id is a copy, since an execution may move the story on.
void BaseStorySceneInstance::Run(Turn turn, std::string questID) {
    // The member pointer selects which of the entry's execution lists is carried out, so one
    // method serves every stage of a step. An id without an entry does nothing.
    if (const QuestExecutions* entry = EntryOf(questID)) Executes(entry->*turn, {storyID, questID});
}

void BaseStorySceneInstance::InitializeStory(const std::string& questID) {
    // The exchange sets the flag and returns its old value, so a later call ends here and leaves
    // the running story untouched.
    if (std::exchange(isInitialized, true)) return;
    currQuestID = questID;
    // Characters and objects are switched off before any execution runs, so that the executions
    // start from the same scene each time and are not undone afterwards.
    for (const auto& npc : Object()->GetAllInChildren<NPCQuestScript>(Search::WithInactive)) npc->SetActive(false);
    SetAllActive(objectsToDeactivateOnInitialize, false);
    DeactivateAllObjectsDuringQuest();

    if (currQuestID.empty()) {
        // An empty id means that no step is left, so the lasting effects of all entries are
        // restored without asking which were claimed.
        for (const QuestExecutions& entry : questExecutions)
            Executes(entry.persistentAfterFinishExecution, {storyID, ""});
    } else if (QuestManager::Instance()->IsQuestLevelRequirementMet(currQuestID)) {
        BeginCurrentStep();
    } else if (EntryOf(currQuestID)) {
        WaitForLevel();
    } else {
        // A step without an entry has no level-not-met execution to run, so only the effects of
        // the claimed steps are restored.
        DoQuestPersistentExecutions();
    }
}

// Runs at set-up when the level suffices, or later from the level listener. The objects are
// switched after the executions, so the step's object list has the last word here.
void BaseStorySceneInstance::BeginCurrentStep() {
    InitQuests();
    ActivateObjectsDuringQuest(currQuestID);
}

void BaseStorySceneInstance::InitQuests() {
    ListenToClock(true);
    const QuestExecutions* current = EntryOf(currQuestID);
    if (!current) return DoQuestPersistentExecutions();

    const QuestExecutionContext context{storyID, currQuestID};
    for (const QuestExecutions& entry : questExecutions) {
        // With entries A, B and C and B as the current step, A's persistent execution runs, the
        // loop stops at B, and then B's initializeQuest runs.
        if (&entry == current) break;
        Executes(entry.persistentAfterFinishExecution, context);
    }
    Executes(current->initializeQuest, context);
}

void BaseStorySceneInstance::DoQuestPersistentExecutions() {
    for (const QuestExecutions& entry : questExecutions) {
        // The replay ends at the first unclaimed entry: with A claimed, B unclaimed and C claimed,
        // only A's effects are restored. Each execution gets its own entry's id, whereas
        // InitQuests passes the current step's id.
        if (!Quests::Claimed(entry.questID)) break;
        Executes(entry.persistentAfterFinishExecution, {storyID, entry.questID});
    }
}

void BaseStorySceneInstance::DoInitializeQuestExecution(const std::string& questID) {
    Run(&QuestExecutions::initializeQuest, questID);
}

// Relies on currQuestID naming the step that is held back, since the listener compares against it.
// The clock listeners are dropped meanwhile and come back through InitQuests.
void BaseStorySceneInstance::WaitForLevel() {
    Run(&QuestExecutions::levelNotMetExecution, currQuestID);
    ListenToClock(false);
    StringEvent& reached = QuestManager::Instance()->OnNewQuestLevelReached;
    reached.RemoveOwner(this);
    reached.Add(this, &BaseStorySceneInstance::QuestLevelReachedListener);
}

void BaseStorySceneInstance::QuestLevelReachedListener(const std::string& questID) {
    // Another quest's level may be reached first, and the story then goes on waiting.
    if (questID != currQuestID) return;
    QuestManager::Instance()->OnNewQuestLevelReached.RemoveOwner(this);
    BeginCurrentStep();
}

void BaseStorySceneInstance::ListenToClock(bool listen) {
    const auto clock = DayNightManager::Existing();
    if (!clock) return;
    // Removing before adding keeps one subscription for each event when InitQuests runs
    // repeatedly. With listen set to false only the removal takes place.
    clock->OnDayStartEvent.Remove(this, &BaseStorySceneInstance::OnDayStartEventCallback);
    clock->OnNightStartEvent.Remove(this, &BaseStorySceneInstance::OnNightStartEventCallback);
    if (!listen) return;
    clock->OnDayStartEvent.Add(this, &BaseStorySceneInstance::OnDayStartEventCallback);
    clock->OnNightStartEvent.Add(this, &BaseStorySceneInstance::OnNightStartEventCallback);
}

void BaseStorySceneInstance::OnQuestProgressedBySleepingListener(const std::string& questID) {
    // Only the ending is played here, without the progress and the claim that AutoCompleteQuest
    // makes.
    if (questID == currQuestID) StartEndingCutscene(questID);
}

void BaseStorySceneInstance::StartAndAutoCompleteQuest(const std::string& questID) {
    // A claimed step is not started again and its ending is not replayed.
    if (Quests::Claimed(QuestDialogScript::StepOf(questID))) return;
    QuestManager::Instance()->StartQuest(QuestDialogScript::StepOf(questID));
    AutoCompleteQuest(questID);
}

void BaseStorySceneInstance::AutoCompleteQuest(const std::string& questID) {
    // The quest manager is addressed by the step's id, while the ending cutscene is looked up by
    // the id as it was given.
    const std::string step = QuestDialogScript::StepOf(questID);
    AddQuestProgress(step);
    QuestManager::Instance()->ClaimCompletedQuest(step);
    StartEndingCutscene(questID);
}

void BaseStorySceneInstance::AddQuestProgress(const std::string& questID) {
    QuestManager::Instance()->AddQuestProgress(questID, 1);
}

void BaseStorySceneInstance::StartAndAutoCompleteQuest(TutorialStep step) {
    StartAndAutoCompleteQuest(std::string(Tutorials::Id(step)));
}

void BaseStorySceneInstance::StartQuestAndCutscene(TutorialStep step) {
    StartQuestAndCutscene(std::string(Tutorials::Id(step)));
}

void BaseStorySceneInstance::StartQuestAndCutscene(const std::string& questID) {
    QuestManager::Instance()->StartQuest(questID);
    StartStartingCutscene(questID);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
}

void BaseStorySceneInstance::ResetQuestProgress(const std::string& questID) {
    QuestManager::Instance()->ResetQuestProgress(questID);
    OfflineDataManager::Instance()->MarkSaveIsRequired();
}

void BaseStorySceneInstance::TriggerEnterStartQuest(const std::string& questID, bool resetQuestProgress) {
    // The claim is checked here because the call below claims the step. For a step claimed earlier
    // that call plays nothing, so a player held still would not be released.
    const std::string step = QuestDialogScript::StepOf(questID);
    // Only the end of a dialogue lets the player go again.
    if (!Quests::Claimed(step) && DialogScript()->HasEndingCutscene(questID)) {
        SetPlayerCanMove(false);
        SetPlayerLook(false);
    }
    StartAndAutoCompleteQuest(questID);
    // The reset also runs when the step had been claimed before and nothing was played.
    if (resetQuestProgress) ResetQuestProgress(step);
}

void BaseStorySceneInstance::TrackIfIdle() {
    const auto quests = QuestManager::Instance();
    const auto chain = quests->GetQuestChain(currQuestID);
    // The chain is marked only if its first quest is available and nothing of the same quest type
    // is tracked, so a choice the player has made is kept.
    if (chain && chain->IsFirstQuestAvailable() && QuestManager::TrackedID(chain->First().questType).empty()) {
        quests->MarkQuestChain(*chain);
    }
}

void BaseStorySceneInstance::ClaimQuestChainRewards(const std::string& questChainID) {
    const auto quests = QuestManager::Instance();
    if (const auto chain = quests->GetQuestNPCHolder(questChainID)) quests->ClaimAllAvailableQuestRewards(*chain);
}

void BaseStorySceneInstance::ShowRewardScreen(const std::string& questID) {
    const QuestNPC* step = QuestManager::Instance()->GetQuestNPC(questID);
    // Rewards that are not claimed automatically bring up no screen here; ForceShowRewardScreen
    // leaves this check out.
    if (step && step->autoClaimReward) ForceShowRewardScreen(questID);
}

void BaseStorySceneInstance::ForceShowRewardScreen(const std::string& questID) {
    const std::vector<RewardData> rewards = QuestManager::Instance()->GetQuestRewards(questID);
    if (!rewards.empty()) ClaimRewardScript::Show(rewards);
}

void BaseStorySceneInstance::StartStartingCutscene(const std::string& cutsceneID) {
    // The callback may run long after this call has returned, so it holds its own copy of the id.
    // It is used with and without a cutscene, so the startQuest executions run in both cases.
    const Callback<> begin{this, [this, cutsceneID] {
                               Run(&QuestExecutions::startQuest, cutsceneID);
                               QuestManager::Instance()->PlayQuestStartSFX(cutsceneID);
                           }};
    DialogScript()->StartStartingCutscene(cutsceneID, {.OnNoCutscene = begin, .OnCutsceneFinish = begin});
}

void BaseStorySceneInstance::StartEndingCutscene(const std::string& cutsceneID) {
    // The id is reduced to its step before it is stored, since FinishStep works on steps and not
    // on cutscenes.
    const Callback<> finish{this, [this, step = QuestDialogScript::StepOf(cutsceneID)] { FinishStep(step); }};
    DialogScript()->StartEndingCutscene(cutsceneID, {.OnNoCutscene = finish, .OnCutsceneFinish = finish});
}

void BaseStorySceneInstance::FinishStep(const std::string& questID) {
    // The local copy keeps the id of the next step steady for ExecuteAfterQuest, even if an
    // execution changes currQuestID on the way.
    const std::string next = QuestManager::Instance()->GetQuestNext(questID);
    // The story moves on before anything else runs, because WaitForLevel and the marking of the
    // next quest read currQuestID as the step to come.
    currQuestID = next;
    ShowRewardScreen(questID);
    QuestManager::Instance()->PlayQuestFinishSFX(questID);
    ExecuteAfterQuest(questID, next);
    // The claim saved the game before the marker had moved on.
    SaveAllData();
}

void BaseStorySceneInstance::ExecuteAfterQuest(const std::string& finishedID, const std::string& nextQuestID) {
    // When the next step's level is not reached, the finished step keeps its lasting effects, but
    // its finishQuest executions and the marking are left out. An empty next id ends the story and
    // passes on to the steps below.
    if (!nextQuestID.empty() && !QuestManager::Instance()->IsQuestLevelRequirementMet(nextQuestID)) {
        Run(&QuestExecutions::persistentAfterFinishExecution, finishedID);
        return WaitForLevel();
    }
    // The objects change before the executions, so finishQuest can still alter what the next
    // step's list has set.
    ActivateObjectsDuringQuest(nextQuestID);
    Run(&QuestExecutions::finishQuest, finishedID);
    Run(&QuestExecutions::persistentAfterFinishExecution, finishedID);
    MarkNextQuestAfterEndingCutscene(finishedID);
}

void BaseStorySceneInstance::MarkNextQuestAfterEndingCutscene(const std::string& finishedID) {
    // This reads currQuestID and not an id handed down, so if the executions have moved the story
    // on, the mark goes to where it now stands.
    QuestManager::Instance()->MarkNextQuest(finishedID, currQuestID, true);
}

void BaseStorySceneInstance::SkipDialogue() {
    DialogScript()->SkipDialogue();
}

void BaseStorySceneInstance::ChooseDialogueOption(int choice) {
    DialogScript()->ChooseDialogueOption(choice);
}

void BaseStorySceneInstance::ActivateObjectsDuringQuest(const std::string& questID) {
    // Clearing first keeps the previous step's objects from staying on, and an id without an entry
    // leaves them all off.
    DeactivateAllObjectsDuringQuest();
    if (const ObjectsDuringQuest* entry = FindBy(objectsDuringQuest, &ObjectsDuringQuest::questID, questID)) {
        entry->objects.ActivateDeactivateObjects(true);
    }
}

void BaseStorySceneInstance::DeactivateAllObjectsDuringQuest() {
    for (const ObjectsDuringQuest& entry : objectsDuringQuest) entry.objects.DeactivateAllObjects();
}

void BaseStorySceneInstance::ActivateObjectsAfterChapterComplete(bool isFinalQuestComplete) {
    objectsAfterFinalQuest.ActivateDeactivateObjects(isFinalQuestComplete);
}

}  // namespace pundo
