/*
 * Runs a card pick at a casino table: the player pays a fixed stake, turns one of the cards dealt
 * face down and is paid its multiplier times the stake. CasiyesMiniGame leads the round: Call
 * fades to the menu, whose start button leads through an advert to OnStartClick, which takes the
 * stake and deals. A pressed card reports through its OnClick event to OnClickCard, which pays.
 * The OK button sets the END state, and the next frame closes the round and asks for another deal.
 * firstStart, canClick and claimReward hold a round to one start, one pick and one payout.
 */
#include "game/minigames/casino/Casiyes.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Lettering.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/CasinoTables.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

// Three rows of five give 15 slots, numbered 0 to 14.
constexpr int kGridRows = 3;
constexpr int kGridColumns = 5;
constexpr float kLeastMoney = 10;  // Lp below which the start button does not work
constexpr int kStartPoints = 2;    // of the casino's night

}  // namespace

void CasiyesCardSO::Describe(Type<CasiyesCardSO>& type) {
    type.Field("id", &CasiyesCardSO::id);
    type.Field("percentage", &CasiyesCardSO::percentage);
    type.Field("percentageChance", &CasiyesCardSO::percentageChance);
    type.Field("cardImage", &CasiyesCardSO::cardImage);
    type.Field("audioName", &CasiyesCardSO::audioName).Names("sound");
}

void CasiyesSettings::Describe(Type<CasiyesSettings>& type) {
    type.Field("cards", &CasiyesSettings::cards);
    type.Field("amountToPay", &CasiyesSettings::amountToPay);
    type.Field("valueAds", &CasiyesSettings::valueAds);
    type.Field("multiplierReward", &CasiyesSettings::multiplierReward);
}

void CasiyesCardObject::Describe(Type<CasiyesCardObject>& type) {
    using Self = CasiyesCardObject;
    type.Base<TableCard>();
    type.Field("multiplierText", &Self::multiplierText);
    type.Field("delayFlip", &Self::delayFlip);
    type.Field("OnClick", &Self::OnClick);
}

// Turns a pooled card into the given kind for a new round. One of the kind's pictures is picked at
// random, and a kind without pictures leaves the lettering empty. The card may still lie turned
// from the round before, so the back, the rotation and the flag are all put back here.
void CasiyesCardObject::SetCardDatas(Ref<CasiyesMiniGame> table, const CasiyesCardSO& kind) {
    manager = table;
    audioName = kind.audioName;
    multiplier = kind.percentage;
    id = kind.id;
    cardRenderer->SetText(kind.cardImage.empty() ? std::string() : Random::Pick(kind.cardImage).name);
    if (multiplierText) multiplierText->SetText("×" + FormatNumber(multiplier));
    ShowFront(false);
    Object()->SetLocalRotation(Quat(1, 0, 0, 0));
    fliped = false;
}

// The table's click is cleared before the event goes out, so another card pressed in the same
// round stops at CanClick. The event is raised here and again halfway through Flip; OnClickCard
// pays on the first and ignores the second.
void CasiyesCardObject::Press() {
    if (!manager || !manager->CanClick()) return;
    manager->ClearClick();
    OnClick.Raise(this);
    Flip();
}

void CasiyesCardObject::Flip() {
    fliped = true;
    const Vec3 euler = Object()->LocalEuler();
    // Each half of the turn takes half of delayFlip: at 0.1 s that is 0.05 s up to 90 degrees and
    // 0.05 s on to 180. The faces change places at 90, while the card stands on edge, so the
    // change is not seen.
    Tween::RotateLocal(Object(), {euler.x, euler.y, 90}, delayFlip / 2)
        .OnComplete({this, [this] {
                         ShowFront(true);
                         OnClick.Raise(this);
                         const Vec3 now = Object()->LocalEuler();
                         Tween::RotateLocal(Object(), {now.x, now.y, 180}, delayFlip / 2);
                     }});
}

// Both lists start as 0 to count - 1, and each draw takes its entry out, so no kind and no slot
// number comes twice in one deal. Init lays the pool with the same count, so a deal uses the lists
// up without drawing from an empty one, as long as the settings keep their number of cards.
CasiyesGridGenerator::CasiyesGridGenerator(Ref<CasiyesSettings> setting) : casiyesSetting(std::move(setting)) {
    const int count = static_cast<int>(casiyesSetting->cards.size());
    for (int i = 0; i < count; ++i) {
        availableImageIndex.push_back(i);
        availablePositionIndex.push_back(i);
    }
}

Ref<CasiyesCardSO> CasiyesGridGenerator::GetRandomAvailableCardSO() {
    // The draw picks a place in the list, not a value. From 0, 1, 2, 3 a draw of place 1 gives 1
    // and leaves 0, 2, 3; place 1 then gives 2.
    const int at = Random::Int(0, static_cast<int>(availableImageIndex.size()));
    const int index = availableImageIndex[at];
    availableImageIndex.erase(availableImageIndex.begin() + at);
    return casiyesSetting->cards[index];
}

int CasiyesGridGenerator::GetRandomPositionIndex() {
    const int at = Random::Int(0, static_cast<int>(availablePositionIndex.size()));
    const int slot = availablePositionIndex[at];
    availablePositionIndex.erase(availablePositionIndex.begin() + at);
    return slot;
}

// The required fields are used without a null check, while stakeText is tested first. A field that
// loses its Required mark needs a test wherever it is used.
void CasiyesMainMenu::Describe(Type<CasiyesMainMenu>& type) {
    using Self = CasiyesMainMenu;
    type.Field("mainMenuPanel", &Self::mainMenuPanel).Required();
    type.Field("moneyPlayer", &Self::moneyPlayer);
    type.Field("stakeText", &Self::stakeText);
    type.Field("startButton", &Self::startButton).Required();
    type.Field("mobileObjects", &Self::mobileObjects);
    type.Field("pcObjects", &Self::pcObjects);
    type.Field("startPanel", &Self::startPanel);
    type.Field("adsButton", &Self::adsButton);
    type.Field("changeBetBtn", &Self::changeBetBtn);
    type.Operation("OnClickStart", &Self::OnClickStart);
}

void CasiyesMainMenu::Set(Ref<CasiyesMiniGame> table, Ref<CasiyesSettings> setting) {
    game = table;
    settingSO = setting;
    Object()->SetActive(true);
    mainMenuPanel->SetActive(true);
    CasinoTables::OpenStakeMenu(mobileObjects, pcObjects, adsButton, startPanel, changeBetBtn);
    if (stakeText) stakeText->SetText(TextFormat::CurrencyMoney(static_cast<float>(settingSO->valueAds)));
    // This comes last because FollowMoney runs Refresh at once, and Refresh reads the stake from
    // settingSO.
    CasinoTables::FollowMoney(*this, {this, &CasiyesMainMenu::Refresh});
}

// The button needs the larger of the two sums: a stake of 5 Lp still asks for 10, a stake of 50
// asks for 50. Without settings the stake counts as 0, which leaves 10.
void CasiyesMainMenu::Refresh() {
    const float stake = settingSO ? static_cast<float>(settingSO->valueAds) : 0;
    CasinoTables::ShowMoney(moneyPlayer, *startButton, std::max(kLeastMoney, stake));
}

void CasiyesMainMenu::OnClickStart() {
    // A player short of the stake is turned away before any points are counted or an advert is
    // shown.
    if (settingSO && GameManager::Instance()->GetCurrency(MoneyType::Lp) < static_cast<float>(settingSO->valueAds)) {
        return Refuse("popup-no-money");
    }
    // The points are counted before the advert, so they stand even if no reward follows. The stake
    // is taken later, in OnStartClick.
    if (const auto casino = CasinoManager::Existing()) casino->AddCounter(kStartPoints);
    VelmarindoAdsManager::Instance()->ShowRewarded({this, [this] {
                                                        if (game) game->OnStartClick();
                                                    }});
}

// Ends what Set began, so that a hidden menu is not refreshed at each change of money. The
// component's own object stays active; only the panel goes.
void CasiyesMainMenu::Unset() {
    CasinoTables::StopFollowingMoney(*this);
    mainMenuPanel->SetActive(false);
}

void CasiyesScore::Describe(Type<CasiyesScore>& type) {
    type.Field("panel", &CasiyesScore::panel).Required();
    type.Field("amountText", &CasiyesScore::amountText).Required();
}

// Rounds down for the display only: 12.5 Lp is shown as 12, while OnClickCard passes the unrounded
// amount to the player's money.
void CasiyesScore::ShowPanel(float amount) {
    panel->SetActive(true);
    amountText->SetText(TextFormat::CurrencyMoney(std::floor(amount)));
}

void CasiyesScore::HidePanel() {
    panel->SetActive(false);
}

const std::string& CasiyesScore::Shown() const {
    return amountText->GetText();
}

void CasiyesMiniGame::Describe(Type<CasiyesMiniGame>& type) {
    using Self = CasiyesMiniGame;
    type.Base<BaseMiniGame>();
    type.Field("worldCanvasObject", &Self::worldCanvasObject);
    type.Field("objPrefab", &Self::objPrefab).Required();
    type.Field("casiyesGridLayout", &Self::casiyesGridLayout).Required();
    type.Field("collectionSO", &Self::collectionSO).Required();
    type.Field("background", &Self::background);
    type.Field("moneyPlayer", &Self::moneyPlayer).Required();
    type.Field("infoText", &Self::infoText).Required();
    type.Field("casiyesScore", &Self::casiyesScore).Required();
    type.Field("casiyesMainMenu", &Self::casiyesMainMenu).Required();
    type.Field("targetCamera", &Self::targetCamera).Required();
    type.Operation("OnClickOK", &Self::OnClickOK);
    // Leaving the table goes straight to BackToGame. ExitMiniGame is the end of a round, after
    // which the table deals again.
    type.Operation("OnExitClick", &Self::BackToGame);
}

void CasiyesMiniGame::Init() {
    BaseMiniGame::Init();
    if (background) background->SetActive(false);
    infoText->SetActive(false);
    casiyesMainMenu->Unset();
    // One card is made for each kind in the settings, which is the number that the generator in
    // OnStartClick counts on. The cards stay hidden until they are dealt.
    objPoolList.InitializePooledMono(Count(collectionSO->cards), objPrefab, casiyesGridLayout->Object(),
                                     [](int i, CasiyesCardObject& card) {
                                         card.Object()->SetName(fmt::format("Card ({})", i));
                                         card.SetActive(false);
                                     });
    casiyesScore->game = this;
    casiyesScore->HidePanel();
}

void CasiyesMiniGame::Call() {
    BaseMiniGame::Call();
    // A refused call must end here, before the table takes over the camera and the screen fades.
    if (!IsCallAccepted()) return;
    CasinoTables::OpenTable(worldCanvasObject, targetCamera);
    miniGameState = MiniGameState::NONE;
    if (background) background->SetActive(false);
    // The body runs while the screen is black, so the last round's cards go and the menu comes
    // unseen. Clearing firstStart here is what lets OnStartClick work again in the new round.
    CasinoTables::Fade({this, [this] {
                            ResetState(true);
                            miniGameState = MiniGameState::START;
                            isActive = true;
                            moneyPlayer->SetActive(true);
                            infoText->SetActive(false);
                            forceClose = false;
                            firstStart = false;
                            HideCards();
                            casiyesScore->HidePanel();
                            casiyesMainMenu->Set(this, collectionSO);
                        }});
}

// The handler goes along with the card, so a turn still under way has nobody to report to when it
// raises OnClick halfway.
void CasiyesMiniGame::HideCards() {
    for (const Ref<CasiyesCardObject>& card : objPoolList) {
        card->SetActive(false);
        card->OnClick.RemoveOwner(this);
    }
}

void CasiyesMiniGame::OnStartClick() {
    if (firstStart) return;
    // A player who cannot pay the stake is refused, and keeps the points the advert cost.
    if (!GameManager::Instance()->ReduceCurrency(MoneyType::Lp, static_cast<float>(collectionSO->valueAds))) return;
    // Set only once the stake is paid, so a refused player can try again, while a second reward in
    // the same round neither charges nor deals twice.
    firstStart = true;
    OfflineDataManager::Instance()->SaveAllData();
    casiyesMainMenu->Unset();
    CasiyesGridGenerator cardGridGenerator(collectionSO);
    // The grid has to be generated before the loop asks it for slot positions.
    casiyesGridLayout->GenerateGrid(kGridRows, kGridColumns, 1);
    const int slots = kGridRows * kGridColumns;
    for (const Ref<CasiyesCardObject>& card : objPoolList) {
        const Ref<CasiyesCardSO> kind = cardGridGenerator.GetRandomAvailableCardSO();
        // Slot numbers run from 0 to the number of cards less one, so 8 cards fill slots 0 to 7 in
        // random order and the rest stay empty. The bound keeps a longer list inside the grid: 15
        // becomes 14.
        const int slot = std::min(cardGridGenerator.GetRandomPositionIndex(), slots - 1);
        card->Object()->SetParent(casiyesGridLayout->Object(), false);
        card->Object()->SetLocalPosition(casiyesGridLayout->GetGridPos(slot));
        card->Object()->SetLocalScale(Vec3(0.2f));
        // Removing first keeps a card that is dealt again from holding the same handler twice.
        card->OnClick.RemoveOwner(this);
        card->OnClick.Add(this, &CasiyesMiniGame::OnClickCard);
        card->SetCardDatas(this, *kind);
        card->SetActive(true);
    }
    StartGame();
}

// Picking opens only after the cards are laid, and claimReward is cleared with it, so that the new
// round can pay.
void CasiyesMiniGame::StartGame() {
    canClick = true;
    claimReward = false;
    infoText->SetActive(true);
}

void CasiyesMiniGame::OnClickCard(Ref<CasiyesCardObject> card) {
    // The exchange marks the round as paid and tells whether it already was, so the event that
    // Flip raises halfway falls through here.
    if (std::exchange(claimReward, true)) return;
    // The hint asks for a card; once one is turned it would sit under the payout.
    infoText->SetActive(false);
    // A card of multiplier 2 at a stake of 50 Lp pays 100; a multiplier of 0 pays nothing. The
    // amount is worked out now and carried into the delayed call.
    const float amount = card->Multiplier() * static_cast<float>(collectionSO->valueAds);
    if (!card->AudioName().empty()) PlaySFX(card->AudioName());
    // The half second leaves time for the card to finish turning, 0.1 s by default, before the
    // panel comes up. The money is added at the same moment as the panel shows.
    Delay(0.5f, [this, amount] {
        casiyesScore->ShowPanel(amount);
        GameManager::Instance()->AddCurrency(MoneyType::Lp, amount, true);
    });
}

// Reached from the OK button. It only settles the state and the result; OnFrame sees END and
// leaves the round.
void CasiyesMiniGame::EndGame() {
    miniGameState = MiniGameState::END;
    casiyesScore->HidePanel();
    CheckScore();
}

// ExitMiniGame clears isActive first, so END is acted on in one frame and not again until Call has
// opened a new round.
void CasiyesMiniGame::OnFrame() {
    if (isActive && miniGameState == MiniGameState::END) ExitMiniGame();
}

void CasiyesMiniGame::ExitMiniGame() {
    isActive = false;
    BaseMiniGame::ExitMiniGame();
    CasinoTables::DealAgain(*this, MiniGameType::Casiyes, {this, [this] {
                                                               infoText->SetActive(false);
                                                               HideCards();
                                                           }});
}

void CasiyesMiniGame::BackToGame() {
    Object()->SetActive(false);
    // This has to be read before the state is set to NONE. A player who leaves in mid-round is
    // cancelled, while after END the result from CheckScore stands.
    if (miniGameState != MiniGameState::END) miniGameResult = MiniGameResult::CANCELLED;
    miniGameState = MiniGameState::NONE;
    HideCards();
    ResetState(false);
    if (background) background->SetActive(false);
    moneyPlayer->SetActive(false);
    casiyesMainMenu->Unset();
    infoText->SetActive(false);
    canClick = false;
    CasinoTables::CloseTable(worldCanvasObject, targetCamera);
}

}  // namespace pundo

namespace pundo {

void CasiyesGridLayout::Describe(Type<CasiyesGridLayout>& type) {
    using Self = CasiyesGridLayout;
    type.Base<Layout>();
    type.Field("rows", &Self::rows);
    type.Field("columns", &Self::columns);
    type.Field("cellSize", &Self::cellSize);
    type.Field("spacing", &Self::spacing);
    type.Field("preferredPadding", &Self::preferredPadding);
}

// Without rows or columns it takes four by five. The spacing counts from the second cell, so that the first stands
// a spacing before the padding.
void CasiyesGridLayout::Arrange(const Area& inner, std::span<const Ref<Rect>> items) {
    if (rows == 0 || columns == 0) {
        rows = 4;
        columns = 5;
    }
    // The columns alone decide the place: with 5 of them, item 7 goes to column 2 of row 1. Items
    // beyond rows times columns run on into further rows below.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        // With cells of 100, a spacing of 10 and no padding, columns 0, 1 and 2 start at -10, 100
        // and 210. Rows follow the same sum downwards.
        const float x = cellSize.x * column + preferredPadding.left + spacing.x * (column - 1);
        const float y = cellSize.y * row + preferredPadding.top + spacing.y * (row - 1);
        // The y axis points up, so the offset is taken from the top edge, and the cell's lower
        // corner lies one cell height below topLeft.
        const Vec2 topLeft{inner.min.x + x, inner.max.y - y};
        items[i]->PlaceOn({topLeft - Vec2(0, cellSize.y), topLeft + Vec2(cellSize.x, 0)});
    }
}

}  // namespace pundo
