/*
 * Sells openings of a case, one or several at a time, and shows what came out. TryBuy checks the
 * room, the money and whether a unique case has anything left; the spin then draws the rewards,
 * notes their chances, hands them out, takes the price and saves. With a timeline, ReturnBack,
 * ShowItemGained and SpawnLootCrates run when it is done, otherwise at once. Escape is held from
 * the draw until ReturnBack. The strip's events drive a separate way of showing an opening, which
 * ends in ShowWin.
 */
#include "game/rewards/lootbox/LootboxController.h"

#include <optional>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/rewards/lootbox/CaseOpeningVisualController.h"
#include "game/rewards/lootbox/TimelineLootboxScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/widgets/ConfirmationViews.h"

namespace pundo {
namespace {

// Of its hold of escape, from the purchase until the shop is back.
constexpr const char* kSource = "lootbox";

}  // namespace

void ClaimPanel::Describe(Type<ClaimPanel>& type) {
    using Self = ClaimPanel;
    type.Base<AnimatedScreen>();
    type.Field("iconImage", &Self::iconImage);
    type.Field("itemNameText", &Self::itemNameText);
    type.Field("duplicateText", &Self::duplicateText);
    type.Field("_duplicateCurrency", &Self::_duplicateCurrency);
    type.Field("duplicateAnime", &Self::duplicateAnime);
    type.Field("additionalText", &Self::additionalText);
    type.Field("animationEffect", &Self::animationEffect);
    type.Field("_colors", &Self::_colors);
    type.Field("_btn", &Self::_btn);
    type.Operation("ClaimItem", &Self::ClaimItem);
}

void ClaimPanel::ClaimItem() {
    ScreenHolds::ReleaseEscape(kSource);
}

void LootboxController::LootboxInfoData::Describe(Type<LootboxInfoData>& type) {
    using Self = LootboxInfoData;
    type.Field("_caseType", &Self::_caseType);
    type.Field("onCaseTypeSelected", &Self::onCaseTypeSelected);
    type.Field("onCaseTypeDeselect", &Self::onCaseTypeDeselect);
    type.Field("_infoID", &Self::_infoID).Names("text");
    type.Field("_infoIcon", &Self::_infoIcon);
}

void LootboxController::Describe(Type<LootboxController>& type) {
    using Self = LootboxController;
    type.Base<CaseController>();
    type.Field("openButton", &Self::openButton);
    type.Field("claimPanel", &Self::claimPanel);
    type.Field("buyPanel", &Self::buyPanel).Required();
    type.Field("buyPanel2", &Self::buyPanel2).Required();
    type.Field("delayShowWinDuration", &Self::delayShowWinDuration);
    type.Field("blackBG", &Self::blackBG);
    type.Field("spinBtn", &Self::spinBtn);
    type.Field("spinBtn2", &Self::spinBtn2);
    type.Field("contentBtn", &Self::contentBtn);
    type.Field("infoBtn", &Self::infoBtn);
    type.Field("pointer", &Self::pointer);
    type.Field("blocker", &Self::blocker);
    type.Field("focusObj", &Self::focusObj);
    type.Field("focusBG", &Self::focusBG);
    type.Field("infoPrefabCase", &Self::infoPrefabCase);
    type.Field("infoParent", &Self::infoParent);
    type.Field("_infoEmptyTMP", &Self::_infoEmptyTMP);
    type.Field("canSpinAmount", &Self::canSpinAmount);
    type.Field("isEnterInventory", &Self::isEnterInventory);
    type.Field("_listLootboxInfoData", &Self::_listLootboxInfoData);
    type.Field("_previewBGImg", &Self::_previewBGImg);
    type.Field("_previewFGImg", &Self::_previewFGImg);
    type.Field("_tipsIcon", &Self::_tipsIcon);
    type.Field("tipsText", &Self::tipsText);
    type.Field("timelineLootboxScript", &Self::timelineLootboxScript);
    type.Field("parentCanvas", &Self::parentCanvas);
    type.Field("tenItemsGainedPopup", &Self::tenItemsGainedPopup).Required();
    type.Field("itemGainedText", &Self::itemGainedText);
    type.Field("tenItemsGainedListParent", &Self::tenItemsGainedListParent).Required();
    type.Field("itemGainedPrefab", &Self::itemGainedPrefab).Required();
    type.Field("oneItemGainedPopup", &Self::oneItemGainedPopup).Required();
    type.Field("oneItemGainedListParent", &Self::oneItemGainedListParent).Required();
    type.Field("tapOpenPanel", &Self::tapOpenPanel);
    type.Field("onCaseRewardReceived", &Self::onCaseRewardReceived);
    type.Operation("BuySpinOnClick", &Self::BuySpinOnClick);
    type.Operation("TryBuy", &Self::TryBuy);
    type.Operation("ReturnBack", &Self::ReturnBack);
    type.Operation("ShowItemGained", &Self::ShowItemGained);
    type.Operation("ShowTapToOpenCratePanel", &Self::ShowTapToOpenCratePanel);
    type.Operation("OnOpenCrate", &Self::OnOpenCrate);
    type.Operation("CreateInfoList", &Self::CreateInfoList);
    type.Operation("EvaluateCaseAvailability", &Self::EvaluateCaseAvailability);
}

void LootboxController::OnEnable() {
    // Added on enabling and removed in OnDisable, so that a disabled shop does not react to the
    // strip.
    if (caseOpeningVisualController) {
        caseOpeningVisualController->OnAnimationStart.Add(this, &LootboxController::OnStripStarted);
        caseOpeningVisualController->OnAnimationComplete.Add(this, &LootboxController::OnStripEnded);
    }
    EvaluateCaseAvailability();
    if (blocker) blocker->SetActive(false);
    if (pointer) pointer->SetActive(false);
    if (contentBtn) contentBtn->Object()->SetActive(true);
}

void LootboxController::OnDisable() {
    if (!caseOpeningVisualController) return;
    caseOpeningVisualController->OnAnimationStart.RemoveOwner(this);
    caseOpeningVisualController->OnAnimationComplete.RemoveOwner(this);
}

void LootboxController::IsOpenButtonInteractable(bool on) {
    if (openButton) openButton->SetInteractable(on);
}

// Writes the offer into the panel for one or for ten and takes no money, so ShowNamesAgain can
// call it again to renew the texts. At a price of 250 the panel for ten gets 10x and 2500.
void LootboxController::BuySpinOnClick(bool onlyOne) {
    if (!caseConfig) return;
    const int amount = onlyOne ? 1 : 10;
    OpenClosePopUp& panel = onlyOne ? *buyPanel : *buyPanel2;
    const auto confirm = panel.Get<UISinglePopUpConfirmationWithoutTitle>();
    if (!confirm) return;
    const ItemPrice& price = caseConfig->itemPrice;
    if (confirm->descText) {
        const std::string name = fmt::format("{} {}x", Localize(caseConfig->caseNameID), amount);
        confirm->descText->SetSubText({"{itemName}", name});
    }
    if (confirm->priceText) {
        confirm->priceText->SetRawText(TextFormat::CurrencyMoney(price.BuyPrice() * amount, price.moneyType, true));
    }
    if (confirm->priceIcon) confirm->priceIcon->SetSprite(GameManager::Instance()->GetSpriteCurrency(price.moneyType));
}

void LootboxController::TryBuy(int amount) {
    if (!caseConfig) return;
    // Room is asked for the whole amount, before anything is drawn or paid.
    if (isEnterInventory && InventoryManager::Instance()->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, amount)) {
        // Over the shop the banner shows only when told to.
        return Refuse("popup-inventory-full", {.bypassStopNotify = true});
    }
    const float balance = GameManager::Instance()->GetCurrency(caseConfig->itemPrice.moneyType);
    int code = 0;
    const float parameters[] = {balance};
    // The amount goes in as the multiplier, so that the check is for the whole purchase.
    const bool allowed = caseConfig->CheckPurchase(code, static_cast<float>(amount), parameters);
    // Money alone is not enough for a unique case: with no reward left to earn the sale is
    // refused, with a message of its own.
    if (allowed && (!caseConfig->IsUniqueReward() || caseConfig->IsAnyRewardNotEarned())) {
        PlaySFX("Buy Lootbox");
        return TrySpin(amount, true);
    }
    Refuse(allowed ? std::string(LOOTBOX_GOT_ALL_REWARD_ID) : "popup-no-money", {.bypassStopNotify = true});
}

void LootboxController::TrySpin(int amount, bool paid) {
    _spinAMount = amount;
    SetUpSpinLootboxAmount(amount, paid);
    // Forced, so that a purchase is kept even while the stall is open.
    OfflineDataManager::Instance()->SaveAllData({.toCloud = true, .evenWhileOpen = true});
}

// The rewards of a purchase are all drawn and received here, before any is shown, so the show that
// follows does not change what was won. With paid false the same steps run without taking the
// price.
void LootboxController::SetUpSpinLootboxAmount(int amount, bool paid) {
    if (!caseConfig) return;
    ScreenHolds::HoldEscape(kSource);
    _selectedItems.clear();
    for (int i = 0; i < amount; ++i) {
        if (const auto reward = PickReward()) _selectedItems.push_back(*reward);
    }
    _currentIndex = 0;
    // What is left after the first opening, so 9 for ten; OnStripEnded counts it down.
    _maxAmount = amount - 1;
    if (_selectedItems.empty()) {
        // A case without rewards to give takes nothing.
        ScreenHolds::ReleaseEscape(kSource);
        return;
    }
    // Worked out before the rewards are received, because ChanceOf leaves out what is already
    // earned in a unique case, and a reward just won could come out at 0. Kept in step with
    // _selectedItems, index for index.
    _selectedChances.clear();
    for (const RewardData& reward : _selectedItems) _selectedChances.push_back(ChanceOf(reward));
    for (const RewardData& reward : _selectedItems) {
        reward.ReceiveReward(false);
        selectedItem = reward;
    }
    onCaseRewardReceived.Raise(caseConfig);
    if (paid) {
        const ItemPrice& price = caseConfig->itemPrice;
        GameManager::Instance()->ReduceCurrency(price.moneyType, price.BuyPrice() * static_cast<float>(amount), false);
    }
    if (timelineLootboxScript) {
        // The handlers of an earlier spin are dropped first, otherwise one timeline would bring
        // each step twice. The new ones are added before the timeline starts, in the order in
        // which the other branch runs the steps.
        timelineLootboxScript->onTimelineDone.RemoveAll();
        timelineLootboxScript->onTimelineDone.Add(this, &LootboxController::ReturnBack);
        timelineLootboxScript->onTimelineDone.Add(this, &LootboxController::ShowItemGained);
        timelineLootboxScript->onTimelineDone.Add(this, &LootboxController::SpawnLootCrates);
        timelineLootboxScript->SetTimelineReal(_selectedItems);
        if (parentCanvas) parentCanvas->SetActive(false);
        HideScreensBelow();
    } else {
        ReturnBack();
        ShowItemGained();
        SpawnLootCrates();
    }
    if (const auto phone = SmartphoneSystem::OfPlayer()) phone->CloseSmartphone();
}

void LootboxController::SpawnLootCrates() {
    const auto deliveries = DeliverySystem::Existing();
    if (!deliveries) return;
    for (const RewardData& reward : _selectedItems) deliveries->SpawnLootCrateItem(reward.RewardID);
}

// Opened over the exclusive store, or over the pause menu below it, the shop would leave them standing in front of the
// crates.
void LootboxController::HideScreensBelow() {
    const auto screens = GameUIScreensManager::Existing();
    if (!screens) return;
    for (const Ref<IUIScreen>& below : {screens->CurrOpenScreen(), screens->Screen("pausePanel")}) {
        const Ref<SceneObject> object = below ? below->sceneObject() : Ref<SceneObject>{};
        // Only what is open now is hidden and remembered, so ReturnBack does not open a screen
        // that was closed. If both entries are the same object, the second finds it inactive and
        // it is not listed twice. The shop's own canvas is hidden by the caller.
        if (!object || object == parentCanvas || !object->IsActiveSelf()) continue;
        object->SetActive(false);
        _hiddenBelow.push_back(object);
    }
}

// Undoes what the spin hid and gives escape back. Without a timeline the spin has hidden nothing,
// and the list adds nothing to reopen.
void LootboxController::ReturnBack() {
    for (const Ref<SceneObject>& below : _hiddenBelow) {
        if (below) below->SetActive(true);
    }
    _hiddenBelow.clear();
    if (parentCanvas) parentCanvas->SetActive(true);
    ScreenHolds::ReleaseEscape(kSource);
}

void LootboxController::ShowItemGained() {
    const bool many = _spinAMount > 1;
    OpenClosePopUp& popup = many ? *tenItemsGainedPopup : *oneItemGainedPopup;
    PooledComponent<CaseItemBase>& cards = many ? _itemGainedList : _oneItemGained;
    const Ref<SceneObject> parent = many ? tenItemsGainedListParent : oneItemGainedListParent;
    popup.OpenMenu();
    cards.Show(Count(_selectedItems), itemGainedPrefab, parent, [&](int i, CaseItemBase& card) {
        card.Object()->SetActive(true);
        SetUpRewardCard(_selectedItems[i], card, false, _selectedChances.at(i));
    });
    PlaySFX("Claim Reward HP");
}

// Writes the texts again on cards and panels that are already up, without drawing or paying. It
// uses the kept chances: in a unique case ChanceOf would by now leave out the rewards just
// received.
void LootboxController::ShowNamesAgain() {
    const bool many = _spinAMount > 1;
    PooledComponent<CaseItemBase>& gained = many ? _itemGainedList : _oneItemGained;
    for (int i = 0; i < gained.Count() && i < Count(_selectedItems); ++i) {
        SetUpRewardCard(_selectedItems[i], *gained[i], false, _selectedChances.at(i));
    }
    if (infoParent && infoParent->IsActive()) CreateInfoList();
    if (buyPanel->Object()->IsActive()) BuySpinOnClick(true);
    if (buyPanel2->Object()->IsActive()) BuySpinOnClick(false);
}

void LootboxController::ShowTapToOpenCratePanel() {
    if (tapOpenPanel) tapOpenPanel->SetActive(true);
}

// Takes the front of the list, filling it first when it is empty or was made for another case. A
// refill adds one reward at most. The result is empty when the refill found nothing.
std::optional<RewardData> LootboxController::PickReward() {
    if (_currShuffledCase != caseConfig || shuffledOrderItem.empty()) {
        _currShuffledCase = caseConfig;
        RefillAndShuffleRewardList();
    }
    if (shuffledOrderItem.empty()) return std::nullopt;
    RewardData first = shuffledOrderItem.front();
    shuffledOrderItem.erase(shuffledOrderItem.begin());
    return first;
}

// Draws the next reward and leaves it as the list's only entry, or leaves the list empty when the
// draw gives nothing. An ordinary case draws from everything and repeats until the reward can be
// claimed; a unique one first strikes out what is earned or cannot be claimed.
void LootboxController::RefillAndShuffleRewardList() {
    shuffledOrderItem.clear();
    if (!caseConfig || caseConfig->probabilityGroups.empty()) return;
    if (caseConfig->ItemList.empty()) caseConfig->BuildItemList();
    const auto ordinaryPick = [&]() -> std::optional<RewardData> {
        const int index = PickItem();
        if (index < 0) return std::nullopt;
        return caseConfig->ItemList.at(index);
    };

    if (!caseConfig->IsUniqueReward()) {
        std::optional<RewardData> pick;
        // The tries are limited because a case may have nothing claimable. After the last one its
        // pick stands, claimable or not.
        for (int tries = 0; tries < MAX_LOOP; ++tries) {
            pick = ordinaryPick();
            if (pick && pick->IsRewardClaimable()) break;
        }
        if (pick) shuffledOrderItem.push_back(*pick);
        return;
    }

    std::vector<ProbabilityGroup> kept;
    for (const ProbabilityGroup& group : caseConfig->probabilityGroups) {
        ProbabilityGroup copy = group.Copy(false);
        for (const RewardData& reward : group.items) {
            if (reward.IsRewardClaimable() && !reward.IsRewardAlreadyEarned()) copy.items.push_back(reward);
        }
        // An emptied group goes together with its weight. From weights 50, 30 and 20 with the
        // first emptied, 50 in all remain and the 30 wins 60% of the draws.
        if (!copy.items.empty()) kept.push_back(std::move(copy));
    }
    // Everything is earned or unclaimable, so the draw falls back to the whole case and may repeat
    // a reward.
    if (kept.empty()) {
        Log::Warning("Failed to get unique item for CaseID: '{}', picking random item!", caseConfig->caseNameID);
        if (const auto pick = ordinaryPick()) shuffledOrderItem.push_back(*pick);
        return;
    }
    std::vector<float> weights;
    float total = 0;
    for (const ProbabilityGroup& group : kept) {
        weights.push_back(group.probability);
        total += group.probability;
    }
    // With weights 30 and 20, a draw of 35 passes the first, leaves 5 and stops at the second. A
    // draw equal to the total passes them all and gives -1, which is turned into the first group.
    const int won = std::max(PickWeighted(weights, Random::Real(0, total)), 0);
    const auto& items = kept[won].items;
    RewardData reward = items[Random::Int(0, Count(items))];
    // The reward comes straight from its group and not from ItemList, so the group's chance is put
    // on it here.
    reward.ProbabilityInheritedFromGroup = kept[won].trueProbability;
    shuffledOrderItem.push_back(reward);
}

// The percent with which a draw brings this reward, following the rules of
// RefillAndShuffleRewardList. Take a group of 80% with four rewards, one of which cannot come, and
// a group of 20% with one. In an ordinary case each of the four is worth 20, 80 remain in all, and
// a reward of the first group gets 20 / 80 = 25%. In a unique case the three left share the 80, so
// each gets 26.67% and the other group's reward 20%.
float LootboxController::ChanceOf(const RewardData& reward) const {
    if (!caseConfig) return 0;
    const bool unique = caseConfig->IsUniqueReward();
    const auto canCome = [&](const RewardData& other) {
        return other.IsRewardClaimable() && !(unique && other.IsRewardAlreadyEarned());
    };
    // Equal rewards count as one, so a reward listed in two places gets the sum of both shares.
    const auto same = [&](const RewardData& other) {
        return other.RewardType == reward.RewardType && other.RewardID == reward.RewardID &&
               other.RewardAmount == reward.RewardAmount;
    };
    // An ordinary case draws a reward of the group and draws again while it cannot come; a unique one draws only
    // from those that can. When none can, a pick is made from all.
    const auto share = [&](bool onlyThoseThatCanCome) -> std::optional<float> {
        float total = 0, mine = 0;
        for (const ProbabilityGroup& group : caseConfig->probabilityGroups) {
            const int drawnFrom = unique && onlyThoseThatCanCome
                                      ? static_cast<int>(std::ranges::count_if(group.items, canCome))
                                      : Count(group.items);
            // Skips a group with nothing to draw from, which would otherwise divide by zero.
            if (drawnFrom == 0) continue;
            const float each = group.trueProbability / static_cast<float>(drawnFrom);
            for (const RewardData& other : group.items) {
                if (onlyThoseThatCanCome && !canCome(other)) continue;
                total += each;
                if (same(other)) mine += each;
            }
        }
        if (total <= 0) return std::nullopt;
        // Dividing by the total spreads the share of the rewards left out over the others in
        // proportion.
        return mine / total * 100;
    };
    // When nothing can come the first pass has no value, and the chance is worked out over all the
    // rewards instead. The 0 is for a case where that gives nothing either.
    return share(true).value_or(share(false).value_or(0));
}

const LootboxController::LootboxInfoData* LootboxController::InfoOf(CaseConfig::CaseTypeEnum type) const {
    return FindBy(_listLootboxInfoData, &LootboxInfoData::_caseType, type);
}

void LootboxController::SetupUI() {
    SetPreview();
    SetTipsInfo();
}

void LootboxController::SetPreview() {
    if (!caseConfig) return;
    if (_previewBGImg) _previewBGImg->SetSprite(caseConfig->PreviewBG());
    if (_previewFGImg) _previewFGImg->SetSprite(caseConfig->PreviewFG());
    // The events are raised only on a change of type, the old type's deselect before the new one's
    // select.
    if (caseConfig->CaseType() == _lastCaseType) return;
    if (const LootboxInfoData* old = InfoOf(_lastCaseType)) old->onCaseTypeDeselect.Raise();
    _lastCaseType = caseConfig->CaseType();
    if (const LootboxInfoData* now = InfoOf(_lastCaseType)) now->onCaseTypeSelected.Raise();
}

void LootboxController::SetTipsInfo() {
    if (!caseConfig) return;
    const LootboxInfoData* info = InfoOf(caseConfig->CaseType());
    if (!info) return;
    if (_tipsIcon) _tipsIcon->SetSprite(info->_infoIcon);
    if (tipsText) tipsText->SetStringID(info->_infoID);
}

void LootboxController::CreateInfoList() {
    if (!caseConfig || !infoPrefabCase) return;
    std::vector<const RewardData*> rewards;
    for (const ProbabilityGroup& group : caseConfig->probabilityGroups) {
        for (const RewardData& reward : group.items) rewards.push_back(&reward);
    }
    int shown = 0;
    _poolInfoPrefab.Show(Count(rewards), infoPrefabCase, infoParent, [&](int i, CaseItemBase& card) {
        const bool claimable = rewards[i]->IsRewardClaimable();
        // A reward that cannot be claimed still takes a card, but a hidden one, so that cards and
        // rewards keep the same index.
        card.Object()->SetActive(claimable);
        if (!claimable) return;
        ++shown;
        SetUpRewardCard(*rewards[i], card, true, ChanceOf(*rewards[i]));
    });
    // Goes by the visible cards, so the notice also shows when there are rewards but none can be
    // claimed.
    if (_infoEmptyTMP) _infoEmptyTMP->SetActive(shown == 0);
}

void LootboxController::OpenCase(bool skipRefilling) {
    CaseController::OpenCase(skipRefilling);
    if (selectedItemIndex >= 0) PlaySFX("Spin Lootbox");
}

// Plays a reward that is already picked: selectedItemIndex has to be set by an earlier draw, as
// nothing is drawn or paid here.
void LootboxController::OpenCase(int amount, float duration) {
    _maxAmount = amount - 1;
    _currentIndex = 0;
    _selectedItems.assign(std::max(amount, 0), RewardData{});
    if (caseOpeningVisualController) caseOpeningVisualController->PlayCaseOpening(selectedItemIndex, duration);
}

void LootboxController::OnStripEnded() {
    // Another run is due while the count is not 0. For 3 openings it starts at 2: the first two
    // stops bring it to 1 and 0 and start the strip again, and the third goes on to the win.
    if (_maxAmount != 0) {
        --_maxAmount;
        if (claimPanel) claimPanel->OpenMenu();
        Delay(1, [this] {
            if (claimPanel) claimPanel->CloseMenu();
            ++_currentIndex;
            if (caseOpeningVisualController) caseOpeningVisualController->PlayCaseOpening(selectedItemIndex, 2);
        }).RealTime();
        return;
    }
    EvaluateCaseAvailability();
    Delay(delayShowWinDuration, &LootboxController::ShowWin).RealTime();
}

// Leaves blocker, pointer and contentBtn as OnEnable sets them, with the claim panel open on top.
void LootboxController::ShowWin() {
    if (focusObj) focusObj->AnimationClose();
    if (claimPanel) claimPanel->OpenMenu();
    if (blocker) blocker->SetActive(false);
    if (pointer) pointer->SetActive(false);
    if (contentBtn) contentBtn->Object()->SetActive(true);
}

}  // namespace pundo
