/*
 * Shows a list of rewards as cards that grow in one after another, and holds the pointer and the
 * pause until Claim. Present takes the holds and starts the Reveal routine; Claim stops the
 * routine and gives the holds back. isRewardScreenCalled pairs the two, so a second Present or a
 * second Claim does nothing. Since the game is paused meanwhile, waits and tweens here run in real
 * time.
 */
#include "game/rewards/claim/ClaimRewardScript.h"

#include "engine/core/Time.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/rewards/claim/UIClaimRewardPrefab.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/ScreenHolds.h"

namespace pundo {
namespace {

// Real seconds.
constexpr float kRevealDelay = 0.7f;
constexpr float kScrollDelay = 0.6f;
constexpr float kCardInterval = 0.3f;
// Longer than kCardInterval, so each card is still growing for 0.2 s after the next one has
// started.
constexpr float kCardGrowth = 0.5f;
// Claim must release with the same name that Present used to take the holds.
constexpr const char* kSource = "claim reward";  // of its holds of the pointer and the pause

}  // namespace

void ClaimRewardScript::Describe(Type<ClaimRewardScript>& type) {
    type.Base<AnimatedScreen>();
    type.Field("container", &ClaimRewardScript::_container).Required();
    type.Field("spawnList", &ClaimRewardScript::_spawnList).Required();
    type.Field("itemPrefab", &ClaimRewardScript::_itemPrefab).Required();
    type.Field("rect", &ClaimRewardScript::_rect).Required();
    type.Field("buttonClaim", &ClaimRewardScript::_buttonClaim).Required();
    type.Field("buttonAds", &ClaimRewardScript::_buttonAds);
    type.Field("isShowAds", &ClaimRewardScript::_isShowAds);
    type.Operation("Claim", &ClaimRewardScript::Claim);
    type.Operation("Ads", &ClaimRewardScript::Ads);
}

void ClaimRewardScript::Show(const std::vector<RewardData>& rewardData) {
    const auto screens = GameUIScreensManager::Instance();
    if (const auto rewards = screens->Screen<ClaimRewardScript>("claimRewardScreen")) rewards->Present(rewardData);
}

void ClaimRewardScript::Present(const std::vector<RewardData>& rewardData) {
    if (std::exchange(isRewardScreenCalled, true)) return;
    SetReward(rewardData);

    const auto modes = GameInputManager::Instance();
    // Remembered so that Claim leaves the panel mode on when another panel had already set it.
    isPrevInUIPanel = modes->IsInUIPanel();
    modes->SetIsInUIPanel(true);
    modes->isInClaimRewardPanel = true;
    // A tip closed meanwhile hands the pointer back to the game, but not this one's hold on it.
    if (const auto player = PlayerScript::Existing()) player->SetPointerMode(true, kSource);
    // Over a screen that pauses the game, the screen's own hold keeps it still once the claim is gone.
    ScreenHolds::HoldPause(kSource);
    PlaySFX("Claim Reward");
}

void ClaimRewardScript::SetReward(std::vector<RewardData> rewardData) {
    OpenMenu();
    _container->ButtonAnimationOpen();
    _buttonClaim->SetActive(false);
    Ads();

    // The list is a copy, so dropping rewards that cannot be claimed leaves the caller's list as
    // it was.
    std::erase_if(rewardData, [](const RewardData& reward) { return !reward.IsRewardClaimable(); });
    _pooledClaimRewardPrefab.Show(Count(rewardData), _itemPrefab, _spawnList, [&](int i, UIClaimRewardPrefab& card) {
        card.SetReward(rewardData[i]);
        // A reused card may still have a growth tween from the last showing, which would work
        // against the zero scale set next.
        Tween::CancelAll(card.Object());
        card.Object()->SetLocalScale(Vec3(0));
    });
    reveal = StartRoutine(Reveal());
}

Routine ClaimRewardScript::Reveal() {
    co_await RealSeconds(kRevealDelay);
    PlaySFX("Claim Reward");

    const int cards = _pooledClaimRewardPrefab.Count();
    _rect->SetHorizontalPosition(0);
    // With 4 cards the scroll lasts 1.2 s and starts 0.6 s after the first card, so it trails the
    // cards as they appear. The claim button opens after the last interval, 0.7 + 1.2 = 1.9 s from
    // the start.
    Tween::Value(Object(), 0.f, 1.f, kCardInterval * cards, {_rect, &ScrollView::SetHorizontalPosition})
        .After(kScrollDelay)
        .RealTime();
    for (int i = 0; i < cards; ++i) {
        Tween::Scale(_pooledClaimRewardPrefab[i]->Object(), Vec3(1), kCardGrowth).With(Ease::OutQuad).RealTime();
        PlaySFX("Drama");
        co_await RealSeconds(kCardInterval);
    }

    _buttonClaim->ButtonAnimationOpen();
    if (_isShowAds && _buttonAds) _buttonAds->ButtonAnimationOpen();
}

void ClaimRewardScript::Claim() {
    if (!std::exchange(isRewardScreenCalled, false)) return;
    // Without this, a claim made during the reveal would let the routine go on growing cards and
    // open the buttons on a closing screen.
    reveal.Stop();
    _container->ButtonAnimationClose();

    const auto modes = GameInputManager::Instance();
    if (!isPrevInUIPanel) modes->SetIsInUIPanel(false);
    modes->isInClaimRewardPanel = false;
    if (const auto player = PlayerScript::Existing()) player->SetPointerMode(false, kSource);
    ScreenHolds::ReleasePause(kSource);
}

// Hides the optional button. SetReward calls it too, so that the button stays away until Reveal
// opens it.
void ClaimRewardScript::Ads() {
    if (_buttonAds) _buttonAds->SetActive(false);
}

}  // namespace pundo
