/*
 * Draws the daily challenges as a header and a pooled card for each challenge. TaskCardGroup::Init
 * hands the owning app to the header, and SortCard then refreshes the header, refills the cards
 * from DailyChallengeManager and stretches the connecting line down to the last card. Button
 * presses change nothing here: they are passed to the app, and the cards show a change only when
 * SortCard runs again.
 */
#include "game/devices/phone/apps/TaskCards.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Slider.h"
#include "game/devices/phone/apps/ChallengeAppSmartphoneUiScreen.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void TaskCard::Describe(Type<TaskCard>& type) {
    type.Field("objIcon", &TaskCard::objIcon).Required();
    type.Field("questName", &TaskCard::questName).Required();
    type.Field("questProgress", &TaskCard::questProgress).Required();
    type.Field("questProgressBar", &TaskCard::questProgressBar).Required();
    type.Field("completedPanel", &TaskCard::completedPanel).Required();
    type.Field("numCompletedPanel", &TaskCard::numCompletedPanel).Required();
    type.Field("claimRewardBtn", &TaskCard::claimRewardBtn).Required();
    type.Field("rewardClaimedIndicator", &TaskCard::rewardClaimedIndicator).Required();
    type.Operation("OnClickClaimRewardBtn", &TaskCard::OnClickClaimRewardBtn);
}

void TaskCard::AssignCard(const DailyChallengeInProgressClass& newChallenge,
                          Ref<ChallengeAppSmartphoneUiScreen> owner) {
    // The card keeps its own copy, so later progress in the manager does not reach it until it is
    // assigned again.
    challenge = newChallenge;
    app = owner;
    objIcon->SetSprite(DailyChallengeManager::Instance()->GetObjIcon(challenge.objective));
    // The localisation key is built from the enum's name, so renaming an objective also changes
    // the key that has to exist. The placeholder receives the goal, not the current progress.
    questName->SetStringIDText("daily-challenge-" + EnumName(challenge.objective),
                               {{"{value}", challenge.AmountText(challenge.maxProg)}});
    UpdateStatus();
}

void TaskCard::UpdateStatus() {
    const bool complete = challenge.IsComplete();
    SetActive(true);
    UpdateProgress();
    completedPanel->SetActive(complete);
    numCompletedPanel->SetActive(complete);
    // The claim button and the claimed mark exclude each other, and both stay hidden until the
    // challenge is complete.
    claimRewardBtn->SetActive(complete && !challenge.isClaimed);
    rewardClaimedIndicator->SetActive(complete && challenge.isClaimed);
}

void TaskCard::UpdateProgress() {
    questProgress->SetRawText(challenge.ProgressText());
    // The casts keep the fraction, so 3 of 12 gives 0.25 where integer division would give 0. A
    // goal of 0 is treated as 1 to avoid dividing by zero.
    questProgressBar->SetValue(static_cast<float>(challenge.currProg) /
                               static_cast<float>(std::max(challenge.maxProg, 1)));
}

void TaskCard::OnClickClaimRewardBtn() {
    app->ClaimRewardDailyChallenge(challenge.objective);
}

void TaskCardGroupHeader::Describe(Type<TaskCardGroupHeader>& type) {
    using Self = TaskCardGroupHeader;
    type.Field("questName", &Self::questName).Required();
    type.Field("questDesc", &Self::questDesc).Required();
    type.Field("trackBtn", &Self::trackBtn).Required();
    type.Field("trackedIndicator", &Self::trackedIndicator).Required();
    type.Field("completeIndicator", &Self::completeIndicator).Required();
    type.Operation("OnClickTrackBtn", &Self::OnClickTrackBtn);
    type.Operation("OnClickUntrackBtn", &Self::OnClickUntrackBtn);
}

// The owner has to be set before a button is pressed, because both click handlers call it
// directly.
void TaskCardGroupHeader::AssignCard(Ref<ChallengeAppSmartphoneUiScreen> owner) {
    app = owner;
    RefreshHeader();
}

void TaskCardGroupHeader::RefreshHeader() {
    const auto dailies = DailyChallengeManager::Instance();
    questName->SetStringIDText("daily-challenge-title");
    questDesc->SetStringIDText("daily-challenge-time-left", dailies->TimeLeftUntilReset("{value}"));

    // Exactly one of the three objects is shown. Completion wins over tracking, so finished
    // challenges offer neither the track button nor the tracked mark.
    const bool complete = dailies->IsAllDailyChallengesCompleted();
    const bool tracked = OfflineDataManager::Instance()->playerMarkedDailyChallenge;
    completeIndicator->SetActive(complete);
    trackedIndicator->SetActive(!complete && tracked);
    trackBtn->SetActive(!complete && !tracked);
}

void TaskCardGroupHeader::OnClickTrackBtn() {
    app->TrackDaily();
}

void TaskCardGroupHeader::OnClickUntrackBtn() {
    app->UntrackBtn(true);
}

void TaskCardGroup::Describe(Type<TaskCardGroup>& type) {
    type.Field("header", &TaskCardGroup::header).Required();
    type.Field("cardPrefab", &TaskCardGroup::cardPrefab).Required();
    type.Field("questCardPanel", &TaskCardGroup::questCardPanel).Required();
    type.Field("line", &TaskCardGroup::line).Required();
}

// Has to run before SortCard, which gives the stored app to every card.
void TaskCardGroup::Init(Ref<ChallengeAppSmartphoneUiScreen> owner) {
    app = owner;
    header->AssignCard(app);
}

void TaskCardGroup::SortCard() {
    header->RefreshHeader();
    const auto& challenges = DailyChallengeManager::Instance()->ActiveChallenges();
    questCardsList.InitializePooledMono(Count(challenges), cardPrefab, questCardPanel,
                                        [&](int i, TaskCard& card) { card.AssignCard(challenges[i], app); });
    // The line is measured only while the group is active and has a card to reach. With three
    // challenges the last card is at index 2; with none, the line keeps its previous height.
    if (Object()->IsActive() && !challenges.empty()) StartRoutine(StretchLine(questCardsList[Count(challenges) - 1]));
}

// The cards have their places only once they have been laid out.
Routine TaskCardGroup::StretchLine(Ref<TaskCard> lastCard) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Both positions are converted into the group's local space, so their difference is in the
    // same units. A line at y -40 and a last card at y -300 give a height of 260.
    line->SetHeight(
        std::abs(Object()->PointToLocal(line->Position()).y - Object()->PointToLocal(lastCard->Position()).y));
}

}  // namespace pundo
