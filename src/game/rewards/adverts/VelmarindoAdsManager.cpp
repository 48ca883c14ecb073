/*
 * Loads and shows three kinds of advert. Start-up runs from the consent update to initialising the
 * service, whose callback loads one of each kind. A rewarded or interstitial showing pauses the
 * music, and its end resumes the music, answers the caller and loads the next advert.
 * Interstitials are also held back by the tutorial and by counters, while app-open adverts come up
 * when the game gains focus. Each frame, the player's pointer mode is matched to whether an advert
 * is showing.
 */
#include "game/rewards/adverts/VelmarindoAdsManager.h"

#include "engine/scene/Application.h"
#include "engine/services/Services.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// How many calls go by between two adverts.
constexpr int COUNTER_PC = 5;
constexpr int COUNTER_FISH = 4;
constexpr int COUNTER_BASKET = 2;

constexpr int kLastDayWithoutPcAdverts = 10;
constexpr int kAppOpenLifetime = 4 * 3600;  // seconds
constexpr const char* kPointerSource = "advert";

// True on one call in limit + 1, where the counter starts over. With a limit of 2 it runs 1, 2, 0,
// so the third call is due, and then the sixth.
bool CountTowards(int limit, int& counter) {
    counter = counter < limit ? counter + 1 : 0;
    return counter == 0;
}

void ResumeMusic() {
    if (const auto audio = AudioManager::Existing()) audio->ResumeBGM();
}

}  // namespace

void VelmarindoAdsManager::Describe(Type<VelmarindoAdsManager>& type) {
    type.Field("InterstitialAdUnitId", &VelmarindoAdsManager::InterstitialAdUnitId);
    type.Field("RewardedAdUnitId", &VelmarindoAdsManager::RewardedAdUnitId);
    type.Field("AppOpenAdUnitId", &VelmarindoAdsManager::AppOpenAdUnitId);
}

void VelmarindoAdsManager::OnFirstFrame() {
    Application::OnFocusChanged().Add(this, &VelmarindoAdsManager::OnFocusChanged);
    Activate();
}

// The advert's card has a button, so while it shows the cursor is free and the player stands still, whatever screen
// asked for it; the gamepad's focus comes to the button as on any other screen.
void VelmarindoAdsManager::OnFrame() {
    const bool showing = Services::Adverts().IsShowing();
    // The held player doubles as the memory of what was last applied, so the mode is switched only
    // when a showing starts or ends. If there is no player yet, the holder stays empty and the
    // next frame tries again.
    if (showing == static_cast<bool>(_pointerHolder)) return;
    if (showing) {
        _pointerHolder = PlayerScript::Existing();
        if (_pointerHolder) _pointerHolder->SetPointerMode(true, kPointerSource);
    } else {
        // Goes to the same player that was given the pointer, under the same source name, and
        // empties the holder for the next showing.
        std::exchange(_pointerHolder, {})->SetPointerMode(false, kPointerSource);
    }
}

void VelmarindoAdsManager::Activate() {
    Services::Adverts().UpdateConsent({this, &VelmarindoAdsManager::AskForConsent});
}

void VelmarindoAdsManager::AskForConsent(const ServiceResult& consentUpdate) {
    if (!consentUpdate) return InitializeMobileAds();
    const auto startIfAllowed = [this] {
        if (Services::Adverts().MayRequestAdverts()) InitializeMobileAds();
    };
    Services::Adverts().ShowConsentFormIfRequired({this, startIfAllowed});
}

void VelmarindoAdsManager::InitializeMobileAds() {
    const auto loadAll = [this] {
        LoadInterstitialAd();
        LoadRewardedAd();
        LoadAppOpenAd();
    };
    Services::Adverts().Initialize({this, loadAll});
}

void VelmarindoAdsManager::LoadInterstitialAd() {
    Services::Adverts().Load(AdvertKind::Interstitial, InterstitialAdUnitId, {});
}

void VelmarindoAdsManager::LoadRewardedAd() {
    Services::Adverts().Load(AdvertKind::Rewarded, RewardedAdUnitId, {});
}

void VelmarindoAdsManager::LoadAppOpenAd() {
    // The lifetime runs from the callback, not from the request: with a callback at 10:00, the
    // advert may be shown until just before 14:00.
    const auto noteExpiry = [this] { _appOpenExpireTime = WallClock::Now().AddSeconds(kAppOpenLifetime); };
    Services::Adverts().Load(AdvertKind::AppOpen, AppOpenAdUnitId, {this, noteExpiry});
}

// Each showing carries its own callbacks, so a request made while it runs cannot take its reward.
void VelmarindoAdsManager::ShowRewarded(Callback<> onSuccess, Callback<> onFail) {
    AudioManager::Instance()->PauseBGM();
    // The music is already paused, so a refusal also ends in RewardedCompleteMethod, which resumes
    // it, calls onFail and shows the notice.
    if (!Services::Adverts().CanShow(AdvertKind::Rewarded)) return RewardedCompleteMethod(false, onSuccess, onFail);

    // Cleared for each showing, or the last reward would make an advert that is closed early count
    // as watched.
    _rewardGranted = false;
    const auto finish = [this, onSuccess, onFail](bool completed) {
        Guarded(this, [&] { RewardedCompleteMethod(completed, onSuccess, onFail); });
        LoadRewardedAd();
    };
    // The reward is only noted when it comes; the outcome is settled on closing, so it must arrive
    // before onClosed to count.
    Services::Adverts().Show(AdvertKind::Rewarded, {.onRewarded = {this, [this] { _rewardGranted = true; }},
                                                    .onClosed = {this, [this, finish] { finish(_rewardGranted); }},
                                                    .onFailed = {this, [finish] { finish(false); }}});
}

void VelmarindoAdsManager::RewardedCompleteMethod(bool completed, const Callback<>& onSuccess,
                                                  const Callback<>& onFail) {
    ResumeMusic();
    if (completed) return onSuccess();
    onFail();
    Notify("ad-fail", {.bypassStopNotify = true});
}

void VelmarindoAdsManager::ShowInterstitial(AdType adType, Callback<> onClose) {
    const bool isInFreePlay = QuestManager::HasInstance() && !Quests::InTutorial();
    // IsInterstitialDue can move a counter, so it is asked last: calls during the tutorial or with
    // no advert ready do not count. When nothing is shown, onClose runs at once, so a caller can
    // put its next step there.
    if (!isInFreePlay || !IsInterstitialAdvertisementReady() || !IsInterstitialDue(adType)) return onClose();

    AudioManager::Instance()->PauseBGM();
    const auto finish = [this, onClose] {
        Guarded(this, [&] { InterstitialCompleteMethod(onClose); });
        LoadInterstitialAd();
    };
    Services::Adverts().Show(AdvertKind::Interstitial, {.onClosed = {this, finish}, .onFailed = {this, finish}});
}

void VelmarindoAdsManager::InterstitialCompleteMethod(const Callback<>& onClose) {
    ResumeMusic();
    onClose();
}

bool VelmarindoAdsManager::IsInterstitialDue(AdType adType) {
    switch (adType) {
        case AdType::InterstitialNextDay:
        case AdType::InterstitialCloseShift:
        case AdType::InterstitialOpenShift:
        case AdType::InterstitialGeneral: return true;
        case AdType::InterstitialExitPC: return ShouldShowAdsInterstitialExitPC();
        case AdType::InterstitialMinigameBasket: return ShouldShowAdsInterstitialBasket();
        case AdType::InterstitialMinigameFish: return ShouldShowAdsInterstitialFish();
        default: return false;
    }
}

bool VelmarindoAdsManager::ShouldShowAdsInterstitialExitPC() {
    // Up to day 10 the test stops before the counter, so those exits bring no advert nearer. From
    // day 11 the sixth counted exit is the first that is due.
    return Ledger::Day() > kLastDayWithoutPcAdverts && CountTowards(COUNTER_PC, _adsCounterPC);
}

bool VelmarindoAdsManager::ShouldShowAdsInterstitialFish() {
    return CountTowards(COUNTER_FISH, _adsCounterFish);
}

bool VelmarindoAdsManager::ShouldShowAdsInterstitialBasket() {
    return CountTowards(COUNTER_BASKET, _adsCounterBasket);
}

bool VelmarindoAdsManager::IsInterstitialAdvertisementReady() const {
    return Services::Adverts().CanShow(AdvertKind::Interstitial);
}

bool VelmarindoAdsManager::IsAppOpenAdAvailable() const {
    return Services::Adverts().CanShow(AdvertKind::AppOpen) && WallClock::Now() < _appOpenExpireTime;
}

void VelmarindoAdsManager::OnFocusChanged(bool focused) {
    if (!focused || !IsAppOpenAdAvailable() || Quests::InTutorial()) return;
    // Both endings load the next advert, whose callback sets a new expiry time.
    Services::Adverts().Show(AdvertKind::AppOpen, {.onClosed = {this, &VelmarindoAdsManager::LoadAppOpenAd},
                                                   .onFailed = {this, &VelmarindoAdsManager::LoadAppOpenAd}});
}

}  // namespace pundo
