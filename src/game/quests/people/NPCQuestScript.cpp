/*
 * Takes a character through a quest chain one step at a time. Once the game manager is ready, the
 * current step is looked up from the chain's starting id and kept in currentQuest, where null
 * means there is nothing left to offer. An interaction offers, claims or hands over according to
 * what the quest manager says of that step, and a claim moves currentQuest on to the next one.
 * Signs and triggers are switched through questUtility, while cutscenes go through the story
 * instance when a story id is set.
 */
#include "game/quests/people/NPCQuestScript.h"

#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/items/interaction/kinds/OnTriggerPayMoney.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/people/NPCQuestUtility.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/triggers/QuestTriggers.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {

void NPCQuestScript::Describe(Type<NPCQuestScript>& type) {
    using Self = NPCQuestScript;
    type.Field("storyID", &Self::storyID);
    type.Field("startingQuestID", &Self::startingQuestID).Names("quest");
    type.Field("questUtility", &Self::questUtility).Required();
    type.Field("onFinishQuest", &Self::onFinishQuest);
    type.Operation("InteractQuestNPC", &Self::InteractQuestNPC);
    type.Operation("ProgressQuestGiveItem", &Self::ProgressQuestGiveItem);
    type.Operation("ProgressQuestPayMoney", &Self::ProgressQuestPayMoney);
    type.Operation("RefreshCurrQuest", &Self::RefreshCurrQuest);
    type.Operation("RefreshCurrOngoingQuestGiveItem", &Self::RefreshCurrOngoingQuestGiveItem);
    type.Operation("RefreshCurrOngoingQuestPayMoney", &Self::RefreshCurrOngoingQuestPayMoney);
}

// Initialize reads the quest and story managers, so it is handed to the game manager's wait
// instead of running here directly.
void NPCQuestScript::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &NPCQuestScript::Initialize});
}

void NPCQuestScript::Initialize() {
    const std::string id = GetCurrQuestID();
    currentQuest = QuestManager::Instance()->GetQuestNPC(id);
    // A chain that is finished during play goes through ClaimStep, which retires the character
    // without raising this event.
    if (!currentQuest) {
        Retire();
        onFinishQuest.Raise();
    } else if (storyID.empty()) {
        // Without a story the character sets up its own signs. With one they are left alone here,
        // and the story gets the current id below, even an empty one.
        questUtility->SetInteractionTrigger(true);
        ShowCurrQuest();
    }
    if (!storyID.empty()) StoryReferenceManager::Instance()->SetStoryInitialize(storyID, id);
}

Ref<BaseStorySceneInstance> NPCQuestScript::Story() const {
    return storyID.empty() ? nullptr : StoryReferenceManager::Instance()->GetStoryInstance(storyID);
}

std::string NPCQuestScript::GetCurrQuestID() const {
    const QuestData* step = QuestManager::Instance()->GetQuestDataOngoingProgress(startingQuestID);
    return step ? step->QuestID : "";
}

bool NPCQuestScript::IsQuestStarted() const {
    return QuestManager::Instance()->IsQuestStarted(GetCurrQuestID());
}

void NPCQuestScript::InteractQuestNPC() {
    if (!currentQuest) return;
    const auto quests = QuestManager::Instance();
    // The order of the checks decides the case: what is neither unstarted nor complete is under
    // way and goes to the hand-over.
    if (!quests->IsQuestStarted(currentQuest->QuestID)) return OfferStep(*currentQuest);
    if (quests->IsQuestComplete(currentQuest->QuestID)) return ClaimStep(*currentQuest);
    TakeHandOver();
}

void NPCQuestScript::OfferStep(const QuestNPC& step) {
    const auto quests = QuestManager::Instance();
    if (!quests->IsQuestLevelRequirementMet(step.QuestID)) {
        return PopupTextManager::Instance()->AddTextToQueue({"quest_level_not_met"}, PopupTextManager::LEFT_POP_UP);
    }
    // Only rewards of the Item type count towards bag room, so two items and one other reward ask
    // for 2 slots. The check comes before StartQuest, so a refusal leaves the step on offer.
    const auto items = std::ranges::count(step.Rewards(), RewardTypeEnum::Item, &RewardData::RewardType);
    if (step.autoClaimReward && !RequireBagRoom(static_cast<int>(items))) return;

    PlaySFX("Quest Interact");
    quests->StartQuest(step.QuestID);
    questUtility->ShowInProgress(step.QuestID);
    if (const auto story = Story()) story->StartStartingCutscene(step.QuestID);
}

// The signs are set before the story goes on, so that its cutscene and its executions have the last word.
void NPCQuestScript::ClaimStep(const QuestNPC& step) {
    const auto quests = QuestManager::Instance();
    quests->ClaimCompletedQuest(step.QuestID);
    // Only the pointer moves on. The step reference still names the claimed step, so the ending
    // cutscene below gets the finished id and not the next one.
    currentQuest = quests->GetQuestNPC(step.NextQuestID);
    currentQuest ? questUtility->ShowAvailable() : Retire();
    if (const auto story = Story()) story->StartEndingCutscene(step.QuestID);
}

void NPCQuestScript::TakeHandOver() {
    const auto give = questUtility->giveItemInteraction;
    const auto pay = questUtility->payMoneyInteraction;
    // An interaction takes part only while its own object is switched on, which the
    // RefreshCurrOngoing methods decide.
    if (give && give->Object()->IsActiveSelf()) give->CheckAndGiveItem();
    if (pay && pay->Object()->IsActiveSelf()) pay->CheckAndPayMoney();
}

void NPCQuestScript::Retire() {
    questUtility->SetInteractionTrigger(false);
    questUtility->SetQuestCanvas(false);
    questUtility->SetMapIconInactive();
}

void NPCQuestScript::ProgressQuestGiveItem() {
    if (!IsQuestStarted()) return;
    QuestManager::Instance()->AddQuestProgress(GetCurrQuestID(), 1);
    PlaySFX("GiveItemQuest");
    RefreshCurrOngoingQuestGiveItem();
}

void NPCQuestScript::ProgressQuestPayMoney() {
    if (!IsQuestStarted()) return;
    const auto quests = QuestManager::Instance();
    const QuestNPC& step = *quests->GetQuestNPC(GetCurrQuestID());
    // Paying fills the step in one go: with a MaxProgress of 5 it adds 5, where giving an item
    // adds 1 for each success.
    quests->AddQuestProgress(step.QuestID, step.MaxProgress);
    RefreshCurrOngoingQuestPayMoney();
}

void NPCQuestScript::ShowCurrQuest() {
    IsQuestStarted() ? questUtility->ShowInProgress(GetCurrQuestID()) : questUtility->ShowAvailable();
}

void NPCQuestScript::RefreshCurrQuest() {
    const auto quests = QuestManager::Instance();
    currentQuest = quests->GetQuestNPC(GetCurrQuestID());
    if (!currentQuest) return Retire();

    const bool isComplete = quests->IsQuestComplete(currentQuest->QuestID);
    // The character can be talked to when the step is to be offered or claimed, but not while it
    // is under way.
    questUtility->SetInteractionTrigger(isComplete || !IsQuestStarted());
    ShowCurrQuest();
    // Removing first keeps a single subscription however often this is called, and a complete step
    // needs none.
    quests->OnQuestFinish.RemoveOwner(this);
    if (!isComplete) quests->OnQuestFinish.Add(this, &NPCQuestScript::QuestCompleteListener);
}

void NPCQuestScript::QuestCompleteListener(const std::string& id) {
    // The event carries the id of whichever quest finished, so the others are ignored.
    if (!currentQuest || id != currentQuest->QuestID) return;
    questUtility->SetInteractionTrigger(true);
    questUtility->ShowAvailable();
    QuestManager::Instance()->OnQuestFinish.RemoveOwner(this);
}

// Both callers use the result as the active flag of their interaction. A complete step therefore
// closes the hand-over and opens the talk trigger for the claim. With no step left it returns
// false and leaves the signs as they are.
bool NPCQuestScript::RefreshHandOver() {
    const auto quests = QuestManager::Instance();
    const std::string id = GetCurrQuestID();
    currentQuest = quests->GetQuestNPC(id);
    if (!currentQuest) return false;
    questUtility->SetInteractionTrigger(quests->IsQuestComplete(id));
    questUtility->ShowInProgress(id);
    return !quests->IsQuestComplete(id);
}

void NPCQuestScript::RefreshCurrOngoingQuestGiveItem() {
    questUtility->SetActiveGiveItemInteraction(RefreshHandOver());
}

void NPCQuestScript::RefreshCurrOngoingQuestPayMoney() {
    questUtility->SetActivePayMoneyInteraction(RefreshHandOver());
}

}  // namespace pundo
