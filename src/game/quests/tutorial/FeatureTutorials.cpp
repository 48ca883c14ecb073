/*
 * Moves the feature tutorials forward as the player acts. A handler completes its own step and may
 * then start the next one with a cutscene, show a one-time explanation or lift the mask from the
 * PC or the HUD. The InitializeStory overrides first look at the game's state, so that a save
 * which has the feature already is brought into line before the base class sets the story up. Two
 * chains lead on to others: the last broth step tries the blueprint chain, and the tool upgrade
 * tries the bills.
 */
#include "game/quests/tutorial/FeatureTutorials.h"

#include "game/devices/pc/PcOpScreen.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/tools/ToolsManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/quests/tutorial/TutorialUIBlockerScript.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

namespace {

constexpr int kBillsDay = 3;
constexpr int kBlueprintDay = 4;
constexpr int kCustomersForFirstAchievement = 10;

void Explain(OneTimePopUpTypeEnum topic) {
    OneTimePopUpManagers::Instance()->TryShowPopUp(topic);
}

// Without a PC screen there is nothing to unmask, and the call does nothing.
void UnmaskPc() {
    if (const auto desktop = PcOpScreen::Existing()) desktop->tutorialUiBlocker->DeactivateBlocker();
}

void UnmaskHud() {
    if (const auto blocker = TutorialUIBlockerScript::OfScreens()) blocker->DeactivateBlocker();
}

// These two are for a saved game that has the feature already.
void StartSilently(std::initializer_list<TutorialStep> steps) {
    // Starts the steps and no more: no progress is added and nothing is claimed, in contrast to
    // CompleteSilently.
    for (const TutorialStep step : steps) QuestManager::Instance()->StartQuest(Tutorials::Id(step));
}

void CompleteSilently(std::initializer_list<TutorialStep> steps) {
    const auto quests = QuestManager::Instance();
    for (const TutorialStep step : steps) {
        const std::string_view id = Tutorials::Id(step);
        // The order matters: a step is started, given one unit of progress and only then claimed.
        // Each step goes through all three before the next one begins, so Tools1 has been through
        // its claim when Tools2 starts.
        quests->StartQuest(id);
        quests->AddQuestProgress(id, 1);
        quests->ClaimCompletedQuest(id);
    }
}

}  // namespace

void QuestTutorialKalduSceneInstance::Describe(Type<QuestTutorialKalduSceneInstance>& type) {
    using Self = QuestTutorialKalduSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Operation("TriggerEnterQ2", &Self::TriggerEnterQ2);
}

void QuestTutorialKalduSceneInstance::TriggerEnterQ2() {
    StartAndAutoCompleteQuest(TutorialStep::Broth2);
    Explain(OneTimePopUpTypeEnum::TutorKalduCaraBikin);
}

void QuestTutorialKalduSceneInstance::AmbilKalduProgressQ4() {
    StartAndAutoCompleteQuest(TutorialStep::Broth4);
    Explain(OneTimePopUpTypeEnum::TutorKalduCaraPakai);
}

void QuestTutorialKalduSceneInstance::TaroKalduProgressQ5() {
    StartAndAutoCompleteQuest(TutorialStep::Broth5);
    Explain(OneTimePopUpTypeEnum::TutorKalduAmbil);
    // The story may not be found, and InitQ1 has its own day test. Broth finished on day 3
    // therefore starts nothing here, while on day 4 it leads straight to the first blueprint step.
    if (const auto blueprint = FindStory<QuestTutorialBlueprintSceneInstance>()) blueprint->InitQ1();
}

void QuestTutorialBeliKursiSceneInstance::Describe(Type<QuestTutorialBeliKursiSceneInstance>& type) {
    using Self = QuestTutorialBeliKursiSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Field("itemToBuy", &Self::itemToBuy).Required();
    type.Operation("TriggerEnterQ3", &Self::TriggerEnterQ3);
}

void QuestTutorialBeliKursiSceneInstance::OpenPcProgressQ1() {
    // First, since the claim saves a game whose PC stays masked until the seat is bought.
    GameManager::Instance()->AddCurrency(itemToBuy->itemPrice.moneyType, itemToBuy->itemPrice.BuyPrice());
    StartAndAutoCompleteQuest(TutorialStep::Chair1);
    // Chair2 is only started here. PurchaseFinishQ2 completes it once the seat is bought.
    StartQuestAndCutscene(TutorialStep::Chair2);
}

void QuestTutorialBeliKursiSceneInstance::PurchaseFinishQ2() {
    StartAndAutoCompleteQuest(TutorialStep::Chair2);
    // Chair3 stays open after the purchase until TriggerEnterQ3 completes it.
    StartQuestAndCutscene(TutorialStep::Chair3);
    UnmaskPc();
}

void QuestTutorialSkillSceneInstance::Describe(Type<QuestTutorialSkillSceneInstance>& type) {
    type.Base<BaseStorySceneInstance>();
    type.Field("skillToCheck", &QuestTutorialSkillSceneInstance::skillToCheck).Required();
}

void QuestTutorialSkillSceneInstance::InitializeStory(const std::string& questID) {
    // Catches a save in which the skill is unlocked but the last step is not yet claimed. It has
    // to run before the base call, so that both steps are started by the time the story is
    // initialized.
    if (!Tutorials::Claimed(TutorialStep::Skill2) && SkillManager::Instance()->IsSkillUnlocked(skillToCheck)) {
        StartSilently({TutorialStep::Skill1, TutorialStep::Skill2});
    }
    BaseStorySceneInstance::InitializeStory(questID);
}

void QuestTutorialSkillSceneInstance::FinishQuestQ2() {
    StartAndAutoCompleteQuest(TutorialStep::Skill2);
    UnmaskPc();
}

void QuestTutorialAchievementSceneInstance::Describe(Type<QuestTutorialAchievementSceneInstance>& type) {
    using Self = QuestTutorialAchievementSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Field("achievementToCheck", &Self::achievementToCheck).Required();
}

void QuestTutorialAchievementSceneInstance::InitializeStory(const std::string& questID) {
    // Works like the skill chain, with the claimed achievement as the sign that the player knows
    // the feature. The steps are started but not claimed.
    if (!Tutorials::Claimed(TutorialStep::Achievement2) &&
        AchievementManager::Instance()->IsAchievementClaimed(achievementToCheck)) {
        StartSilently({TutorialStep::Achievement1, TutorialStep::Achievement2});
    }
    BaseStorySceneInstance::InitializeStory(questID);
}

void QuestTutorialAchievementSceneInstance::OpenMilestoneBoardProgressAchievementQ1() {
    // Credits ten to the customer group before the step completes, so that the credit is already
    // in the ledger when the quest moves on.
    Ledger::AddAchievement(AchievementGroup::RegulerCustomer, kCustomersForFirstAchievement);
    StartAndAutoCompleteQuest(TutorialStep::Achievement1);
}

void QuestTutorialAchievementSceneInstance::FinishQuestQ2() {
    StartAndAutoCompleteQuest(TutorialStep::Achievement2);
    // The mask lifted here is the HUD's; the other handlers that lift one lift the PC's.
    UnmaskHud();
}

void QuestTutorialToolsSceneInstance::Describe(Type<QuestTutorialToolsSceneInstance>& type) {
    type.Base<BaseStorySceneInstance>();
}

void QuestTutorialToolsSceneInstance::InitializeStory(const std::string& questID) {
    // Tier 0 counts as not upgraded and leaves the chain to be played. From tier 1 on, both steps
    // are started, progressed and claimed at once, unless Tools2 is claimed already.
    if (!Tutorials::Claimed(TutorialStep::Tools2) &&
        ToolsManager::Instance()->GetToolCurrTier(ToolTypeEnum::TrashBag) > 0) {
        CompleteSilently({TutorialStep::Tools1, TutorialStep::Tools2});
    }
    BaseStorySceneInstance::InitializeStory(questID);
}

void QuestTutorialToolsSceneInstance::UpgradeToolsProgressQ2() {
    UnmaskPc();
    StartAndAutoCompleteQuest(TutorialStep::Tools2);
    // Leads on to the bills if that story is found. Its InitQ1 still tests the day, so an upgrade
    // on day 2 completes no bill step.
    if (const auto bills = FindStory<QuestTutorialBillsSceneInstance>()) bills->InitQ1();
}

void QuestTutorialBillsSceneInstance::Describe(Type<QuestTutorialBillsSceneInstance>& type) {
    using Self = QuestTutorialBillsSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Field("objectsAfterQ2", &Self::objectsAfterQ2);
    type.Operation("InitQ1", &Self::InitQ1);
    type.Operation("SetObjAfterQ2", &Self::SetObjAfterQ2);
}

void QuestTutorialBillsSceneInstance::InitQ1() {
    // Days 1 and 2 fall through without effect, so InitQ1 has to be called again later for the
    // chain to begin. It is a described operation as well as being called after the tool upgrade.
    if (Ledger::Day() >= kBillsDay) Day3Q1();
}

void QuestTutorialBillsSceneInstance::OpenPcProgressQ2() {
    StartAndAutoCompleteQuest(TutorialStep::Bills2);
    StartQuestAndCutscene(TutorialStep::Bills3);
    // The mask goes as soon as Bills3 has started, so the PC is free while the bill is still
    // unpaid. PayBillFinishQuestQ3 lifts it once more.
    UnmaskPc();
}

void QuestTutorialBillsSceneInstance::PayBillFinishQuestQ3() {
    StartAndAutoCompleteQuest(TutorialStep::Bills3);
    UnmaskPc();
}

void QuestTutorialBlueprintSceneInstance::Describe(Type<QuestTutorialBlueprintSceneInstance>& type) {
    using Self = QuestTutorialBlueprintSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Operation("InitQ1", &Self::InitQ1);
}

void QuestTutorialBlueprintSceneInstance::InitializeStory(const std::string& questID) {
    // Zero already counts as an unlocked room here and only a negative value as none, whereas the
    // tool and cart tiers must be above zero.
    if (!Tutorials::Claimed(TutorialStep::Blueprint3) &&
        BusinessUpgradeManager::Instance()->floor1RoomGridCurrUnlocked >= 0) {
        StartSilently({TutorialStep::Blueprint1, TutorialStep::Blueprint2, TutorialStep::Blueprint3});
    }
    BaseStorySceneInstance::InitializeStory(questID);
}

void QuestTutorialBlueprintSceneInstance::InitQ1() {
    // Day 3 does nothing, day 4 and later complete Blueprint1 through Day4Q1. The last broth step
    // calls this too, which covers a player who finishes the broth late.
    if (Ledger::Day() >= kBlueprintDay) Day4Q1();
}

void QuestTutorialBlueprintSceneInstance::OpenPcProgressBlueprintQ2() {
    StartAndAutoCompleteQuest(TutorialStep::Blueprint2);
    // The PC's mask is left as it is while Blueprint3 is open; FinishQuestQ3 lifts it.
    StartQuestAndCutscene(TutorialStep::Blueprint3);
}

void QuestTutorialBlueprintSceneInstance::FinishQuestQ3() {
    StartAndAutoCompleteQuest(TutorialStep::Blueprint3);
    UnmaskPc();
}

void QuestTutorialRestoUpgradeSceneInstance::Describe(Type<QuestTutorialRestoUpgradeSceneInstance>& type) {
    type.Base<BaseStorySceneInstance>();
}

void QuestTutorialRestoUpgradeSceneInstance::InitializeStory(const std::string& questID) {
    const int cartTier = BusinessUpgradeManager::Instance()->GetFeatureCurrTier(BusinessFeatureIDEnum::GerobakPundo);
    // With the cart at tier 1 or higher and Upgrade2 unclaimed, both steps are claimed before the
    // base class initializes the story. At tier 0 the player goes through them.
    if (!Tutorials::Claimed(TutorialStep::Upgrade2) && cartTier > 0)
        CompleteSilently({TutorialStep::Upgrade1, TutorialStep::Upgrade2});
    BaseStorySceneInstance::InitializeStory(questID);
}

void QuestTutorialRestoUpgradeSceneInstance::OpenPcProgressQ1() {
    StartAndAutoCompleteQuest(TutorialStep::Upgrade1);
    // Upgrade2 is left open for FinishQuestQ2, which also lifts the mask from the PC.
    StartQuestAndCutscene(TutorialStep::Upgrade2);
}

void QuestTutorialRestoUpgradeSceneInstance::FinishQuestQ2() {
    StartAndAutoCompleteQuest(TutorialStep::Upgrade2);
    UnmaskPc();
}

void QuestTutorialBeliMejaSceneInstance::Describe(Type<QuestTutorialBeliMejaSceneInstance>& type) {
    using Self = QuestTutorialBeliMejaSceneInstance;
    type.Base<BaseStorySceneInstance>();
    type.Operation("TriggerEnterQ3", &Self::TriggerEnterQ3);
}

void QuestTutorialStaffSceneInstance::Describe(Type<QuestTutorialStaffSceneInstance>& type) {
    type.Base<BaseStorySceneInstance>();
}

void QuestTutorialStaffSceneInstance::OpenStaffAppProgressQ1() {
    StartAndAutoCompleteQuest(TutorialStep::Staff1);
    // Finding the app is enough to free the PC; the later payment step does not touch the mask.
    UnmaskPc();
}

void QuestTutorialDailyChallengeSceneInstance::Describe(Type<QuestTutorialDailyChallengeSceneInstance>& type) {
    type.Base<BaseStorySceneInstance>();
}

void QuestTutorialFeatureBirdFeeding::Describe(Type<QuestTutorialFeatureBirdFeeding>& type) {
    using Self = QuestTutorialFeatureBirdFeeding;
    type.Base<BaseStorySceneInstance>();
    // Steps 3 and 5 are the ones offered as operations; the chain's other steps are plain methods.
    type.Operation("TriggerEnterBirdFeedingQ3", &Self::TriggerEnterBirdFeedingQ3);
    type.Operation("DropOffTriggerBirdFeedingQ5", &Self::DropOffTriggerBirdFeedingQ5);
}

}  // namespace pundo
