/*
 * Fills one tab of the journal with two linked lists, the quest chains and the steps of the
 * selected chain. RefreshAndSortCards sorts the chain cards into groups that DefaultEntry then
 * reads, so opening the tab sorts before it selects. The order on screen is the sibling order of
 * the scene objects, while the pools keep the order of creation.
 */
#include "game/quests/journal/QuestJournalMainSideQuestPanel.h"

#include "engine/ui/Rect.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/journal/QuestChainCard.h"
#include "game/quests/journal/QuestJournal.h"

namespace pundo {

void QuestJournalMainSideQuestPanel::Describe(Type<QuestJournalMainSideQuestPanel>& type) {
    using Self = QuestJournalMainSideQuestPanel;
    type.Field("questChainCardPrefab", &Self::questChainCardPrefab).Required();
    type.Field("questCardPrefab", &Self::questCardPrefab).Required();
    type.Field("questChainParent", &Self::questChainParent).Required();
    type.Field("hiddenQuestChainParent", &Self::hiddenQuestChainParent).Required();
    type.Field("questChainScrollRect", &Self::questChainScrollRect).Required();
    type.Field("questChainDivider", &Self::questChainDivider).Required();
    type.Field("questCardParent", &Self::questCardParent).Required();
    type.Field("questCardScrollRect", &Self::questCardScrollRect).Required();
    type.Field("noSelectionPanel", &Self::noSelectionPanel).Required();
}

void QuestJournalMainSideQuestPanel::Initialize(const std::vector<Ref<QuestNPCHolder>>& chains) {
    // Each card is handed the journal found among this panel's parents, so the panel has to sit
    // beneath a QuestJournal.
    questChainCardsList.Show(Count(chains), questChainCardPrefab, questChainParent,
                             [&](int i, QuestChainCard& card) { card.Init(chains[i], GetInParents<QuestJournal>()); });
}

void QuestJournalMainSideQuestPanel::RefreshAndSortCards() {
    activeCardGroups.clear();
    upcomingCardGroups.clear();
    completedCardGroups.clear();
    for (const auto& entry : questChainCardsList) {
        entry->RefreshCard();
        // A chain put away here joins no group, so it cannot become the default entry. Its card
        // stays in the pool, and PlaceEntries brings it back on a later refresh once its first
        // quest is available.
        if (!entry->IsFirstQuestAvailable()) {
            entry->Object()->SetParent(hiddenQuestChainParent, false);
        } else if (entry->IsQuestChainCompleted()) {
            completedCardGroups.push_back(entry);
        } else {
            (entry->IsQuestChainActive() ? activeCardGroups : upcomingCardGroups).push_back(entry);
        }
    }

    // Only this copy is partitioned; upcomingCardGroups keeps the order of creation. With A locked
    // by level, B open and C locked, the cards are placed as B, A, C.
    Entries upcoming = upcomingCardGroups;
    std::ranges::stable_partition(upcoming, [](const auto& entry) { return entry->IsFirstQuestLevelRequirementMet(); });
    // Each of these calls appends to the end of the list, so their order is the order on screen.
    PlaceEntries(activeCardGroups);
    PlaceDivider(0, activeCardGroups, upcoming);
    PlaceEntries(upcoming);
    PlaceDivider(1, upcoming, completedCardGroups);
    PlaceEntries(completedCardGroups);
    // With nothing to list, the shelf gives its room to the page's message.
    const bool any = !activeCardGroups.empty() || !upcoming.empty() || !completedCardGroups.empty();
    questChainScrollRect->Object()->Parent()->SetActive(any);
}

void QuestJournalMainSideQuestPanel::PlaceEntries(const Entries& entries) {
    for (const auto& entry : entries) {
        entry->Object()->SetParent(questChainParent, false);
        entry->Object()->SetAsLastSibling();
    }
}

void QuestJournalMainSideQuestPanel::PlaceDivider(int index, const Entries& above, const Entries& below) {
    const auto divider = questChainDivider.at(index);
    // A divider needs cards on both sides: with two active chains and none upcoming, the first one
    // stays hidden.
    divider->SetActive(!above.empty() && !below.empty());
    divider->SetAsLastSibling();
}

void QuestJournalMainSideQuestPanel::ChangedTabToThis(bool forceRefresh) {
    RefreshAndSortCards();
    questChainScrollRect->ScrollToTop();
    questCardScrollRect->ScrollToTop();
    // Sorting and scrolling happen on each opening, but a selection already shown is replaced only
    // when forced.
    if (!questCardsList.Empty() && !forceRefresh) return;
    if (const auto entry = DefaultEntry()) return entry->OnBtnClicked();

    // The last selected chain may have been finished since its cards were made.
    QuestCard::UpdateStatuses(questCardsList.ListUsedMono());
    PlaceCards();
}

Ref<QuestChainCard> QuestJournalMainSideQuestPanel::DefaultEntry() const {
    if (!activeCardGroups.empty()) return activeCardGroups.front();
    return upcomingCardGroups.empty() ? nullptr : upcomingCardGroups.front();
}

void QuestJournalMainSideQuestPanel::SelectQuestChain(Ref<QuestNPCHolder> holder) {
    // The look-up comes before any change, so a chain without progress leaves the previous
    // selection on screen.
    const QuestDataHolder* progress = QuestManager::Instance()->GetQuestDataHolder(holder->questChainStringID);
    if (!progress) return;
    for (const auto& entry : questChainCardsList) entry->SetSelectedIndicator(holder);
    noSelectionPanel->SetActive(false);

    questCardsList.Show(Count(holder->questNPCs), questCardPrefab, questCardParent, [&](int i, QuestCard& card) {
        // Steps and their progress are paired by index, so both lists must run in the same order.
        card.AssignCard(holder->questNPCs[i], progress->QuestDatas.at(i), QuestCard::kNoNumber);
        card.firstQuestLine = i == 0;
    });
    // PlaceCards sorts by CurrentStatus, so the statuses have to be brought up to date first.
    QuestCard::UpdateStatuses(questCardsList.ListUsedMono());
    PlaceCards();
}

// By status, and among the upcoming those first that the player's level allows.
void QuestJournalMainSideQuestPanel::PlaceCards() {
    auto cards = questCardsList.ListUsedMono();
    // Pairs compare by status first, then false before true. If steps 1 and 2 are both upcoming
    // and only step 1 is locked by level, step 2 goes first; cards with equal keys keep the order
    // of the chain.
    std::ranges::stable_sort(cards, {}, [](const auto& card) {
        const bool locked = card->CurrentStatus == QuestCardStatus::Upcoming &&
                            !QuestManager::Instance()->IsQuestLevelRequirementMet(card->questID);
        return std::pair(card->CurrentStatus, locked);
    });
    for (const auto& card : cards) card->Object()->SetAsLastSibling();
}

void QuestJournalMainSideQuestPanel::RebuildLayout() {
    questCardScrollRect->Content()->LayOutNow();
    questChainScrollRect->Content()->LayOutNow();
}

}  // namespace pundo
