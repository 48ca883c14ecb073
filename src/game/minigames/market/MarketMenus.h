#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/ItemPrice.h"
#include "game/framework/localisation/SubstituteText.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/minigames/market/NightMarket.h"
#include "game/rewards/RewardData.h"
#include "game/ui/IUIScreen.h"

namespace pundo {

class AnimationOpenClose;
class BuildItem;
class Image;
class LanguageText;
class MinigameWheelFortune;
class Slider;
class Text;
class UiGroup;

// One row of a stall's prize list: the prize, its name and the score it needs.
class PasarMalamRewardsIcon : public Component {
public:
    static void Describe(Type<PasarMalamRewardsIcon>& type);

    // Named as the prize names itself, unless a name is given.
    void InitializeIcon(const RewardData& prize, int cost, const std::string& name = "");

private:
    Ref<LanguageText> itemName;
    Ref<LanguageText> costText;
    Ref<Image> rewardImage;
};

// A stall's prize list for the day: the best prize on top, the others below it in the group's order.
class MinigamePasarMalamRewardListUI : public Component {
public:
    static void Describe(Type<MinigamePasarMalamRewardListUI>& type);

    void ShowRewardList(const PrizeGroup* group);
    void HideRewardList();
    int RowCount() const { return currentrewardIcon.Count(); }

private:
    Ref<UiGroup> rewardCG;
    Ref<SceneObject> rewardParents;
    Ref<PasarMalamRewardsIcon> topReward;
    Ref<PasarMalamRewardsIcon> baseRewardIcon;
    PooledComponent<PasarMalamRewardsIcon> currentrewardIcon;  // the rows below the top one
    std::vector<PrizeContainer> currentPrizeContainers;
};

// The score, the hits, the misses and the time of a running stall game.
class MinigamePasarMalamUI : public Component {
public:
    static void Describe(Type<MinigamePasarMalamUI>& type);

    void ResetUI();
    void SetScoreText(float value);
    void SetSuccesText(float value);
    void SetFailText(float value);
    // The seconds are shown rounded with four digits and a colon in the middle: 125 s reads 01:25.
    void SetTimeSlider(float value, float seconds);

private:
    Ref<Text> scoreText;
    Ref<Text> succesText;
    Ref<Text> failText;
    Ref<Text> timerText;
    Ref<Slider> minigameDurationSilder;
};

// A stall game or a spin holds escape under this name from its start until its prize is claimed.
inline constexpr const char* kMarketRoundSource = "night market round";

// The panel after a stall game or a spin: what was won, or the consolation item, until the player claims it.
class MinigamePasarMalamRewardUI : public Component {
public:
    static void Describe(Type<MinigamePasarMalamRewardUI>& type);

    void ShowResultPanel(const RewardData& prize, int score);
    void GiveTrashItem(int score, Ref<SceneObject> spawnPoint);
    // The rarity's text id stands where the score would.
    void ShowFortuneWheelReward(const RewardData& prize, const std::string& rarityTextID);
    void ShowFailedPanel(int score);
    void ClaimedPrize();
    void HideResultPanel();

    bool IsShown() const;
    const RewardData& CurrentReward() const { return currentRewardData; }

private:
    void Present(const RewardData& prize, const std::string& scoreLineID, Substitutions substitutions = {});
    void FadeIn();
    void SetTitle(const std::string& id);

    Ref<UiGroup> resultCG;
    Ref<Image> resultImage;
    Ref<LanguageText> itemName;
    Ref<LanguageText> finalScoreText;
    Ref<LanguageText> failScoreText;
    Ref<SceneObject> failedPanel;
    Ref<SceneObject> successPanel;
    Ref<BuildItem> trashBuildItem;
    // The heading over what is shown: a prize is won, the consolation item only given.
    Ref<LanguageText> successTitle;
    std::string prizeTitleID;
    std::string consolationTitleID;
    RewardData currentRewardData;
    bool isClaimed = true;
};

// A stall's or the wheel's menu: the fee of a play, an advert in its place, the prizes and how to play. The fee of a
// stall doubles with each play and falls back to its price every day.
class PasarMalamMainMenu : public Component, public IUIScreen {
public:
    static constexpr const char* MINIGAME_PASAR_MALAM_ID = "night-market";

    static void Describe(Type<PasarMalamMainMenu>& type);

    void OpenMainMenu();
    void OpenMenu() override;
    void CloseMenu() override;
    void CloseMainMenu() { CloseUI(); }

    void PayWithLP();
    void PlayAds();
    void ShowRewardList();
    void HideRewardLists();
    void ShowHowToPlayPanel();
    void HideHowToPlayPanel();
    void ShowMainMenuUI();
    void HideMainMenuUI();
    // The not-enough panel's way back to the menu.
    void CloseNotEnoughMoneyPanel();

    void Initialized(Ref<PasarMalamMinigameBase> game);
    void Initialized(Ref<MinigameWheelFortune> wheel);
    void StartMinigame();
    void ResetCounter();
    void UpdateTextPayCurrency();
    // Gives back what the last play cost, when it was paid rather than watched.
    void RefundLastPlay();
    void Save(PasarMalamSaveData& record) const;
    void Load(const PasarMalamSaveData& record);

    float CurrentCost() const { return currentCost; }
    int CurrentPlayCount() const { return currentPlayCount; }
    MoneyType Currency() const { return itemPrice.moneyType; }
    bool IsMenuShown() const;
    bool IsRewardListOpen() const { return isRewardListOpen; }
    bool IsHowToPlayOpen() const { return isHowToPlayOpen; }

    Event<> onShowMainMenu;
    Event<> onCloseMainMenu;

private:
    void SeatPlayer(bool atMenu);
    void OnCreate() override;
    void OnFirstFrame() override;
    void ListenToTheClock();

    Ref<UiGroup> mainMenuCG;
    Ref<AnimationOpenClose> howToPlay;
    Ref<MinigamePasarMalamRewardListUI> rewardListUI;
    Ref<LanguageText> startButtonLayoutPCText;
    Ref<LanguageText> startButtonLayoutMobileText;
    Ref<SceneObject> startButtonLayoutPC;
    Ref<SceneObject> startButtonLayoutMobile;
    Ref<SceneObject> notEnoughMoneyPanel;
    ItemPrice itemPrice;
    int maxPlayCount = 2;      // plays a night
    float costMultiplier = 2;  // times the last cost for each further play
    Ref<PasarMalamMinigameBase> minigameBases;
    Ref<MinigameWheelFortune> fortuneWheel;

    int currentPlayCount = 0;  // plays tonight
    float currentCost = 0;     // in the price's own money
    float lastPaidCost = 0;    // 0 when the last play came from an advert
    bool isRewardListOpen = false;
    bool isHowToPlayOpen = false;
};

}  // namespace pundo
