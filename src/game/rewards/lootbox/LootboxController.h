#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/rewards/lootbox/CaseConfig.h"
#include "game/rewards/lootbox/CaseController.h"
#include "game/rewards/lootbox/CaseItemBase.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class AnimationOpenClose;
class Button;
class Image;
class LanguageText;
class OpenClosePopUp;
class Text;
class TimelineLootboxScript;

// The panel that shows one reward that the strip stopped on.
class ClaimPanel : public AnimatedScreen {
public:
    static void Describe(Type<ClaimPanel>& type);

    // Gives the pause menu back.
    void ClaimItem();

    Ref<Image> iconImage;
    Ref<LanguageText> itemNameText;
    Ref<LanguageText> duplicateText;
    Ref<Image> _duplicateCurrency;
    Ref<AnimationOpenClose> duplicateAnime;
    Ref<LanguageText> additionalText;
    Ref<SceneObject> animationEffect;
    std::vector<Color> _colors;
    Ref<Button> _btn;
};

// The loot-box shop's engine room: buys one or ten openings of the chosen case, picks and grants the rewards, charges,
// saves, and has the crates present what was won.
class LootboxController : public CaseController {
public:
    static constexpr std::string_view LOOTBOX_GOT_ALL_REWARD_ID = "lootbox-got-all-reward";
    static constexpr int MAX_LOOP = 1000;  // draws at most, before giving up

    // What a kind of case changes on the shop: its preview's events and its tip.
    struct LootboxInfoData {
        static void Describe(Type<LootboxInfoData>& type);

        CaseConfig::CaseTypeEnum _caseType = CaseConfig::CaseTypeEnum::Item;
        Event<> onCaseTypeSelected;
        Event<> onCaseTypeDeselect;
        std::string _infoID;
        Sprite _infoIcon;
    };

    static void Describe(Type<LootboxController>& type);

    // Fills the confirmation of one opening, or of ten.
    void BuySpinOnClick(bool onlyOne);
    void TryBuy(int amount);
    // Opens that many without asking for the money or the room. Only a purchase pays: an advert's opening is free.
    void TrySpin(int amount, bool paid = false);
    void ReturnBack();
    void ShowItemGained();
    // After a change of language: the names on the cards and in an open confirmation.
    void ShowNamesAgain();
    void ShowTapToOpenCratePanel();
    void OnOpenCrate() { ShowItemGained(); }
    void CreateInfoList();
    void SetupUI();
    void SetPreview();
    void SetTipsInfo();
    void OpenCase(bool skipRefilling) override;
    void OpenCase(int amount, float duration);
    void IsOpenButtonInteractable(bool on);
    void EvaluateCaseAvailability() { IsOpenButtonInteractable(true); }
    void SetActiveSpinButton(bool) {}

    // The next reward of the queue, refilled for the current case; none for a case without groups.
    std::optional<RewardData> PickReward();
    const std::vector<RewardData>& SelectedItems() const { return _selectedItems; }
    // The chance in percent that the next opening of the current case gives this reward, as the picks are drawn: its
    // group's chance shared by the rewards drawn from in that group, over the chances of all that can come. The list
    // of chances and the cards of what was won both show it.
    float ChanceOf(const RewardData& reward) const;

    Event<Ref<CaseConfig>> onCaseRewardReceived;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetUpSpinLootboxAmount(int amount, bool paid);
    void RefillAndShuffleRewardList();
    void SpawnLootCrates();
    void HideScreensBelow();
    void OnStripStarted() { IsOpenButtonInteractable(false); }
    void OnStripEnded();
    void ShowWin();
    const LootboxInfoData* InfoOf(CaseConfig::CaseTypeEnum type) const;

    Ref<Button> openButton;
    Ref<ClaimPanel> claimPanel;
    Ref<OpenClosePopUp> buyPanel, buyPanel2;
    float delayShowWinDuration = 0;  // seconds
    Ref<SceneObject> blackBG, spinBtn, spinBtn2;
    Ref<Button> contentBtn, infoBtn;
    Ref<SceneObject> pointer, blocker;
    Ref<AnimationOpenClose> focusObj;
    Ref<Image> focusBG;
    Ref<CaseItemBase> infoPrefabCase;
    Ref<SceneObject> infoParent;
    Ref<SceneObject> _infoEmptyTMP;
    PooledComponent<CaseItemBase> _poolInfoPrefab;
    bool canSpinAmount = true;
    bool isEnterInventory = true;  // purchases need free slots in the bag
    std::vector<LootboxInfoData> _listLootboxInfoData;
    Ref<Image> _previewBGImg, _previewFGImg;
    CaseConfig::CaseTypeEnum _lastCaseType = CaseConfig::CaseTypeEnum::Item;
    Ref<Image> _tipsIcon;
    Ref<LanguageText> tipsText;
    Ref<TimelineLootboxScript> timelineLootboxScript;
    Ref<SceneObject> parentCanvas;
    std::vector<Ref<SceneObject>> _hiddenBelow;  // the screens that the shop was opened over, while the crates play
    Ref<OpenClosePopUp> tenItemsGainedPopup;
    Ref<LanguageText> itemGainedText;
    Ref<SceneObject> tenItemsGainedListParent;
    Ref<CaseItemBase> itemGainedPrefab;
    Ref<OpenClosePopUp> oneItemGainedPopup;
    Ref<SceneObject> oneItemGainedListParent;
    Ref<SceneObject> tapOpenPanel;
    PooledComponent<CaseItemBase> _itemGainedList, _oneItemGained;
    int _maxAmount = 0, _currentIndex = 0;  // indexes of the last reward and of the one shown
    std::vector<RewardData> _selectedItems;
    std::vector<float> _selectedChances;  // of each, as it was drawn
    int _spinAMount = 0;                  // openings bought together
    Ref<CaseConfig> _currShuffledCase;
    std::vector<RewardData> shuffledOrderItem;
};

}  // namespace pundo
