/*
 * Plays a hand of blackjack from the stake menu to the payout. Call fades to the table, ResetTable
 * opens the menu with a fresh deck, and OnStartClick starts the deal; Hit and Stand then run as
 * routines that can end the hand through ShowResult and Settle. The two slots hold the cards in
 * play and count their points, while the cards come from a fixed pool and go back to it by
 * ReturnCard. The onProcessClick flag keeps further presses out while a routine runs, and
 * claimReward lets a hand be settled once.
 */
#include "game/minigames/casino/BlackJack.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/data/Type.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Lettering.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/CasinoTables.h"
#include "game/minigames/playroom/PlayroomMinigameBetUI.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

namespace {

constexpr int kPoolSize = 20;
constexpr int kBlackJack = 21;
constexpr int kBankerDrawsTo = 16;
constexpr float kDealPause = 0.5f;  // seconds between two cards
constexpr float kFlipSeconds = 0.2f;

}  // namespace

void CardFace::Describe(Type<CardFace>& type) {
    type.Field("text", &CardFace::text);
    type.Field("color", &CardFace::color);
}

void BlackJackSetting::Describe(Type<BlackJackSetting>& type) {
    type.Field("cardList", &BlackJackSetting::cardList);
    type.Field("maxMoneyToDeal", &BlackJackSetting::maxMoneyToDeal);
    type.Field("valueAds", &BlackJackSetting::valueAds);
    type.Field("multiplierReward", &BlackJackSetting::multiplierReward);
}

void BlackJackCardObject::Describe(Type<BlackJackCardObject>& type) {
    using Self = BlackJackCardObject;
    type.Base<TableCard>();
    type.Field("SFX_PLACE_CARD", &Self::SFX_PLACE_CARD).Names("sound");
}

void BlackJackCardObject::SetID(int value) {
    id = value;
    // Ids run from 1 to 52 in four blocks of thirteen, hence the step down by one before dividing.
    // Id 26 gives 25 / 13 = 1 and 25 % 13 + 1 = 13, the last card of the second block; id 27 gives
    // color 2 and number 1, an ace.
    color = (id - 1) / 13;
    number = (id - 1) % 13 + 1;
    // An ace starts at 11 and may be lowered to 1 by its slot. Numbers 11 to 13 count as 10.
    point = number == 1 ? 11 : std::min(number, 10);
}

void BlackJackCardObject::Clone(const BlackJackCardObject& source) {
    id = source.id;
    color = source.color;
    number = source.number;
    point = source.point;
    fliped = source.fliped;
    ShowFace(source.face);
    ShowFront(false);
    PlaySFX(SFX_PLACE_CARD);
}

void BlackJackCardObject::ShowFace(const CardFace& shown) {
    face = shown;
    cardRenderer->SetText(face.text);
    cardRenderer->SetColor(face.color);
}

void BlackJackCardObject::Flip() {
    // Lets FlipAll run over a whole slot without turning cards that already show their front.
    if (fliped) return;
    const Vec3 euler = Object()->LocalEuler();
    Tween::RotateLocal(Object(), {euler.x, euler.y, 90}, kFlipSeconds)
        .OnComplete({this, [this] {
                         // The front replaces the back halfway, at 90 degrees, and the card then
                         // turns back to 0. The angles are read again for the second half, so it
                         // starts from where the card is by then.
                         fliped = true;
                         ShowFront(true);
                         const Vec3 now = Object()->LocalEuler();
                         Tween::RotateLocal(Object(), {now.x, now.y, 0}, kFlipSeconds);
                     }});
}

void BlackJackCardObject::TurnDown() {
    // Flip refuses a card whose flag is still set, so a card that goes back to the pool must have
    // it cleared.
    fliped = false;
    ShowFront(false);
}

void BlackJackCardSlot::Describe(Type<BlackJackCardSlot>& type) {
    type.Register();
}

void BlackJackCardSlot::AddCard(Ref<BlackJackCardObject> card, bool flip) {
    cards.push_back(card);
    // Aces are listed a second time, as GetPoint and GetMinPoint change their value without
    // searching the hand.
    if (card->Number() == 1) aList.push_back(card);
    const Ref<SceneObject> object = card->Object();
    object->SetParent(Object(), true);
    object->SetLocalScale(Vec3(1));
    // The card's place in the fan, counted from 0. The third card has 2, so it lies 0.08 along x
    // and 0.01 up, turned by 20 degrees.
    const float a = static_cast<float>(cards.size() - 1);
    Tween::MoveLocal(object, {0.04f * a, 0.0025f * a * a, 0}, 0.5f);
    Tween::RotateLocal(object, {0, 10 * a, 0}, 0.5f);
    if (flip)
        Delay(0.25f, [card] {
            // The delay may outlast the card, so the reference is tested first.
            if (card) card->Flip();
        });
}

void BlackJackCardSlot::FlipAll() {
    for (const Ref<BlackJackCardObject>& card : cards) {
        if (card) card->Flip();
    }
}

void BlackJackCardSlot::RemoveAll() {
    for (const Ref<BlackJackCardObject>& card : cards) {
        // ReturnCard makes the card inactive, which is what marks it as free for DealCard. It is
        // reached through game, which Init has to set first.
        if (card && game) game->ReturnCard(card);
    }
    cards.clear();
    // Cleared together with the cards, or the next hand would go on revaluing aces that have left
    // the slot.
    aList.clear();
}

// Finds the best total: all aces start at 11 and are lowered to 1 one by one until the hand is at
// 21 or below, or no ace is left. Two aces and a 9 make 31, then 21 with the first ace lowered.
// The values chosen stay on the cards.
int BlackJackCardSlot::GetPoint() {
    for (const Ref<BlackJackCardObject>& ace : aList) ace->SetPoint(11);
    const auto sum = [this] {
        int total = 0;
        for (const Ref<BlackJackCardObject>& card : cards) total += card->Point();
        return total;
    };
    int total = sum();
    for (const Ref<BlackJackCardObject>& ace : aList) {
        if (total <= kBlackJack) break;
        ace->SetPoint(1);
        total = sum();
    }
    return total;
}

// Counts each ace as 1 and leaves it so on the card; call GetPoint afterwards if the best values
// are needed again.
int BlackJackCardSlot::GetMinPoint() {
    int total = 0;
    for (const Ref<BlackJackCardObject>& ace : aList) ace->SetPoint(1);
    for (const Ref<BlackJackCardObject>& card : cards) total += card->Point();
    return total;
}

BlackJackDealer::BlackJackDealer(Ref<BlackJackSetting> setting) : settingSO(std::move(setting)) {
    // One full deck. Deal takes each id out as it is drawn, so a dealer does not give the same
    // card twice; ResetTable makes a new one for the next hand.
    for (int card = 1; card <= 52; ++card) availableIndex.push_back(card);
}

void BlackJackDealer::Deal(BlackJackCardObject& card) {
    // The index must stay below the size, so at least one id has to be left. The pool has 20 cards
    // to hand out before the table is reset, well under the 52 of a deck.
    cardIndex = Random::Int(0, static_cast<int>(availableIndex.size()));
    id = availableIndex[cardIndex];
    availableIndex.erase(availableIndex.begin() + cardIndex);
    card.SetID(id);
    // Ids start at 1 and the list at 0, so id 1 takes entry 0.
    if (settingSO && id - 1 < static_cast<int>(settingSO->cardList.size())) card.ShowFace(settingSO->cardList[id - 1]);
}

void BlackJackDeal::Describe(Type<BlackJackDeal>& type) {
    using Self = BlackJackDeal;
    type.Field("startButton", &Self::startButton).Required();
    type.Field("StepSize", &Self::StepSize);
    type.Field("moneyPlayer", &Self::moneyPlayer);
    type.Field("amountText", &Self::amountText);
    type.Field("amountSlider", &Self::amountSlider);
    type.Field("mobileObjects", &Self::mobileObjects);
    type.Field("pcObjects", &Self::pcObjects);
    type.Field("betUI", &Self::betUI);
    type.Field("startPanel", &Self::startPanel);
    type.Field("adsButton", &Self::adsButton);
    type.Field("adsPanel", &Self::adsPanel);
    type.Field("adsText", &Self::adsText);
    type.Field("changeBetBtn", &Self::changeBetBtn);
    type.Operation("OnStartButtonClick", &Self::OnStartButtonClick);
    type.Operation("OnExitButtonClick", &Self::OnExitButtonClick);
    type.Operation("ClampSliderValue", &Self::ClampSliderValue);
}

void BlackJackDeal::Set(Ref<BlackJackMiniGame> table, Ref<BlackJackSetting> setting) {
    gameManager = table;
    settingSO = setting;
    if (adsPanel) adsPanel->SetActive(false);
    valueAds = settingSO ? settingSO->valueAds : 0;
    CasinoTables::OpenStakeMenu(mobileObjects, pcObjects, adsButton, startPanel, changeBetBtn);
    // The same product that Settle pays for a win, though there the fraction is cut off.
    if (adsText && settingSO) adsText->SetText(TextFormat::CurrencyMoney(settingSO->multiplierReward * valueAds));
    CasinoTables::FollowMoney(*this, {this, &BlackJackDeal::RefreshMoney});
}

void BlackJackDeal::RefreshMoney() {
    CasinoTables::ShowMoney(moneyPlayer, *startButton, betUI ? betUI->minBet : 0);
}

void BlackJackDeal::Unset() {
    // Ends the following that Set began, so that RefreshMoney is no longer called for a closed
    // menu.
    CasinoTables::StopFollowingMoney(*this);
    Object()->SetActive(false);
}

void BlackJackDeal::SetBetValue(int value) {
    currentBetValue = value;
    if (amountText) amountText->SetText(TextFormat::CurrencyMoney(static_cast<float>(value)));
}

void BlackJackDeal::ClampSliderValue(float value) {
    // A step of 0 would be a division by zero below.
    if (!amountSlider || StepSize <= 0) return;
    // Goes to the nearest step, reading the slider itself and not the argument: with a step of
    // 500, 1260 is 2.52 steps, so 3, and becomes 1500. It is set silently, so the correction does
    // not call this handler again.
    amountSlider->SetValueSilently(std::nearbyint(amountSlider->Value() / StepSize) * StepSize);
    if (amountText) amountText->SetText(TextFormat::CurrencyMoney(std::floor(amountSlider->Value())));
}

void BlackJackDeal::OnStartButtonClick() {
    if (gameManager) gameManager->OnStartClick();
}

void BlackJackDeal::OnExitButtonClick() {
    if (gameManager) gameManager->BackToGame();
}

void BlackJackScore::Describe(Type<BlackJackScore>& type) {
    using Self = BlackJackScore;
    type.Field("playerScorePanel", &Self::playerScorePanel).Required();
    type.Field("bankerScorePanel", &Self::bankerScorePanel).Required();
    type.Field("playerScore", &Self::playerScore).Required();
    type.Field("bankerScore", &Self::bankerScore).Required();
}

void BlackJackScore::Fade(const Ref<UiGroup>& panel, bool show) {
    const float alpha = show ? 1.0f : 0.0f;
    // A panel already at its target starts no new fade, so scores can be shown repeatedly without
    // restarting it.
    if (panel->Alpha() != alpha) panel->TweenAlpha(alpha, 0.2f);
}

// Side 1 is the banker, 2 the player, and 0 means both panels. With 0 just the fading is done and
// no number is written, which is how ResetTable hides them.
void BlackJackScore::ShowScore(int side, bool show, int score1, int score2) {
    if (side == 1 && show) bankerScore->SetText(std::to_string(score1));
    if (side == 2 && show) {
        // A score2 other than 0 is the low count of a hand with an ace and is written first: 17
        // and 7 give "7/17".
        playerScore->SetText(score2 != 0 ? fmt::format("{}/{}", score2, score1) : std::to_string(score1));
    }
    if (side == 0 || side == 1) Fade(bankerScorePanel, show);
    if (side == 0 || side == 2) Fade(playerScorePanel, show);
}

const std::string& BlackJackScore::PlayerText() const {
    return playerScore->GetText();
}

const std::string& BlackJackScore::BankerText() const {
    return bankerScore->GetText();
}

void BlackJackUIManager::Describe(Type<BlackJackUIManager>& type) {
    using Self = BlackJackUIManager;
    type.Field("winPanel", &Self::winPanel).Required();
    type.Field("losePanel", &Self::losePanel).Required();
    type.Field("tiePanel", &Self::tiePanel).Required();
    type.Field("winText", &Self::winText).Required();
}

void BlackJackUIManager::ActiveWinUI(int amount) {
    winPanel->SetActive(true);
    winText->SetText(TextFormat::CurrencyMoney(static_cast<float>(amount)));
}

void BlackJackUIManager::ActiveLoseUI() {
    losePanel->SetActive(true);
}

void BlackJackUIManager::ActiveTieUI() {
    tiePanel->SetActive(true);
}

void BlackJackUIManager::DeactiveAllUI() {
    for (const Ref<SceneObject>& panel : {winPanel, losePanel, tiePanel}) panel->SetActive(false);
}

void BlackJackMiniGame::Describe(Type<BlackJackMiniGame>& type) {
    using Self = BlackJackMiniGame;
    type.Base<BaseMiniGame>();
    type.Field("SFX_WIN", &Self::SFX_WIN).Names("sound");
    type.Field("SFX_FAIL", &Self::SFX_FAIL).Names("sound");
    type.Field("worldCanvasObject", &Self::worldCanvasObject);
    type.Field("container", &Self::container).Required();
    type.Field("objPrefab", &Self::objPrefab).Required();
    type.Field("settingSO", &Self::settingSO).Required();
    type.Field("gameView", &Self::gameView).Required();
    type.Field("moneyPlayer", &Self::moneyPlayer).Required();
    type.Field("buttonPanel", &Self::buttonPanel).Required();
    type.Field("targetCamera", &Self::targetCamera).Required();
    type.Field("blackJackDeal", &Self::blackJackDeal).Required();
    type.Field("blackJackScore", &Self::blackJackScore).Required();
    type.Field("blackJackUIManager", &Self::blackJackUIManager).Required();
    type.Field("bankerSlot", &Self::bankerSlot).Required();
    type.Field("playerSlot", &Self::playerSlot).Required();
    type.Operation("OnStartClick", &Self::OnStartClick);
    type.Operation("Hit", &Self::Hit);
    type.Operation("Stand", &Self::Stand);
    type.Operation("OnOKClick", &Self::OnOKClick);
    type.Operation("OnExitClick", &Self::BackToGame);
}

void BlackJackMiniGame::Init() {
    BaseMiniGame::Init();
    objPoolList.InitializePooledMono(kPoolSize, objPrefab, container, [](int i, BlackJackCardObject& card) {
        card.Object()->SetName(fmt::format("Card ({})", i + 1));
        card.Object()->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
        // Inactive means free: DealCard looks for such a card, so the whole pool has to start this
        // way.
        card.Object()->SetActive(false);
    });
    buttonPanel->SetActive(false);
    blackJackUIManager->DeactiveAllUI();
    // The slots return their cards through this reference, so it is set before ResetTable first
    // empties them.
    bankerSlot->game = this;
    playerSlot->game = this;
    moneyPlayer->SetActive(false);
    gameView->SetActive(false);
    blackJackDeal->SetActive(false);
    onProcessClick = false;
}

void BlackJackMiniGame::Call() {
    BaseMiniGame::Call();
    // When the base does not accept the call, the table is not opened.
    if (!IsCallAccepted()) return;
    CasinoTables::OpenTable(worldCanvasObject, targetCamera);
    miniGameState = MiniGameState::NONE;
    // The table is reset from the fade's callback and not right away.
    CasinoTables::Fade({this, [this] {
                            ResetState(true);
                            ResetTable();
                        }});
}

void BlackJackMiniGame::ResetTable() {
    blackJackDeal->SetActive(true);
    blackJackDeal->Set(this, settingSO);
    blackJackUIManager->DeactiveAllUI();
    isActive = true;
    miniGameState = MiniGameState::START;
    moneyPlayer->SetActive(true);
    // A new dealer brings back all 52 cards, whatever was dealt in the last hand.
    blackJackDealer.emplace(settingSO);
    bankerSlot->RemoveAll();
    playerSlot->RemoveAll();
    blackJackScore->ShowScore(0, false);
    onProcessClick = false;
    forceClose = false;
    // Lets OnStartClick accept one press for the new hand.
    firstStart = false;
}

void BlackJackMiniGame::ReturnCard(Ref<BlackJackCardObject> card) {
    // A move or flip still running would go on changing the card after its pose has been reset.
    Tween::CancelAll(card->Object());
    card->Object()->SetActive(false);
    card->Object()->SetParent(container, false);
    card->Object()->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    card->TurnDown();
}

Ref<BlackJackCardObject> BlackJackMiniGame::DealCard(BlackJackCardSlot& slot, bool flip) {
    const auto free =
        std::ranges::find_if(objPoolList, [](const auto& card) { return !card->Object()->IsActiveSelf(); });
    // With the whole pool on the table no card is dealt, and the slot stays as it is.
    if (free == objPoolList.end()) return {};
    const Ref<BlackJackCardObject> card = *free;
    // Ids queued here are dealt first, in order. They do not pass through the dealer, whose own
    // deck is not reduced by them.
    if (!stackedDeck.empty()) {
        card->SetID(stackedDeck.front());
        if (stackedDeck.front() - 1 < static_cast<int>(settingSO->cardList.size()))
            card->ShowFace(settingSO->cardList[stackedDeck.front() - 1]);
        stackedDeck.erase(stackedDeck.begin());
    } else {
        blackJackDealer->Deal(*card);
    }
    // The source is the card itself, so its values stay the same; what the call adds is turning
    // the back up, showing the face text again and playing the placing sound. It runs before
    // AddCard, which may start the flip.
    card->Clone(*card);
    card->Object()->SetActive(true);
    slot.AddCard(card, flip);
    return card;
}

void BlackJackMiniGame::OnStartClick() {
    // A second press on the start button finds the flag set and does not deal again.
    if (std::exchange(firstStart, true)) return;
    OfflineDataManager::Instance()->SaveAllData();
    blackJackDeal->SetActive(false);
    claimReward = false;
    gameView->SetActive(true);
    play.Stop();
    play = StartRoutine(DealHand());
}

Routine BlackJackMiniGame::DealHand() {
    co_await Seconds(1);
    DealCard(*playerSlot, true);
    co_await Seconds(kDealPause);
    DealCard(*playerSlot, true);
    co_await Seconds(kDealPause);
    DealCard(*bankerSlot, true);
    co_await Seconds(kDealPause);
    // The banker's second card stays face down until FlipAll turns it, from BankerPlays or
    // ShowResult. Its points already count in GetPoint.
    DealCard(*bankerSlot, false);
    co_await Seconds(kDealPause);
    FirstCheck();
}

void BlackJackMiniGame::ShowPlayerScore() {
    const int best = playerSlot->GetPoint();
    const int least = playerSlot->GetMinPoint();
    // GetMinPoint has left the aces at 1, so this call is made for its effect on the cards and
    // puts the best values back.
    playerSlot->GetPoint();
    // Both counts are shown just while the ace can still go either way. Ace and 6 give 17 and 7,
    // shown as "7/17"; with a 10 added both counts are 17 and one number is enough. A best count
    // of 21 also stands alone.
    const bool both = playerSlot->HasAceCard() && best <= 20 && best != least;
    blackJackScore->ShowScore(2, true, best, both ? least : 0);
}

void BlackJackMiniGame::FirstCheck() {
    ShowPlayerScore();
    // Twenty-one from the first two cards wins at once, before the banker's points are looked at.
    if (playerSlot->GetPoint() == kBlackJack) return ShowResult(Result::PLAYER_WIN);
    onProcessClick = false;
    buttonPanel->SetActive(true);
}

void BlackJackMiniGame::Hit() {
    // The flag goes up before the routine starts and comes down again when the player may choose
    // once more. If the hand ends instead, it stays up until the table is reset or left.
    if (std::exchange(onProcessClick, true)) return;
    play = StartRoutine(HitCard());
}

Routine BlackJackMiniGame::HitCard() {
    DealCard(*playerSlot, true);
    co_await Seconds(kDealPause);
    blackJackScore->ShowScore(2, true, playerSlot->GetPoint());
    // At 21 or more the player has no further choice. Over 21, BankerPlays turns the banker's
    // cards and draws none; at exactly 21 the banker may still draw, up to the usual limit.
    if (playerSlot->GetPoint() > 20) {
        co_await BankerPlays();
        FinalCheck();
        co_return;
    }
    ShowPlayerScore();
    // Face-down cards count here too, so a 21 that the banker was dealt ends the hand at this
    // point.
    if (bankerSlot->GetPoint() == kBlackJack) {
        ShowResult(Result::BANKER_WIN);
        co_return;
    }
    onProcessClick = false;
}

void BlackJackMiniGame::Stand() {
    if (std::exchange(onProcessClick, true)) return;
    play = StartRoutine(StandDown());
}

Routine BlackJackMiniGame::StandDown() {
    co_await BankerPlays();
    FinalCheck();
}

// Each round turns the banker's cards up, shows the total and then decides on one more card. The
// drawing ends when the banker has 21 or more, is ahead of the player, or the player is over 21.
Routine BlackJackMiniGame::BankerPlays() {
    while (true) {
        bankerSlot->FlipAll();
        const int banker = bankerSlot->GetPoint();
        blackJackScore->ShowScore(1, true, banker);
        const int player = playerSlot->GetPoint();
        if (banker > 20 || player < banker || player > kBlackJack) co_return;
        // Up to 16 the threshold is 1 and the banker draws; from 17 on it is 0, which no random
        // value from 0 up can be below, so the banker stands. With 17 against the player's 18 the
        // banker therefore stops and loses.
        const float threshold = banker <= kBankerDrawsTo ? 1.0f : 0.0f;
        if (!(Random::Value() < threshold)) co_return;
        DealCard(*bankerSlot, true);
        co_await Seconds(kDealPause);
    }
}

void BlackJackMiniGame::FinalCheck() {
    const int player = playerSlot->GetPoint();
    const int banker = bankerSlot->GetPoint();
    // Stays NONE for a tie, which is what equal points below 21 come to, such as 18 and 18.
    Result result = Result::NONE;
    // The order matters: the player's 21 is tested first and so wins against a banker's 21 as
    // well. The last comparison is reached just when both hands are below 21.
    if (player == kBlackJack) {
        result = Result::PLAYER_WIN;
    } else if (banker == kBlackJack) {
        result = Result::BANKER_WIN;
    } else if (banker > kBlackJack) {
        result = Result::PLAYER_WIN;
    } else if (player > kBlackJack) {
        result = Result::BANKER_WIN;
    } else if (player != banker) {
        result = player > banker ? Result::PLAYER_WIN : Result::BANKER_WIN;
    }
    ShowResult(result);
}

void BlackJackMiniGame::ShowResult(Result result) {
    // A hand can end before BankerPlays has run, for one by the player's 21 at the deal, so the
    // hidden card is turned here too.
    bankerSlot->FlipAll();
    blackJackScore->ShowScore(1, true, bankerSlot->GetPoint());
    blackJackScore->ShowScore(2, true, playerSlot->GetPoint());
    buttonPanel->SetActive(false);
    Delay(1, [this, result] {
        // Settles a hand once, even if ShowResult is called again within the delay. OnStartClick
        // clears the flag for the next hand.
        if (std::exchange(claimReward, true)) return;
        Settle(result);
    });
}

void BlackJackMiniGame::Settle(Result result) {
    const auto game = GameManager::Instance();
    switch (result) {
        case Result::BANKER_WIN:
            blackJackUIManager->ActiveLoseUI();
            PlaySFX(SFX_FAIL);
            break;
        case Result::PLAYER_WIN: {
            PlaySFX(SFX_WIN);
            // The cast cuts off the fraction: 1.5 times 333 is 499.5 and pays 499. The panel shows
            // the same whole amount that is added.
            const int amount = static_cast<int>(settingSO->multiplierReward * static_cast<float>(settingSO->valueAds));
            blackJackUIManager->ActiveWinUI(amount);
            game->AddCurrency(MoneyType::Lp, static_cast<float>(amount), false);
            break;
        }
        case Result::NONE:
            PlaySFX(SFX_WIN);
            blackJackUIManager->ActiveTieUI();
            // A tie pays valueAds once, without the multiplier.
            game->AddCurrency(MoneyType::Lp, static_cast<float>(settingSO->valueAds), false);
            break;
    }
}

void BlackJackMiniGame::EndGame() {
    // OnFrame sees this state on an active table and leaves the game from there.
    miniGameState = MiniGameState::END;
    CheckScore();
}

void BlackJackMiniGame::CheckScore() {
    miniGameResult = MiniGameResult::SUCCESS;
}

void BlackJackMiniGame::OnFrame() {
    if (isActive && miniGameState == MiniGameState::END) ExitMiniGame();
}

void BlackJackMiniGame::ExitMiniGame() {
    // The state remains END for now, so without this OnFrame would start the exit again on the
    // next frame.
    isActive = false;
    BaseMiniGame::ExitMiniGame();
    CasinoTables::DealAgain(*this, MiniGameType::BlackJack, {this, [this] { gameView->SetActive(false); }});
}

void BlackJackMiniGame::BackToGame() {
    // Stops the routine in progress, so that a half-dealt hand does not go on after the player has
    // left.
    play.Stop();
    Object()->SetActive(false);
    // Has to be decided before the state is cleared below. A game that reached END keeps its
    // result; leaving at any other moment counts as cancelled.
    if (miniGameState != MiniGameState::END) miniGameResult = MiniGameResult::CANCELLED;
    miniGameState = MiniGameState::NONE;
    ResetState(false);
    moneyPlayer->SetActive(false);
    gameView->SetActive(false);
    // Also stops the menu from following the player's money. The cards stay in their slots until
    // the next ResetTable returns them.
    blackJackDeal->Unset();
    buttonPanel->SetActive(false);
    blackJackUIManager->DeactiveAllUI();
    onProcessClick = false;
    CasinoTables::CloseTable(worldCanvasObject, targetCamera);
}

}  // namespace pundo
