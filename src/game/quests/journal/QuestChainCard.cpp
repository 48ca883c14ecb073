/*
 * Fills a chain's journal entry and sends clicks to the journal panel that handles its kind of
 * quest. Init stores the holder and the journal and has to come first, since the other methods
 * dereference them. RefreshCard then reads the lock and completion state afresh each time. The
 * relationship entry reuses all this and adds a bar of its own.
 */
#include "game/quests/journal/QuestChainCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/journal/QuestJournal.h"
#include "game/quests/journal/RelationshipQuestPanel.h"

namespace pundo {

void QuestChainCard::Describe(Type<QuestChainCard>& type) {
    type.Field("questChainIcon", &QuestChainCard::questChainIcon).Required();
    type.Field("questChainName", &QuestChainCard::questChainName).Required();
    type.Field("iconNamePanel", &QuestChainCard::iconNamePanel).Required();
    type.Field("selectBtn", &QuestChainCard::selectBtn).Required();
    type.Field("selectedIndicator", &QuestChainCard::selectedIndicator).Required();
    type.Field("levelLockedPanel", &QuestChainCard::levelLockedPanel).Required();
    type.Field("levelLockedText", &QuestChainCard::levelLockedText).Required();
    type.Field("chainCompletedPanel", &QuestChainCard::chainCompletedPanel).Required();
}

void QuestChainCard::Init(Ref<QuestNPCHolder> holder, Ref<QuestJournal> journal) {
    questNpcHolder = holder;
    questJournal = journal;
    questChainIcon->SetSprite(holder->questChainIcon);
    // A chain without an icon hides the image.
    questChainIcon->SetActive(static_cast<bool>(holder->questChainIcon));
    questChainName->SetStringIDText(holder->questChainStringID);
    // Written even for an open chain, because RefreshCard only switches the panel around it.
    levelLockedText->SetStringIDText("questlog-level-locked", {{"{lvl}", holder->First().minLevelRequirement}});
    // The call is virtual, so a derived entry's own click handling runs although the base class
    // connects the button.
    selectBtn->onClick.Add(this, [this] { OnBtnClicked(); });
    RefreshCard();
}

// The lock and the name panel exclude each other; the completed panel is set independently of
// both.
void QuestChainCard::RefreshCard() {
    const bool open = IsFirstQuestLevelRequirementMet();
    levelLockedPanel->SetActive(!open);
    iconNamePanel->SetActive(open);
    chainCompletedPanel->SetActive(IsQuestChainCompleted());
}

// Types other than these two are ignored here; the relationship entry overrides the method
// instead.
void QuestChainCard::OnBtnClicked() {
    const QuestType kind = questNpcHolder->First().questType;
    if (kind == QuestType::MainQuest) questJournal->mainQuest->SelectQuestChain(questNpcHolder);
    if (kind == QuestType::SideQuest) questJournal->sideQuest->SelectQuestChain(questNpcHolder);
}

// Meant to be given the chosen chain on each card, so that the old choice loses its mark as the
// new one gains it.
void QuestChainCard::SetSelectedIndicator(Ref<QuestNPCHolder> selected) {
    selectedIndicator->SetActive(selected == questNpcHolder);
}

bool QuestChainCard::IsFirstQuestAvailable() const {
    return questNpcHolder->IsFirstQuestAvailable();
}

bool QuestChainCard::IsQuestChainCompleted() const {
    return questNpcHolder->IsQuestChainCompleted();
}

// Looks at the first quest alone, unlike the method of the same name in QuestCardGroup, which
// considers all its cards.
bool QuestChainCard::IsQuestChainActive() const {
    return QuestManager::Instance()->IsQuestStarted(questNpcHolder->First().QuestID);
}

bool QuestChainCard::IsFirstQuestLevelRequirementMet() const {
    return QuestManager::Instance()->IsQuestLevelRequirementMet(questNpcHolder->First().QuestID);
}

void RelationshipQuestChainCard::Describe(Type<RelationshipQuestChainCard>& type) {
    type.Base<QuestChainCard>();
    type.Field("friendshipBar", &RelationshipQuestChainCard::friendshipBar).Required();
}

void RelationshipQuestChainCard::RefreshCard() {
    QuestChainCard::RefreshCard();
    // The bar shows how much of the chain is done, not a separate friendship score: a completion
    // of 0.5 sets it to 0.5.
    friendshipBar->SetValue(questNpcHolder->GetChainCompletionPercentage());
}

// Goes straight to the relationship panel without looking at the quest type.
void RelationshipQuestChainCard::OnBtnClicked() {
    questJournal->relationshipQuest->SelectQuestChain(questNpcHolder);
}

}  // namespace pundo
