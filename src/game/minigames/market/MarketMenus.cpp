/*
 * Drives the screens around a market minigame: the main menu that takes payment, the prize list,
 * the score display during a round and the result panel. The menu starts either a round game or
 * the fortune wheel, whichever was handed to Initialized, and keeps the price and the count of
 * plays left from an advert. Panels fade by tween and are switched off when the fade ends, so
 * opening one first cancels any fade still running on it. Separate flags, such as isClaimed and
 * the menu's interactable state, tell a panel in use from one that is fading away.
 */
#include "game/minigames/market/MarketMenus.h"

#include <cmath>

#include "engine/data/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/market/WheelOfFortune.h"
#include "game/player/PlayerScript.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/ScreenOpening.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {
namespace {

constexpr float kMenuFadeSeconds = 0.5f;
constexpr float kResultFadeInSeconds = 1;
constexpr float kResultFadeOutSeconds = 0.5f;
constexpr float kListFadeSeconds = 0.5f;

// Labels may be left unset, in which case the text is simply dropped.
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// By its text id, so that it follows a language picked while it shows.
void ShowPoints(LanguageText& label, int score) {
    label.SetStringIDText("minigame-market-points", {{"{points}", std::to_string(score)}});
}

// Fades a group to nothing and then switches its object off.
void FadeOut(const Ref<UiGroup>& group, float seconds) {
    if (!group) return;
    // A fade-in still running would pull the alpha the other way.
    Tween::CancelAll(group->Object());
    const Ref<SceneObject> object = group->Object();
    group->TweenAlpha(0, seconds).OnComplete({group, [object] { object->SetActive(false); }});
}

// Starts from the alpha the group has now, so a panel caught halfway through fading out comes back
// without a jump. The cancel matters here: an old fade-out would switch the object off when it
// finished.
void FadeIn(const Ref<UiGroup>& group, float seconds) {
    if (!group) return;
    Tween::CancelAll(group->Object());
    group->Object()->SetActive(true);
    group->TweenAlpha(1, seconds);
}

}  // namespace

// InitializeIcon uses these three without a null check, hence Required on each.
void PasarMalamRewardsIcon::Describe(Type<PasarMalamRewardsIcon>& type) {
    type.Field("itemName", &PasarMalamRewardsIcon::itemName).Required();
    type.Field("costText", &PasarMalamRewardsIcon::costText).Required();
    type.Field("rewardImage", &PasarMalamRewardsIcon::rewardImage).Required();
}

// An empty name means the prize shows its own name; any other text is shown just as it is given.
void PasarMalamRewardsIcon::InitializeIcon(const RewardData& prize, int cost, const std::string& name) {
    if (name.empty()) {
        prize.ShowName(*itemName);
    } else {
        itemName->SetRawText(name);
    }
    ShowPoints(*costText, cost);
    rewardImage->SetSprite(prize.spriteImg());
}

void MinigamePasarMalamRewardListUI::Describe(Type<MinigamePasarMalamRewardListUI>& type) {
    using Self = MinigamePasarMalamRewardListUI;
    type.Field("rewardCG", &Self::rewardCG).Required();
    type.Field("rewardParents", &Self::rewardParents).Required();
    type.Field("topReward", &Self::topReward).Required();
    type.Field("baseRewardIcon", &Self::baseRewardIcon).Required();
}

// Fills the panel with the prize of the highest score set apart at the top and the others as rows.
// With scores 50, 200 and 100, the 200 goes to topReward and the rows show 50 and 100. A null
// group leaves the panel as it was.
void MinigamePasarMalamRewardListUI::ShowRewardList(const PrizeGroup* group) {
    if (!group) return;
    FadeIn(rewardCG, kListFadeSeconds);
    currentPrizeContainers.clear();
    const PrizeContainer* top = nullptr;
    for (const PrizeContainer& each : group->prizeContainers) {
        currentPrizeContainers.push_back(each);
        // On equal scores the earlier prize stays on top, because the comparison is strict.
        if (!top || each.scoreNeeded > top->scoreNeeded) top = &each;
    }
    // A ticket is told by its count beside the ticket's picture.
    const auto name = [](const RewardData& prize) {
        return prize.RewardType == RewardTypeEnum::FortuneTicket
                   ? TextFormat::CurrencyDigit(prize.RewardAmount, true) + "x"
                   : std::string();
    };
    // A group without prizes has no top entry, and the index below would have nothing to point at.
    if (!top) return;
    topReward->InitializeIcon(top->prizeItem, top->scoreNeeded, name(top->prizeItem));
    // top points into the group's own vector, not into the copy. The copy has the same order, so
    // the distance from the start is the right index for the erase.
    const std::ptrdiff_t topIndex = top - group->prizeContainers.data();
    currentPrizeContainers.erase(currentPrizeContainers.begin() + topIndex);
    currentrewardIcon.Show(Count(currentPrizeContainers), baseRewardIcon, rewardParents,
                           [&](int i, PasarMalamRewardsIcon& row) {
                               const PrizeContainer& each = currentPrizeContainers[i];
                               row.InitializeIcon(each.prizeItem, each.scoreNeeded, name(each.prizeItem));
                           });
}

void MinigamePasarMalamRewardListUI::HideRewardList() {
    currentPrizeContainers.clear();
    if (!rewardCG) return;
    Tween::CancelAll(rewardCG->Object());
    // The rows are returned only when the fade is done; sending them back earlier would empty the
    // list while the player can still see it.
    rewardCG->TweenAlpha(0, kListFadeSeconds).OnComplete({this, [this] {
                                                              rewardCG->Object()->SetActive(false);
                                                              currentrewardIcon.ReturnItemMonoAll();
                                                          }});
}

void MinigamePasarMalamUI::Describe(Type<MinigamePasarMalamUI>& type) {
    type.Field("scoreText", &MinigamePasarMalamUI::scoreText);
    type.Field("succesText", &MinigamePasarMalamUI::succesText);
    type.Field("failText", &MinigamePasarMalamUI::failText);
    type.Field("timerText", &MinigamePasarMalamUI::timerText);
    type.Field("minigameDurationSilder", &MinigamePasarMalamUI::minigameDurationSilder);
}

// Covers the three counts but not the clock, which the caller sets through SetTimeSlider.
void MinigamePasarMalamUI::ResetUI() {
    for (const Ref<Text>& label : {scoreText, succesText, failText}) SetLabel(label, "0");
}

void MinigamePasarMalamUI::SetScoreText(float value) {
    SetLabel(scoreText, fmt::format("{}", static_cast<int>(std::nearbyint(value))));
}

void MinigamePasarMalamUI::SetSuccesText(float value) {
    SetLabel(succesText, fmt::format("{}", static_cast<int>(std::nearbyint(value))));
}

void MinigamePasarMalamUI::SetFailText(float value) {
    SetLabel(failText, fmt::format("{}", static_cast<int>(std::nearbyint(value))));
}

// The bar and the text come from separate arguments and are not checked against each other.
// MinigamePanahBalon passes the share of time left as value and the time itself as seconds.
void MinigamePasarMalamUI::SetTimeSlider(float value, float seconds) {
    if (minigameDurationSilder) minigameDurationSilder->SetValueSilently(value);
    const int whole = static_cast<int>(std::nearbyint(seconds));
    const std::string digits = fmt::format("{:04}", std::max(whole, 0));
    SetLabel(timerText, digits.substr(0, digits.size() - 2) + ":" + digits.substr(digits.size() - 2));
}

// The fields without Required are checked for null wherever they are used; the Required ones are
// used directly.
void MinigamePasarMalamRewardUI::Describe(Type<MinigamePasarMalamRewardUI>& type) {
    using Self = MinigamePasarMalamRewardUI;
    type.Field("resultCG", &Self::resultCG).Required();
    type.Field("resultImage", &Self::resultImage).Required();
    type.Field("itemName", &Self::itemName).Required();
    type.Field("finalScoreText", &Self::finalScoreText).Required();
    type.Field("failScoreText", &Self::failScoreText);
    type.Field("failedPanel", &Self::failedPanel);
    type.Field("successPanel", &Self::successPanel);
    type.Field("trashBuildItem", &Self::trashBuildItem).Required();
    type.Field("successTitle", &Self::successTitle);
    type.Field("prizeTitleID", &Self::prizeTitleID).Names("text");
    type.Field("consolationTitleID", &Self::consolationTitleID).Names("text");
    type.Operation("ClaimedPrize", &Self::ClaimedPrize);
}

// The object stays active while the panel fades out after a claim, so isClaimed is needed to count
// it as closed from the press onwards.
bool MinigamePasarMalamRewardUI::IsShown() const {
    return resultCG->Object()->IsActiveSelf() && !isClaimed;
}

// An empty id leaves the title that is already there.
void MinigamePasarMalamRewardUI::SetTitle(const std::string& id) {
    if (successTitle && !id.empty()) successTitle->SetStringIDText(id);
}

// The shared path for a won prize, with the line under it chosen by the caller: points for a
// round, rarity for the wheel. isClaimed is cleared before the fade so that the new panel can be
// closed again.
void MinigamePasarMalamRewardUI::Present(const RewardData& prize, const std::string& scoreLineID,
                                         Substitutions substitutions) {
    SetTitle(prizeTitleID);
    currentRewardData = prize;
    resultImage->SetSprite(prize.spriteImg());
    prize.ShowName(*itemName);
    finalScoreText->SetStringIDText(scoreLineID, std::move(substitutions));
    isClaimed = false;
    FadeIn();
}

// Shows the success side of the panel and fades it in from nothing. This method hides the free
// function of the same name, so that one has to be called with its namespace in front.
void MinigamePasarMalamRewardUI::FadeIn() {
    if (failedPanel) failedPanel->SetActive(false);
    if (successPanel) successPanel->SetActive(true);
    resultCG->SetAlpha(0);
    ::pundo::FadeIn(resultCG, kResultFadeInSeconds);
}

void MinigamePasarMalamRewardUI::ShowResultPanel(const RewardData& prize, int score) {
    Present(prize, "minigame-market-points", {{"{points}", std::to_string(score)}});
}

void MinigamePasarMalamRewardUI::GiveTrashItem(int score, Ref<SceneObject> spawnPoint) {
    // The item appears in the world only if it has a prefab and there is a place for it. The panel
    // below opens either way.
    if (trashBuildItem->Prefab() && spawnPoint) {
        PlacedObjectStorage::Spawn(*trashBuildItem, spawnPoint->Position(), spawnPoint->Rotation());
    }
    SetTitle(consolationTitleID);
    // No prize was won, so the record is built here: one piece of the trash item.
    currentRewardData = {.RewardType = RewardTypeEnum::Item, .RewardAmount = 1, .RewardID = trashBuildItem->itemID};
    resultImage->SetSprite(trashBuildItem->ItemSprite());
    itemName->SetStringID(trashBuildItem->itemNameID);
    ShowPoints(*finalScoreText, score);
    isClaimed = false;
    FadeIn();
}

void MinigamePasarMalamRewardUI::ShowFortuneWheelReward(const RewardData& prize, const std::string& rarityTextID) {
    Present(prize, rarityTextID);
}

// Does its own fade instead of using the FadeIn method, because that would switch failedPanel off
// and successPanel on.
void MinigamePasarMalamRewardUI::ShowFailedPanel(int score) {
    PlaySFX("Duck Fail");
    if (failScoreText) ShowPoints(*failScoreText, score);
    if (failedPanel) failedPanel->SetActive(true);
    if (successPanel) successPanel->SetActive(false);
    isClaimed = false;
    resultCG->SetAlpha(0);
    ::pundo::FadeIn(resultCG, kResultFadeInSeconds);
}

void MinigamePasarMalamRewardUI::ClaimedPrize() {
    // The exchange reads the flag and sets it in one step, so a second press during the fade does
    // nothing. No reward is handed out here; the press only closes the panel.
    if (std::exchange(isClaimed, true)) return;
    HideResultPanel();
}

void MinigamePasarMalamRewardUI::HideResultPanel() {
    // Escape is released straight away, not at the end of the fade.
    ScreenHolds::ReleaseEscape(kMarketRoundSource);
    FadeOut(resultCG, kResultFadeOutSeconds);
}

void PasarMalamMainMenu::Describe(Type<PasarMalamMainMenu>& type) {
    using Self = PasarMalamMainMenu;
    type.Field("mainMenuCG", &Self::mainMenuCG).Required();
    type.Field("howToPlay", &Self::howToPlay);
    type.Field("rewardListUI", &Self::rewardListUI);
    type.Field("startButtonLayoutPCText", &Self::startButtonLayoutPCText);
    type.Field("startButtonLayoutMobileText", &Self::startButtonLayoutMobileText);
    type.Field("startButtonLayoutPC", &Self::startButtonLayoutPC);
    type.Field("startButtonLayoutMobile", &Self::startButtonLayoutMobile);
    type.Field("notEnoughMoneyPanel", &Self::notEnoughMoneyPanel);
    type.Field("itemPrice", &Self::itemPrice);
    type.Field("maxPlayCount", &Self::maxPlayCount);
    type.Field("costMultiplier", &Self::costMultiplier);
    type.Field("onShowMainMenu", &Self::onShowMainMenu);
    type.Field("onCloseMainMenu", &Self::onCloseMainMenu);
    type.Operation("OpenMainMenu", &Self::OpenMainMenu);
    type.Operation("CloseMainMenu", &Self::CloseMainMenu);
    type.Operation("BackBtnPressed", [](Self& menu) { menu.BackBtnPressed(); });
    type.Operation("PayWithLP", &Self::PayWithLP);
    type.Operation("PlayAds", &Self::PlayAds);
    type.Operation("ShowRewardList", &Self::ShowRewardList);
    type.Operation("HideRewardLists", &Self::HideRewardLists);
    type.Operation("ShowHowToPlayPanel", &Self::ShowHowToPlayPanel);
    type.Operation("HideHowToPlayPanel", &Self::HideHowToPlayPanel);
    type.Operation("ShowMainMenuUI", &Self::ShowMainMenuUI);
    type.Operation("HideMainMenuUI", &Self::HideMainMenuUI);
    type.Operation("CloseNotEnoughMoneyPanel", &Self::CloseNotEnoughMoneyPanel);
}

void PasarMalamMainMenu::OnCreate() {
    if (startButtonLayoutMobile) startButtonLayoutMobile->SetActive(true);
    if (startButtonLayoutPC) startButtonLayoutPC->SetActive(false);
}

void PasarMalamMainMenu::OnFirstFrame() {
    // The clock is looked up only after the game manager reports that it is ready.
    GameManager::WaitUntilInitialize({this, &PasarMalamMainMenu::ListenToTheClock});
}

void PasarMalamMainMenu::ListenToTheClock() {
    // Each new day puts the price and the play count back through ResetCounter. Without a clock
    // they stay as they are.
    if (const auto clock = DayNightManager::Existing()) clock->OnChangeDay.Add(this, &PasarMalamMainMenu::ResetCounter);
}

// Starting with currentPlayCount at maxPlayCount means no plays are left over, so the first
// PlayAds shows an advert. The price goes to its base only if the game has loaded no save, since
// Load may already have set a raised one.
void PasarMalamMainMenu::Initialized(Ref<PasarMalamMinigameBase> game) {
    minigameBases = game;
    currentPlayCount = maxPlayCount;
    if (!game || !game->HasLoadedSaveData()) currentCost = itemPrice.BuyPrice();
    UpdateTextPayCurrency();
}

// The wheel's price is set to the base with no look at a save, unlike that of a round game.
void PasarMalamMainMenu::Initialized(Ref<MinigameWheelFortune> wheel) {
    fortuneWheel = wheel;
    currentPlayCount = maxPlayCount;
    if (!wheel) return;
    currentCost = itemPrice.BuyPrice();
    UpdateTextPayCurrency();
}

// Has to follow each change of currentCost, or the button would name an old price. Both layouts
// get the text, whichever of them is showing.
void PasarMalamMainMenu::UpdateTextPayCurrency() {
    const auto game = GameManager::Existing();
    if (!game) return;
    const std::string amount = game->GetFormattedCurrency(itemPrice.moneyType, currentCost, true);
    for (const Ref<LanguageText>& label : {startButtonLayoutPCText, startButtonLayoutMobileText}) {
        if (label) label->SetStringIDText("text-pay-lp-to-play", {{"{amount}", amount}});
    }
}

// Goes through the ScreenOpening on the same object; without one, nothing opens.
void PasarMalamMainMenu::OpenMainMenu() {
    if (const Ref<ScreenOpening> opening = Get<ScreenOpening>()) opening->Open();
}

// HideMainMenuUI takes interaction away before it fades, so a menu that is still visible but on
// its way out counts as closed.
bool PasarMalamMainMenu::IsMenuShown() const {
    return mainMenuCG->Object()->IsActiveSelf() && mainMenuCG->IsInteractable();
}

void PasarMalamMainMenu::OpenMenu() {
    ShowMainMenuUI();
    SeatPlayer(true);
    onShowMainMenu.Raise();
}

// Steps back one layer at a time. With the prize list or the instructions open, it closes that and
// returns to the menu; only from the menu itself does the player get control back.
void PasarMalamMainMenu::CloseMenu() {
    if (isRewardListOpen) {
        HideRewardLists();
        // Put off with a zero delay, so that this close has finished before the menu is opened
        // again.
        Delay(0, [this] { OpenMainMenu(); });
        return;
    }
    if (isHowToPlayOpen) {
        HideHowToPlayPanel();
        Delay(0, [this] { OpenMainMenu(); });
        return;
    }
    HideMainMenuUI();
    SeatPlayer(false);
    onCloseMainMenu.Raise();
}

// At the menu the player looks through the stall's camera with the pointer, stands still and has no HUD; leaving gives
// all of it back.
void PasarMalamMainMenu::SeatPlayer(bool atMenu) {
    const auto player = PlayerScript::Instance();
    player->SetDialogueCam(atMenu);
    player->SetCursor(atMenu);
    player->SetPlayerCanMove(!atMenu);
    const auto hud = GameHud::Instance();
    hud->SetHotbar(!atMenu, MINIGAME_PASAR_MALAM_ID);
    hud->SetPcHintPanel(!atMenu, MINIGAME_PASAR_MALAM_ID);
    hud->SetHUD(!atMenu, MINIGAME_PASAR_MALAM_ID);
}

// Cancels a fade-out that would switch the menu off at its end. The buttons work at once, before
// the fade-in is complete.
void PasarMalamMainMenu::ShowMainMenuUI() {
    Tween::CancelAll(mainMenuCG->Object());
    mainMenuCG->Object()->SetActive(true);
    mainMenuCG->TweenAlpha(1, kMenuFadeSeconds);
    mainMenuCG->SetInteractable(true);
    mainMenuCG->SetBlocksPointer(true);
}

// Input is cut before the fade begins; otherwise a second press within that half second could pay
// for another play.
void PasarMalamMainMenu::HideMainMenuUI() {
    mainMenuCG->SetInteractable(false);
    mainMenuCG->SetBlocksPointer(false);
    FadeOut(mainMenuCG, kMenuFadeSeconds);
}

void PasarMalamMainMenu::CloseNotEnoughMoneyPanel() {
    if (notEnoughMoneyPanel) notEnoughMoneyPanel->SetActive(false);
    ShowMainMenuUI();
}

void PasarMalamMainMenu::PayWithLP() {
    const auto game = GameManager::Instance();
    // Checked ahead of the payment so that a player who is short of money sees the panel for it.
    if (game->GetCurrency(itemPrice.moneyType) < currentCost) {
        HideMainMenuUI();
        if (notEnoughMoneyPanel) notEnoughMoneyPanel->SetActive(true);
        return;
    }
    // The payment can still be refused here, and then no play starts.
    if (!game->ReduceCurrency(itemPrice.moneyType, currentCost, true, false)) return;
    // Must be noted before StartMinigame raises currentCost. At a price of 1000 and a multiplier
    // of 1.5, this keeps 1000 for a refund while the next play costs 1500.
    lastPaidCost = currentCost;
    StartMinigame();
}

// One advert pays for its own play and maxPlayCount more. With a maximum of 3 the advert sets the
// count to 0, the next three presses raise it to 1, 2 and 3 without an advert, and the one after
// that shows an advert again. A maximum of 0 asks for an advert each time.
void PasarMalamMainMenu::PlayAds() {
    if (maxPlayCount != 0 && currentPlayCount < maxPlayCount) {
        ++currentPlayCount;
        // Nothing was paid, so a refund of this play must give nothing back.
        lastPaidCost = 0;
        StartMinigame();
        return;
    }
    // The menu is hidden while the advert runs; the second callback below brings it back.
    HideMainMenuUI();
    VelmarindoAdsManager::Instance()->ShowRewarded({this,
                                                    [this] {
                                                        currentPlayCount = 0;
                                                        lastPaidCost = 0;
                                                        StartMinigame();
                                                    }},
                                                   {this, &PasarMalamMainMenu::ShowMainMenuUI});
}

void PasarMalamMainMenu::StartMinigame() {
    HideMainMenuUI();
    if (minigameBases) {
        // Plays started by an advert come through here too, so they raise the price for the next
        // paid one as well. The wheel's price does not grow.
        currentCost *= costMultiplier;
        minigameBases->StartMinigame();
    }
    if (fortuneWheel) fortuneWheel->StartMinigame();
    UpdateTextPayCurrency();
}

// Gives back the last payment once. The amount is zeroed afterwards, so a second call, or a call
// after an advert play, adds nothing.
void PasarMalamMainMenu::RefundLastPlay() {
    if (lastPaidCost > 0) GameManager::Instance()->AddCurrency(itemPrice.moneyType, lastPaidCost);
    lastPaidCost = 0;
}

void PasarMalamMainMenu::ResetCounter() {
    currentPlayCount = maxPlayCount;
    currentCost = itemPrice.BuyPrice();
    UpdateTextPayCurrency();
}

void PasarMalamMainMenu::ShowRewardList() {
    // CloseMenu reads this flag to know that it should go back to the menu rather than leave it.
    isRewardListOpen = true;
    if (minigameBases && rewardListUI) rewardListUI->ShowRewardList(minigameBases->CurrentPrizeGroup());
    if (fortuneWheel) fortuneWheel->ShowRewardList();
}

void PasarMalamMainMenu::HideRewardLists() {
    isRewardListOpen = false;
    if (minigameBases && rewardListUI) rewardListUI->HideRewardList();
    if (fortuneWheel) fortuneWheel->HideRewardList();
}

void PasarMalamMainMenu::ShowHowToPlayPanel() {
    // Without a panel the flag stays false, so CloseMenu doesn't try to close something that was
    // never open.
    if (!howToPlay) return;
    isHowToPlayOpen = true;
    howToPlay->Object()->SetActive(true);
    howToPlay->AnimationOpen();
}

void PasarMalamMainMenu::HideHowToPlayPanel() {
    // Cleared at once, while the panel itself stays active until its closing animation is done.
    isHowToPlayOpen = false;
    if (!howToPlay) return;
    const Ref<SceneObject> panel = howToPlay->Object();
    howToPlay->AnimationClose({.OnDoneAnimating = {this, [panel] { panel->SetActive(false); }}});
}

// Only the price is kept. The play count is not saved and starts again from maxPlayCount in
// Initialized.
void PasarMalamMainMenu::Save(PasarMalamSaveData& record) const {
    record.currentCost = currentCost;
}

void PasarMalamMainMenu::Load(const PasarMalamSaveData& record) {
    // A record with no positive price falls back to the base price, so a play can't become free
    // through an empty record.
    currentCost = record.currentCost > 0 ? record.currentCost : itemPrice.BuyPrice();
    UpdateTextPayCurrency();
}

}  // namespace pundo
