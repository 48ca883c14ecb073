/*
 * Sorts quest chains into three tabs, for tutorials, main quests and side quests, and handles
 * tracking and claiming them. Each chain becomes a group and each of its steps a card, built once
 * on the first frame. Later changes only re-sort them: quest events and claims go through
 * SortAllCards, while tracking and untracking sort all tabs without folding the groups. Opening a
 * tab sorts that tab and folds its groups.
 */
#include "game/devices/phone/apps/QuestAppSmartphoneUiScreen.h"

#include <algorithm>

#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/framework/audio/AudioManager.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"

namespace pundo {
namespace {

// Lower comes first among the chains that are not finished.
int Urgency(const Ref<QuestCardGroup>& group) {
    // An active chain gives 0, one whose first quest's level is reached gives 1, and one still out
    // of reach gives 2.
    if (group->IsQuestChainActive()) return 0;
    return group->IsFirstQuestLevelRequirementMet() ? 1 : 2;
}

}  // namespace

void QuestAppTab::Describe(Type<QuestAppTab>& type) {
    type.Field("panel", &QuestAppTab::panel).Required();
    type.Field("redIndicator", &QuestAppTab::redIndicator).Required();
    type.Field("list", &QuestAppTab::list);
}

void QuestAppTab::Sort(bool collapse) const {
    CardGroupList::Groups open, finished, hidden;
    for (const auto& group : list.groups) {
        group->SortCard();
        group->header->RefreshHeader();
        if (collapse) group->HideQuestCardPanel();
        // A hidden group still goes into one of the other two lists below. That is harmless to the
        // order, since Arrange moves hidden groups out of the content last.
        if (!group->IsFirstQuestAvailable()) hidden.push_back(group);
        (group->IsQuestChainCompleted() ? finished : open).push_back(group);
    }
    // Stable, so equal chains keep the order in which they were made. Chains A, B, C, D with
    // urgencies 2, 0, 1, 0 come out as B, D, C, A.
    std::ranges::stable_sort(open, {}, Urgency);
    // Finished chains with a reward waiting move to the front, right under the divider, and both
    // halves keep their order.
    std::ranges::stable_partition(finished, [](const auto& group) { return group->IsRewardReadyToClaim(); });
    list.Arrange(open, finished, hidden);
}

void QuestAppSmartphoneUiScreen::Describe(Type<QuestAppSmartphoneUiScreen>& type) {
    using Self = QuestAppSmartphoneUiScreen;
    type.Base<AnimatedScreen>();
    type.Field("tutorialTab", &Self::tutorialTab);
    type.Field("questTab", &Self::questTab);
    type.Field("sideQuestTab", &Self::sideQuestTab);
    type.Field("backBtn", &Self::backBtn).Required();
    type.Field("redIndicator", &Self::redIndicator);
    type.Operation("OnClickTutorialBtn", &Self::OnClickTutorialBtn);
    type.Operation("OnClickQuestBtn", &Self::OnClickQuestBtn);
    type.Operation("OnClickSideQuestBtn", &Self::OnClickSideQuestBtn);
    type.Operation("OnClickBackBtn", &Self::OnClickBackBtn);
}

void QuestAppSmartphoneUiScreen::OnFirstFrame() {
    const auto quests = QuestManager::Instance();
    for (const auto& chain : quests->QuestNPCHolderList()) AddChain(chain);
    for (StringEvent* change : {&quests->OnQuestStart, &quests->OnAddProgress, &quests->OnQuestClaimed})
        change->Add(this, &QuestAppSmartphoneUiScreen::SortAllCards);
}

void QuestAppSmartphoneUiScreen::AddChain(Ref<QuestNPCHolder> chain) {
    // The first step's type picks the tab for the whole chain, so a chain needs at least one step,
    // and later steps of another type stay with it.
    CardGroupList& list = TabOf(chain->First().questType).list;
    const auto group = list.AddGroup();
    group->Init(chain, this);
    int number = 0;
    for (const QuestNPC& step : chain->questNPCs) {
        const auto card = list.AddCard(*group);
        // The quest data is dereferenced unchecked, so each step's QuestID must be known to the
        // QuestManager. The number is raised before it is passed, so cards count from 1 and the
        // next line marks only the first.
        card->AssignCard(step, *QuestManager::Instance()->GetQuestData(step.QuestID), ++number);
        card->firstQuestLine = number == 1;
    }
}

QuestAppTab& QuestAppSmartphoneUiScreen::TabOf(QuestType kind) {
    if (kind == QuestType::MainQuest) return questTab;
    // Any type that is neither a main quest nor a tutorial lands among the side quests.
    return kind == QuestType::Tutorial ? tutorialTab : sideQuestTab;
}

void QuestAppSmartphoneUiScreen::OpenMenu() {
    PhoneApp::OpenMenu();
    OnClickBackBtn();
    CheckRedNotification();
}

void QuestAppSmartphoneUiScreen::CloseMenu() {
    PhoneApp::CloseMenu();
    CheckRedNotification();
}

void QuestAppSmartphoneUiScreen::BackBtnPressed() {
    // While rewards are being revealed the press does nothing. Otherwise it leaves the open tab
    // first, and only a second press closes the app.
    if (SmartphoneUIScript::OfPlayer()->IsRevealingRewards()) return;
    backBtn->IsActiveSelf() ? OnClickBackBtn() : CloseMenu();
}

void QuestAppSmartphoneUiScreen::OpenTab(const QuestAppTab& tab) {
    // The panel is shown before the sort, as a list whose content is inactive is not laid out.
    tab.panel->SetActive(true);
    tab.Sort(true);
    backBtn->SetActive(true);
}

void QuestAppSmartphoneUiScreen::OnClickBackBtn() {
    for (const auto& part : {tutorialTab.panel, questTab.panel, sideQuestTab.panel, backBtn}) part->SetActive(false);
}

void QuestAppSmartphoneUiScreen::CheckRedNotification() {
    const auto quests = QuestManager::Instance();
    const bool tutorial = quests->IsTutorialAvailable();
    const bool story = quests->IsStoryQuestAvailable();
    const bool side = quests->IsSideQuestAvailable();
    tutorialTab.redIndicator->SetActive(tutorial);
    questTab.redIndicator->SetActive(story);
    sideQuestTab.redIndicator->SetActive(side);
    // Unlike the tabs' indicators, this one is not a required field, so it may be empty.
    if (redIndicator) redIndicator->SetActive(tutorial || story || side);
}

void QuestAppSmartphoneUiScreen::SortTabs(bool collapse) {
    for (const QuestAppTab* tab : {&tutorialTab, &questTab, &sideQuestTab}) tab->Sort(collapse);
}

void QuestAppSmartphoneUiScreen::TrackQuest(Ref<QuestNPCHolder> chain) {
    // The mark is changed before the sort, so the cards are refreshed with the new state.
    QuestManager::Instance()->MarkQuestChain(*chain);
    SortTabs(false);
}

void QuestAppSmartphoneUiScreen::Untrack(Ref<QuestNPCHolder> chain) {
    MapScreenScript::Instance()->ClearQuestOrTutorial(*chain);
    SortTabs(false);
}

void QuestAppSmartphoneUiScreen::ClaimReward(Ref<QuestNPCHolder> chain) {
    // The reveal shows what this claim gives, and the notices rise for it: a step's reward given when it was done,
    // as most are, is not shown again as if it came now.
    const bool inTutorial = Quests::InTutorial();
    // The tutorial state is read once before the claim, so the claim and the steps after it agree
    // even if claiming changes that state. During the tutorial there is neither an advert nor a
    // reveal, but the cards are still sorted and the sound still plays.
    const std::vector<RewardData> given = QuestManager::Instance()->ClaimAllAvailableQuestRewards(*chain, !inTutorial);
    if (!inTutorial) {
        if (chain->questChainStringID != "Story0")
            VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialGeneral);
        // A claim that gives nothing new opens no reward screen, which would otherwise come up
        // empty.
        if (!given.empty()) SmartphoneUIScript::OfPlayer()->OpenClaimRewardScreen(given);
    }
    SortAllCards();
    PlaySFX("Claim Reward HP");
}

void QuestAppSmartphoneUiScreen::RefreshAllContentSizeFitter() {
    for (const QuestAppTab* tab : {&tutorialTab, &questTab, &sideQuestTab}) tab->list.LayOut();
}

}  // namespace pundo
