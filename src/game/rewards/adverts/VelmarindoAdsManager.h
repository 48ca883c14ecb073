#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/framework/Singleton.h"

namespace pundo {

class PlayerScript;
enum class AdvertKind;
struct ServiceResult;

// The moment of play at which an advert is asked for.
enum class AdType {
    Rewarded,
    InterstitialNextDay,
    InterstitialExitPC,
    InterstitialCloseShift,
    InterstitialOpenShift,
    InterstitialGeneral,
    InterstitialClaimReward,
    InterstitialMinigameBasket,
    InterstitialMinigameFish
};

// The one place where the game asks for adverts. It keeps one of each kind loaded, and loads the next when one ends.
class VelmarindoAdsManager : public Singleton<VelmarindoAdsManager> {
public:
    static void Describe(Type<VelmarindoAdsManager>& type);

    // Exactly one of the two runs: onSuccess only for an advert watched to its end. A failure is also shown as a
    // notice.
    void ShowRewarded(Callback<> onSuccess, Callback<> onFail = {});
    // onClose runs exactly once: after the advert, or at once when none is shown.
    void ShowInterstitial(AdType adType, Callback<> onClose = {});

    bool IsInterstitialAdvertisementReady() const;
    bool IsAppOpenAdAvailable() const;

    // Each call counts towards the next advert of that moment.
    bool ShouldShowAdsInterstitialExitPC();
    bool ShouldShowAdsInterstitialFish();
    bool ShouldShowAdsInterstitialBasket();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Activate();
    void AskForConsent(const ServiceResult& consentUpdate);
    void InitializeMobileAds();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void RewardedCompleteMethod(bool completed, const Callback<>& onSuccess, const Callback<>& onFail);
    void InterstitialCompleteMethod(const Callback<>& onClose);
    bool IsInterstitialDue(AdType adType);
    void OnFocusChanged(bool focused);

    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AppOpenAdUnitId;

    Ref<PlayerScript> _pointerHolder;  // the player whose cursor is free while an advert shows
    bool _rewardGranted = false;
    DateTime _appOpenExpireTime;
    int _adsCounterPC = 0;      // chances passed since the last advert
    int _adsCounterFish = 0;    // chances passed since the last advert
    int _adsCounterBasket = 0;  // chances passed since the last advert
};

}  // namespace pundo
