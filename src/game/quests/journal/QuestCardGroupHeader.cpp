/*
 * Fills the top of a group and decides which of its buttons and panels show. A set questNpcHolder
 * means a chain and an empty one a rank, and the methods branch on that. AssignCard stores the
 * subject, then Join connects the fold button and calls RefreshHeader, which builds a Look that
 * Wear applies to the widgets. Clicks go to the QuestCardGroup, which folds itself or passes them
 * to its app.
 */
#include "game/quests/journal/QuestCardGroupHeader.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/journal/QuestCardGroup.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

BusinessTierSystem& Ranks() {
    return *BusinessTierSystem::Instance();
}

}  // namespace

void QuestCardGroupHeader::Describe(Type<QuestCardGroupHeader>& type) {
    using Self = QuestCardGroupHeader;
    type.Field("questName", &Self::questName).Required();
    // The fields registered without Required may be absent, so the code tests each of them before
    // use.
    type.Field("questDesc", &Self::questDesc);
    type.Field("questIcon", &Self::questIcon);
    type.Field("inactivePanel", &Self::inactivePanel).Required();
    type.Field("showHideQuestCardButton", &Self::showHideQuestCardButton).Required();
    type.Field("trackBtn", &Self::trackBtn).Required();
    type.Field("untrackBtn", &Self::untrackBtn).Required();
    type.Field("trackedIndicator", &Self::trackedIndicator).Required();
    type.Field("claimRewardBtn", &Self::claimRewardBtn);
    type.Field("rewardClaimedIndicator", &Self::rewardClaimedIndicator);
    type.Field("levelLockedPanel", &Self::levelLockedPanel).Required();
    type.Field("levelLockedText", &Self::levelLockedText).Required();
    type.Operation("OnClickTrackBtn", &Self::OnClickTrackBtn);
    type.Operation("OnClickUntrackBtn", &Self::OnClickUntrackBtn);
    type.Operation("OnClickClaimRewardBtn", &Self::OnClickClaimRewardBtn);
}

void QuestCardGroupHeader::AssignCard(Ref<QuestNPCHolder> holder, Ref<QuestCardGroup> group) {
    questNpcHolder = holder;
    questName->SetStringIDText(holder->questChainStringID);
    if (questDesc) {
        questDesc->SetStringIDText(holder->questChainDescStringID);
        questDesc->SetActive(!holder->questChainDescStringID.empty());
    }
    if (questIcon) questIcon->SetSprite(holder->questChainIcon);
    // The level shown is that of the chain's first step, the same step ChainLook tests for the
    // lock.
    levelLockedText->SetStringIDText("questlog-level-locked", {{"{lvl}", holder->First().minLevelRequirement}});
    Join(group);
}

// The tier may be null for the highest rank. Level and tier must be stored before Join, whose
// refresh reads both.
void QuestCardGroupHeader::AssignCard(int level, const BusinessTierContainer* tier, Ref<QuestCardGroup> group) {
    laundryLevel = level;
    laundryTier = tier;
    questName->SetStringIDText("challenge-rank-header", {{"{value}", level}});
    levelLockedText->SetStringIDText("challenge-rank-header", {{"{value}", level}});
    Join(group);
}

void QuestCardGroupHeader::Join(Ref<QuestCardGroup> group) {
    questCardGroup = group;
    // Removing the old handler first lets a header be assigned again. With two handlers one click
    // would toggle the panel twice and leave it as it was.
    showHideQuestCardButton->onClick.RemoveOwner(this);
    showHideQuestCardButton->onClick.Add(this, &QuestCardGroupHeader::OnClickShowHideBtn);
    RefreshHeader();
}

// A rank's description depends on progress, so it is rewritten on each refresh, while a chain's is
// set once in AssignCard.
void QuestCardGroupHeader::RefreshHeader() {
    if (questNpcHolder) return Wear(ChainLook());
    DescribeTier();
    Wear(TierLook());
}

QuestCardGroupHeader::Look QuestCardGroupHeader::ChainLook() const {
    const auto quests = QuestManager::Instance();
    const QuestNPCHolder& chain = *questNpcHolder;
    // All other flags stay false, so a locked chain offers no tracking or claiming.
    if (!quests->IsQuestLevelRequirementMet(chain.First().QuestID)) return {.locked = true};

    // Earned rewards that are pending make the chain claimable, and earned ones no longer pending
    // make it claimed. The two never hold together, and with nothing earned neither does.
    const bool hasEarned = !quests->GetQuestRewards(chain, true, false).empty();
    const bool pending = quests->IsRewardAvailableToClaim(chain);
    return {.trackable = chain.GetChainCompletionPercentage() < 1,
            .tracked = chain.IsQuestChainTracked(),
            .claimable = hasEarned && pending,
            .claimed = hasEarned && !pending};
}

// The order of the tests matters: the top rank goes first and shows nothing, and the last return
// is left for the current rank alone. If the player is at rank 3, below the top, the header for
// rank 2 is claimed, the one for rank 4 with a tier is locked, and the one for rank 3 gets the
// tracking and claiming flags.
QuestCardGroupHeader::Look QuestCardGroupHeader::TierLook() const {
    if (IsTopRank()) return {};
    if (IsTierCompleted()) return {.claimed = true};
    if (!IsCurrentTier()) return {.locked = true};
    return {.trackable = Ranks().IsCurrLevelXpMaxed(),
            .tracked = OfflineDataManager::Instance()->playerMarkedRankChallenge,
            .claimable = Ranks().IsTierUpReady()};
}

// The top-rank branch comes first because it catches a null tier, which the last branch
// dereferences. Of 4 challenges, a passed rank shows "4/4" without asking for the completed count,
// and a current one with a single challenge done shows "1/4" once its XP is maxed.
void QuestCardGroupHeader::DescribeTier() {
    if (!questDesc) return;
    if (IsTopRank()) {
        questDesc->SetStringIDText("challenge-rank-header-max-level");
    } else if (IsCurrentTier() && !Ranks().IsCurrLevelXpMaxed()) {
        questDesc->SetStringIDText("challenge-rank-header-xp-not-maxed");
    } else {
        const int total = Count(laundryTier->challenges);
        questDesc->SetRawText(
            fmt::format("{}/{}", IsTierCompleted() ? total : laundryTier->GetCompletedChallenges(), total));
    }
}

// The tracked flag has an effect only together with trackable, so at most one of the two tracking
// buttons shows.
void QuestCardGroupHeader::Wear(Look look) {
    levelLockedPanel->SetActive(look.locked);
    trackBtn->SetActive(look.trackable && !look.tracked);
    untrackBtn->SetActive(look.trackable && look.tracked);
    trackedIndicator->SetActive(look.trackable && look.tracked);
    // OffersClaim reads this button's active state back, so its answer is as recent as the last
    // refresh.
    if (claimRewardBtn) claimRewardBtn->SetActive(look.claimable);
    if (rewardClaimedIndicator) rewardClaimedIndicator->SetActive(look.claimed);
}

// For a chain this relies on the cards' statuses, so the group calls it at the end of placing
// them. A rank needs only the player's current rank.
void QuestCardGroupHeader::SetInactiveStatus() {
    inactivePanel->SetActive(questNpcHolder ? questCardGroup->IsQuestChainCompleted() : IsTierCompleted());
}

bool QuestCardGroupHeader::IsCurrentTier() const {
    return laundryLevel == Ranks().CurrRank();
}

// Completed means passed: at rank 3, rank 2 is completed, but rank 3 is not, even with all its
// challenges done.
bool QuestCardGroupHeader::IsTierCompleted() const {
    return laundryLevel < Ranks().CurrRank();
}

bool QuestCardGroupHeader::IsTopRank() const {
    return !laundryTier || (IsCurrentTier() && Ranks().IsMaxLevel());
}

// The lock is worked out anew on each click, so a level reached since the last refresh already
// counts. A rank opens if it has a tier and is either passed or current with its challenges
// available; later ranks stay folded.
void QuestCardGroupHeader::OnClickShowHideBtn() {
    const bool opens = questNpcHolder
                           ? !ChainLook().locked
                           : laundryTier && (IsTierCompleted() || (IsCurrentTier() && Ranks().IsChallengesAvailable()));
    if (opens) questCardGroup->ToggleQuestCardPanel();
}

void QuestCardGroupHeader::OnClickTrackBtn() {
    questNpcHolder ? questCardGroup->TrackQuest(questNpcHolder) : questCardGroup->TrackChallenge();
}

// For a rank the holder is empty, which does no harm because the group chooses the app itself and
// ignores the holder there.
void QuestCardGroupHeader::OnClickUntrackBtn() {
    questCardGroup->Untrack(questNpcHolder);
}

void QuestCardGroupHeader::OnClickClaimRewardBtn() {
    questNpcHolder ? questCardGroup->ClaimReward(questNpcHolder) : questCardGroup->ClaimRank();
}

}  // namespace pundo
