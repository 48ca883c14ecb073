/*
 * Arranges the cards of one block under its header, draws the line that links them, and passes
 * button presses on to the app given to Init. After Init and once the cards exist, a sort method
 * refreshes them, picks lastCard and places them in order. SetExpanded measures the line up to
 * lastCard, so sorting has to come before unfolding.
 */
#include "game/quests/journal/QuestCardGroup.h"

#include "engine/ui/Rect.h"
#include "game/quests/core/QuestManager.h"

namespace pundo {
namespace {

bool HasBegun(const Ref<QuestCard>& card) {
    return card->CurrentStatus == QuestCardStatus::Active || card->CurrentStatus == QuestCardStatus::Inactive;
}

}  // namespace

void QuestCardGroup::Describe(Type<QuestCardGroup>& type) {
    type.Field("header", &QuestCardGroup::header).Required();
    type.Field("questCardPanel", &QuestCardGroup::questCardPanel).Required();
    type.Field("line", &QuestCardGroup::line).Required();
}

void QuestCardGroup::Init(Ref<QuestNPCHolder> questNPCHolder, Ref<IQuestListApp> app) {
    questApp = app;
    header->AssignCard(questNPCHolder, this);
}

void QuestCardGroup::Init(int level, const BusinessTierContainer* tier, Ref<IChallengeListApp> app) {
    challengeApp = app;
    header->AssignCard(level, tier, this);
}

// Statuses are refreshed first because the loop reads them, and the last match in list order wins.
// With Inactive, Active, Upcoming the line ends at the second card; an upcoming card counts only
// if it is flagged firstQuestLine.
void QuestCardGroup::SortCard() {
    QuestCard::UpdateStatuses(questCardsList.ListUsedMono());
    lastCard = nullptr;
    for (const auto& card : questCardsList) {
        if (HasBegun(card) || (card->firstQuestLine && card->CurrentStatus == QuestCardStatus::Upcoming))
            lastCard = card;
    }
    PlaceCards();
}

// The list must hold at least one card, as its last index is used directly.
void QuestCardGroup::SortChallengeCard() {
    for (const auto& card : questCardsList) card->UpdateStatusRank();
    lastCard = questCardsList[questCardsList.Count() - 1];
    PlaceCards();
}

void QuestCardGroup::PlaceCards() {
    for (const auto& card : questCardsList) {
        card->Object()->SetParent(questCardPanel, false);
        // Moving each card to the end in turn leaves the siblings in list order, whatever order
        // they had before.
        card->Object()->SetAsLastSibling();
    }
    // For a chain the header asks the cards for their statuses, so this has to follow the status
    // update.
    header->SetInactiveStatus();
}

void QuestCardGroup::SetExpanded(bool expanded) {
    questCardPanel->SetActive(expanded);
    if (challengeApp) {
        challengeApp->RefreshAllContentSizeFitter();
    } else if (questApp) {
        questApp->RefreshAllContentSizeFitter();
    }
    if (!expanded || !lastCard) return line->SetHeight(0);
    // Without an immediate layout the positions below would still be those from before the panel
    // was switched.
    Get<Rect>()->LayOutNow();
    // Both points are taken in the group's local space; y values of -40 and -190 give a height of
    // 150.
    line->SetHeight(
        std::abs(Object()->PointToLocal(line->Position()).y - Object()->PointToLocal(lastCard->Position()).y));
}

// Hidden steps are Invisible, so they are let through separately or they would keep the chain
// unfinished. An empty list counts as completed.
bool QuestCardGroup::IsQuestChainCompleted() const {
    return std::ranges::all_of(questCardsList, [](const auto& card) {
        return card->CurrentStatus == QuestCardStatus::Inactive || card->HideOnQuestLog();
    });
}

bool QuestCardGroup::IsQuestChainActive() const {
    return std::ranges::any_of(questCardsList, HasBegun);
}

bool QuestCardGroup::IsFirstQuestLevelRequirementMet() const {
    return !questCardsList.Empty() && QuestManager::Instance()->IsQuestLevelRequirementMet(questCardsList[0]->questID);
}

// The level is not tested here; IsFirstQuestLevelRequirementMet answers that.
bool QuestCardGroup::IsFirstQuestAvailable() const {
    if (questCardsList.Empty() || questCardsList[0]->HideOnQuestLog()) return false;
    const QuestNPC* step = QuestManager::Instance()->GetQuestNPC(questCardsList[0]->questID);
    return step && step->IsLaundryRankRequirementMet() && step->IsStaffUnlockRequirementMet() &&
           step->IsPlatformAvailable() && step->IsDayRequirementMet() && step->IsQuestsNeededCompleted();
}

void QuestCardGroup::Untrack(Ref<QuestNPCHolder> holder) {
    challengeApp ? challengeApp->UntrackChallenge() : questApp->Untrack(holder);
}

}  // namespace pundo
