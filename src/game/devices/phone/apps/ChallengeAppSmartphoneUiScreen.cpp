/*
 * Runs the challenge app's two pages, ranks and daily challenges, and the claims made on them.
 * Rank cards are built once on the first frame, while the daily cards are set up the first time
 * the app opens on a day that has dailies. Progress events and the player's actions both lead to
 * SortRanks or SortDailyCard, which bring the cards up to date. A rank is claimed at once and
 * followed by an advert, whereas a daily reward is paid from the advert's callback.
 */
#include "game/devices/phone/apps/ChallengeAppSmartphoneUiScreen.h"

#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/devices/phone/apps/TaskCards.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/progression/Ledger.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/quests/Tutorials.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/map/MapScreenScript.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"

namespace pundo {

void ChallengeAppSmartphoneUiScreen::Describe(Type<ChallengeAppSmartphoneUiScreen>& type) {
    using Self = ChallengeAppSmartphoneUiScreen;
    type.Base<AnimatedScreen>();
    type.Field("rankChallengePanel", &Self::rankChallengePanel).Required();
    type.Field("dailyPanel", &Self::dailyPanel).Required();
    type.Field("backBtn", &Self::backBtn).Required();
    type.Field("dailyChallengeMenuBtn", &Self::dailyChallengeMenuBtn).Required();
    type.Field("rankList", &Self::rankList);
    type.Field("rankUpAnim", &Self::rankUpAnim).Required();
    type.Field("rankUpText", &Self::rankUpText).Required();
    type.Field("rankUpOkBtn", &Self::rankUpOkBtn).Required();
    type.Field("dailyChallengeCardGroupHeader", &Self::dailyChallengeCardGroupHeader).Required();
    type.Field("redIndicator", &Self::redIndicator).Required();
    type.Field("redIndicatorChallenge", &Self::redIndicatorChallenge).Required();
    type.Field("redIndicatorDailyChallenge", &Self::redIndicatorDailyChallenge).Required();
    type.Operation("OnClickRankChallengeBtn", &Self::OnClickRankChallengeBtn);
    type.Operation("OnClickDailyBtn", &Self::OnClickDailyBtn);
    type.Operation("OnClickTutorialBtn", &Self::OnClickTutorialBtn);
    type.Operation("OnClickBackBtn", &Self::OnClickBackBtn);
    type.Operation("OnClickRankUpOkBtn", &Self::OnClickRankUpOkBtn);
}

void ChallengeAppSmartphoneUiScreen::OnFirstFrame() {
    const auto ranks = BusinessTierSystem::Instance();
    const auto& tiers = ranks->Tiers();
    // Groups are made from the highest rank down. With five tiers this gives rank 5, which has no
    // next tier and so no cards, then ranks 4, 3, 2 and 1 with tiers[4] to tiers[1]; tiers[0] is
    // not used. SortRanks relies on this order.
    AddRank(Count(tiers), nullptr);
    for (int level = Count(tiers) - 1; level >= 1; --level) AddRank(level, &tiers[level]);

    // Progress and XP events fold the groups again, while tracking, untracking and claiming sort
    // without folding so that the player's open group stays open.
    const auto sort = [this] { SortRanks(true); };
    ranks->OnChallengedProgressed.Add(this, sort);
    ranks->OnXpChanged.Add(this, sort);
    rankUpAnim->SetActive(false);
}

// The tier is what leads from this rank to the next.
void ChallengeAppSmartphoneUiScreen::AddRank(int level, const BusinessTierContainer* tier) {
    const auto group = rankList.AddGroup();
    group->Init(level, tier, this);
    if (!tier) return;
    int number = 0;
    for (const auto& challenge : tier->challenges) rankList.AddCard(*group)->AssignCard(level, challenge, ++number);
}

void ChallengeAppSmartphoneUiScreen::OpenMenu() {
    PhoneApp::OpenMenu();
    // Closes whichever page was left open last time, so the app starts on its page buttons.
    OnClickBackBtn();
    const bool hasDailies = Ledger::Day() >= DailyChallengeManager::kFirstDay;
    dailyChallengeMenuBtn->SetActive(hasDailies);
    if (hasDailies) InitTaskUi();
    Tutorials::Report(Deed::ChallengeAppOpened);
}

void ChallengeAppSmartphoneUiScreen::CloseMenu() {
    PhoneApp::CloseMenu();
    // What was claimed while the app was open may have changed the badges, so they are worked out
    // again on leaving.
    CheckRedNotification();
}

void ChallengeAppSmartphoneUiScreen::BackBtnPressed() {
    // The press is swallowed while a rank-up or a reward is on show, so neither can be left by
    // closing the app beneath it.
    if (rankUpAnim->Object()->IsActiveSelf() || SmartphoneUIScript::OfPlayer()->IsRevealingRewards()) return;
    backBtn->IsActiveSelf() ? OnClickBackBtn() : CloseMenu();
}

void ChallengeAppSmartphoneUiScreen::OnClickRankChallengeBtn() {
    // The panel goes up before the sort, because CardGroupList::LayOut skips content that is not
    // active.
    rankChallengePanel->SetActive(true);
    SortRanks(true);
    backBtn->SetActive(true);
}

void ChallengeAppSmartphoneUiScreen::OnClickDailyBtn() {
    dailyPanel->SetActive(true);
    SortDailyCard();
    backBtn->SetActive(true);
    Tutorials::Report(Deed::DailyChallengesOpened);
}

void ChallengeAppSmartphoneUiScreen::OnClickBackBtn() {
    for (const auto& part : {rankChallengePanel, dailyPanel, backBtn}) part->SetActive(false);
}

void ChallengeAppSmartphoneUiScreen::CheckRedNotification() {
    const auto dailies = DailyChallengeManager::Instance();
    const bool rank = BusinessTierSystem::Instance()->IsChallengesAvailable();
    // The daily badge stays lit until all dailies are claimed, not only when one is ready. An
    // empty list of dailies leaves it dark.
    const bool daily = !dailies->ActiveChallenges().empty() && !dailies->IsAllDailyChallengesClaimed();
    redIndicatorChallenge->SetActive(rank);
    redIndicatorDailyChallenge->SetActive(daily);
    redIndicator->SetActive(rank || daily);
}

// Splits the ranks into current, passed and still ahead, and the ones ahead are hidden. Each list
// keeps the order in which the groups were made, so with rank 3 current and ranks 2 and 1
// completed, the page reads 3, divider, 2, 1.
void ChallengeAppSmartphoneUiScreen::SortRanks(bool collapse) {
    CardGroupList::Groups current, passed, ahead;
    for (const auto& group : rankList.groups) {
        group->SortChallengeCard();
        group->header->RefreshHeader();
        if (collapse) group->HideQuestCardPanel();
        (group->IsCurrentTier() ? current : group->IsTierCompleted() ? passed : ahead).push_back(group);
    }
    rankList.Arrange(current, passed, ahead);
}

void ChallengeAppSmartphoneUiScreen::TrackChallenge() {
    MapScreenScript::Instance()->SetMapMarkerForRankChallenge();
    SortRanks(false);
}

void ChallengeAppSmartphoneUiScreen::UntrackBtn(bool isDaily) {
    const auto map = MapScreenScript::Instance();
    isDaily ? map->ClearMarkedDailyChallenge() : map->ClearMarkedRankChallenge();
    SortRanks(false);
    // Both pages are refreshed, whichever kind was untracked. SortDailyCard does nothing if the
    // dailies have not been set up.
    SortDailyCard();
}

void ChallengeAppSmartphoneUiScreen::ClaimRank() {
    // CheckTierUp decides whether the rank goes up. If it does not, there is no sort, no rank-up
    // and no advert.
    if (!BusinessTierSystem::Instance()->CheckTierUp()) return;
    SortRanks(false);
    ShowRankUp();
    VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialGeneral);
}

// Called after the tier-up, so Ledger::Rank is read only then. The OK button is held back until
// the opening animation is done, and since the back button is ignored meanwhile, the player cannot
// cut the animation short.
void ChallengeAppSmartphoneUiScreen::ShowRankUp() {
    rankUpOkBtn->SetActive(false);
    rankUpText->SetRawText(std::to_string(Ledger::Rank()));
    rankUpAnim->SetActive(true);
    rankUpAnim->AnimationOpen({.OnDoneAnimating = {this, [this] { rankUpOkBtn->SetActive(true); }}});
    PlaySFX("Claim Reward HP");
}

void ChallengeAppSmartphoneUiScreen::OnClickRankUpOkBtn() {
    rankUpOkBtn->SetActive(false);
    rankUpAnim->ButtonAnimationClose();
}

void ChallengeAppSmartphoneUiScreen::InitTaskUi() {
    // The exchange sets the flag and returns its old value: false the first time, so the set-up
    // runs, and true after that. Without it each opening of the app would subscribe SortDailyCard
    // again.
    if (std::exchange(hasInitTask, true)) return;
    dailyChallengeCardGroupHeader->Init(this);
    const auto dailies = DailyChallengeManager::Instance();
    dailies->OnChallengeProgressed.Add(this, &ChallengeAppSmartphoneUiScreen::SortDailyCard);
    dailies->OnResetTimeProgressed.Add(this, &ChallengeAppSmartphoneUiScreen::SortDailyCard);
}

void ChallengeAppSmartphoneUiScreen::SortDailyCard() {
    // The header must have had its Init before it can sort, and hasInitTask records that.
    if (hasInitTask) dailyChallengeCardGroupHeader->SortCard();
}

void ChallengeAppSmartphoneUiScreen::TrackDaily() {
    MapScreenScript::Instance()->SetMapMarkerForDailyChallenge();
    SortDailyCard();
}

void ChallengeAppSmartphoneUiScreen::ClaimRewardDailyChallenge(DailyChallengeObjEnum objective) {
    // The objective is captured by value because the callback can run after this method has
    // returned.
    VelmarindoAdsManager::Instance()->ShowRewarded({this, [this, objective] { PayDailyChallenge(objective); }});
}

void ChallengeAppSmartphoneUiScreen::PayDailyChallenge(DailyChallengeObjEnum objective) {
    const int paid = DailyChallengeManager::Instance()->ClaimCompletedChallengeReward(objective);
    // The claim's result is the amount paid. At zero or less there is nothing to reveal, so the
    // reward screen, the sort and the sound are all skipped.
    if (paid <= 0) return;
    SmartphoneUIScript::OfPlayer()->OpenClaimRewardScreen({{RewardTypeEnum::Lp, static_cast<float>(paid)}});
    SortDailyCard();
    PlaySFX("Claim Reward HP");
}

}  // namespace pundo
