/*
 * Plays a memory game at a casino table: the player pays a fee, turns cards two at a time to find
 * the pairs before time runs out, and wins the difficulty's reward. OnStartClick charges and deals
 * the pairs that MatchingCardGridGenerator shuffles. Each press then goes from MatchCardObject
 * through OnClick to OnClickCard, which keeps a pair or turns it back, with canClick barring
 * presses meanwhile. OnFrame runs the clock, ends the round once the shown cards are matched, and
 * runs a watchdog over the cards that Watch has noted, for a turn that never gets halfway.
 */
#include "game/minigames/casino/MatchingCards.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Lettering.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/CasinoTables.h"
#include "game/minigames/playroom/ScoreCounterMiniGame.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/widgets/UITabButton.h"

namespace pundo {

namespace {

// Added to the score for each pair. The Lp won come from the reward in the difficulty's settings,
// not from the score.
constexpr float kPairScore = 100;
constexpr int kAdvertPoints = 3;  // of the casino's night
constexpr float kDealtScale = 0.2f;
// A dealt card lies turned half round its length, and every turn of it, up or down, stands it on edge and lays it
// back so; the card's faces are made to be seen so.
constexpr Vec3 kDealtTurn{0, 0, 180};

std::string Fee(int amount) {
    return TextFormat::CurrencyMoney(static_cast<float>(amount));
}

}  // namespace

void MatchCardSO::Describe(Type<MatchCardSO>& type) {
    type.Field("cardName", &MatchCardSO::cardName);
    type.Field("index", &MatchCardSO::index);
    type.Field("cardImage", &MatchCardSO::cardImage);
}

void MatchCardCollectionSO::Describe(Type<MatchCardCollectionSO>& type) {
    type.Field("cards", &MatchCardCollectionSO::cards);
    type.Field("valueAds", &MatchCardCollectionSO::valueAds);
    type.Field("multiplierReward", &MatchCardCollectionSO::multiplierReward);
}

void MatchCardSettingSO::Describe(Type<MatchCardSettingSO>& type) {
    using Self = MatchCardSettingSO;
    type.Field("difficulty", &Self::difficulty);
    type.Field("totalCard", &Self::totalCard);
    type.Field("rows", &Self::rows);
    type.Field("columns", &Self::columns);
    type.Field("timer", &Self::timer);
    type.Field("preferredPaddingTopBottom", &Self::preferredPaddingTopBottom);
    type.Field("spacing", &Self::spacing);
    type.Field("amountToPay", &Self::amountToPay);
    type.Field("reward", &Self::reward);
    type.Field("counter", &Self::counter);
}

// The board always has room for every card: the rows are at most the cards, and the columns follow from them.
void MatchCardSettingSO::OnLoaded() {
    // The rows are cut first because the columns are worked out from them: 20 cards in 4 rows give
    // 5 columns, and 30 rows asked for 20 cards become 20 rows of 1. With no rows the columns are
    // 0, which avoids a division by zero.
    rows = std::min(rows, totalCard);
    columns = rows > 0 ? totalCard / rows : 0;
}

void MatchCardObject::Describe(Type<MatchCardObject>& type) {
    using Self = MatchCardObject;
    type.Base<TableCard>();
    type.Field("SFX_FLIP_CARD", &Self::SFX_FLIP_CARD).Names("sound");
    type.Field("delayFlip", &Self::delayFlip);
    type.Field("delayBackFlip", &Self::delayBackFlip);
    type.Field("OnClick", &Self::OnClick);
}

// Resets everything a pooled card may carry over from an earlier round: the half-faded lettering
// of a matched card, its flags, its rotation and the face it shows. The rotation ends at zero
// here, so the dealer has to apply kDealtTurn afterwards.
void MatchCardObject::SetCardDatas(Ref<MatchingCardMiniGame> game, Ref<MatchCardSO> card) {
    manager = game;
    cardType = card;
    index = card->index;
    cardRenderer->SetText(card->cardImage.name);
    cardRenderer->SetColor(kWhite);
    matched = false;
    state = CardState::Back;
    clicked = false;
    handleFallError = false;
    Object()->SetLocalRotation(Quat(1, 0, 0, 0));
    ShowFront(false);
}

void MatchCardObject::Press() {
    // clicked stays set from the press until the card is halfway through turning back, so a card
    // that is face up or still on its way down cannot be pressed.
    if (clicked || !manager || !manager->CanClick()) return;
    if (state == CardState::Back) {
        state = CardState::Front;
        clicked = true;
        // The watch has to begin before the turn does, because the turn itself takes it off again
        // when it reaches its halfway point.
        manager->Watch(this);
        Flip();
    }
    // Raised at the press, so the table compares the card while it is still turning. Turn raises
    // it again halfway, when OnClickCard ignores it: the card is already firstCard, or canClick is
    // off while the pair is judged.
    OnClick.Raise(this);
}

// Both directions share one movement: from the dealt 180 degrees to 90, where the card stands on
// edge and its faces can change unseen, then back to 180. Each half takes half of the direction's
// time, so a delay of 0.4 s gives 0.2 s and 0.2 s.
void MatchCardObject::Turn(bool toFront) {
    const float seconds = (toFront ? delayFlip : delayBackFlip) / 2;
    Tween::RotateLocal(Object(), {0, 0, 90}, seconds).OnComplete({this, [this, toFront, seconds] {
                                                                      if (toFront) {
                                                                          PlaySFX(SFX_FLIP_CARD);
                                                                          ShowFront(true);
                                                                          OnClick.Raise(this);
                                                                      } else {
                                                                          ShowFront(false);
                                                                          // Only from here on can the card be pressed again;
                                                                          // its state was already set to Back before the turn
                                                                          // began.
                                                                          clicked = false;
                                                                      }
                                                                      // Halfway the right face is showing, so the watch
                                                                      // ends here and does not cover the second half.
                                                                      if (manager) manager->Unwatch(this);
                                                                      Tween::RotateLocal(Object(), kDealtTurn, seconds);
                                                                  }});
}

void MatchCardObject::Flip() {
    Turn(true);
}

void MatchCardObject::BackFlip() {
    Turn(false);
}

void MatchCardObject::Repair() {
    // Running tweens go first, or they would keep moving the card after it has been set straight.
    // The face then follows state, which is set when a turn begins and so tells where the card was
    // heading.
    Tween::CancelAll(Object());
    // A card stuck on its way down shows its back, as it counts as face down, and can be turned again.
    ShowFront(state == CardState::Front);
    if (state == CardState::Back) clicked = false;
    Object()->SetLocalEuler(kDealtTurn);
    // A repaired card keeps the size it was dealt at.
    Object()->SetLocalScale(Vec3(kDealtScale));
}

// Dims only the lettering, from full to half strength in 0.05 s, so that matched cards stay on the
// board but look done.
void MatchCardObject::FadeMatched() {
    Tween::Value(Object(), 1.0f, 0.5f, 0.05f,
                 Callback<float>(this, [this](float alpha) { cardRenderer->SetColor(kWhite.WithAlpha(alpha)); }));
}

// Holds places in the collection's list, not the cards' own index values. Each place can be drawn
// once.
MatchingCardGridGenerator::MatchingCardGridGenerator(Ref<MatchCardCollectionSO> collection, int count)
    : cardCollection(std::move(collection)), cardCount(count) {
    for (int i = 0; i < static_cast<int>(cardCollection->cards.size()); ++i) availableImageIndex.push_back(i);
}

std::vector<Ref<MatchCardSO>> MatchingCardGridGenerator::GenerateShuffledCardPairs() {
    std::vector<Ref<MatchCardSO>> pairs;
    // Half the cards asked for are drawn as faces, so 7 cards give 3 faces and a deal of 6. A
    // collection of 8 faces stops a board of 20 at 16 cards, which is why callers must go by the
    // size of the returned list.
    for (int i = 0; i < cardCount / 2 && !availableImageIndex.empty(); ++i) {
        const int at = Random::Int(0, static_cast<int>(availableImageIndex.size()));
        const Ref<MatchCardSO> face = cardCollection->cards[availableImageIndex[at]];
        availableImageIndex.erase(availableImageIndex.begin() + at);
        // Cards pair by index, so the partner is the first card in the collection with the face's
        // index. Where no other card shares it, that is the face itself, dealt twice. An empty
        // entry is skipped and its pair left out.
        const auto partner = std::ranges::find_if(cardCollection->cards, [&](const Ref<MatchCardSO>& card) {
            return card && face && card->index == face->index;
        });
        if (!face || partner == cardCollection->cards.end()) continue;
        pairs.push_back(face);
        pairs.push_back(*partner);
    }
    const int n = static_cast<int>(pairs.size());
    // Each place swaps with itself or a later one, which gives every order the same chance if the
    // draws are even. The upper bound is left out of the draw, so n never reaches past the end.
    for (int i = 0; i < n; ++i) std::swap(pairs[i], pairs[Random::Int(i, n)]);
    return pairs;
}

void MatchingCardMainMenu::Describe(Type<MatchingCardMainMenu>& type) {
    type.Field("startButton", &MatchingCardMainMenu::startButton).Required();
    type.Field("moneyPlayer", &MatchingCardMainMenu::moneyPlayer);
    type.Field("amountText", &MatchingCardMainMenu::amountText);
    type.Field("levelTabs", &MatchingCardMainMenu::levelTabs);
}

void MatchingCardMainMenu::Set(Ref<MatchingCardMiniGame> owner, Ref<MatchCardSettingSO> setting) {
    game = owner;
    settingSO = setting;
    Object()->SetActive(true);
    if (amountText) amountText->SetText(Fee(settingSO->amountToPay));
    for (std::size_t i = 0; i < levelTabs.size(); ++i) {
        // The tabs must stand in the order of the difficulty values, since a tab lights up when
        // its place in the list equals that value.
        if (levelTabs[i]) levelTabs[i]->SetSelected(static_cast<int>(i) == static_cast<int>(settingSO->difficulty));
    }
    // Refresh runs at once from here, so settingSO must already be set for the button to follow
    // the new fee.
    CasinoTables::FollowMoney(*this, {this, &MatchingCardMainMenu::Refresh});
}

// Without a difficulty the start button does not work.
void MatchingCardMainMenu::Refresh() {
    const float least = settingSO ? static_cast<float>(settingSO->amountToPay) : std::numeric_limits<float>::infinity();
    CasinoTables::ShowMoney(moneyPlayer, *startButton, least);
}

// Hides the menu's whole object and stops following the money, so that Set can start afresh at the
// next opening.
void MatchingCardMainMenu::Unset() {
    CasinoTables::StopFollowingMoney(*this);
    Object()->SetActive(false);
}

void MatchingCardMiniGame::Describe(Type<MatchingCardMiniGame>& type) {
    using Self = MatchingCardMiniGame;
    type.Base<BaseMiniGame>();
    type.Field("SFX_MATCHED", &Self::SFX_MATCHED).Names("sound");
    type.Field("SFX_FAILED_MATCHED", &Self::SFX_FAILED_MATCHED).Names("sound");
    type.Field("worldCanvasObject", &Self::worldCanvasObject);
    type.Field("objPrefab", &Self::objPrefab).Required();
    type.Field("cardGridLayout", &Self::cardGridLayout).Required();
    type.Field("collectionSO", &Self::collectionSO).Required();
    type.Field("difficultySettings", &Self::difficultySettings).Required();
    type.Field("menu", &Self::menu).Required();
    type.Field("startPanel", &Self::startPanel).Required();
    type.Field("displayText", &Self::displayText).Required();
    type.Field("winPanel", &Self::winPanel).Required();
    type.Field("winTextMoney", &Self::winTextMoney).Required();
    type.Field("delayCanClick", &Self::delayCanClick);
    type.Field("delayToBackFlip", &Self::delayToBackFlip);
    type.Field("easyDifficultTxt", &Self::easyDifficultTxt);
    type.Field("mediumDifficultTxt", &Self::mediumDifficultTxt);
    type.Field("hardDifficultTxt", &Self::hardDifficultTxt);
    type.Field("adsButton", &Self::adsButton);
    type.Field("adsPanel", &Self::adsPanel);
    type.Field("adsText", &Self::adsText);
    type.Field("targetCamera", &Self::targetCamera).Required();
    type.Field("timerFallErrorTime", &Self::timerFallErrorTime);
    type.Operation("SelectDifficulty", &Self::SelectDifficulty);
    type.Operation("OnStartClick", &Self::OnStartClick);
    type.Operation("OnExitClick", &Self::OnExitClick);
    type.Operation("OnOKClick", &Self::OnOKClick);
    type.Operation("OnAdsButtonClick", &Self::OnAdsButtonClick);
}

void MatchingCardMiniGame::Init() {
    BaseMiniGame::Init();
    for (const Ref<SceneObject>& hidden : {menu->Object(), winPanel, startPanel, displayText}) hidden->SetActive(false);
    const std::pair<Ref<LanguageText>, const char*> labels[] = {{easyDifficultTxt, "difficulty-easy"},
                                                                {mediumDifficultTxt, "difficulty-medium"},
                                                                {hardDifficultTxt, "difficulty-hard"}};
    // The settings are expected in the order easy, medium, hard, as each label takes its fee from
    // the setting at its own place. With only two settings the third label is left as it is.
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        if (labels[i].first && i < difficultySettings.size()) {
            labels[i].first->SetStringIDText(labels[i].second, {{"{amount}", Fee(difficultySettings[i]->amountToPay)}});
        }
    }
    SelectDifficulty(0);
    // Hidden again because SelectDifficulty shows the menu through Set.
    menu->Object()->SetActive(false);
    // The pool starts with as many cards as the first difficulty needs. OnStartClick asks the pool
    // again with the real count.
    const int easyCards = difficultySettings.empty() ? 0 : difficultySettings.front()->totalCard;
    cardObjects.InitializePooledMono(easyCards, objPrefab, cardGridLayout->Object(), {}, {}, MakeCard());
    ClearTurn();
}

// Sets up a card when the pool makes a new one. The number counts on the card being in the pool's
// list already, so the first is named Card (0).
PooledComponent<MatchCardObject>::NewRowAction MatchingCardMiniGame::MakeCard() {
    return [this](MatchCardObject& card) {
        card.Object()->SetName(fmt::format("Card ({})", Count(cardObjects.ListPooledMono()) - 1));
        card.Object()->SetLocalRotation(Quat(1, 0, 0, 0));
        card.Object()->SetActive(false);
    };
}

// An index outside the settings is ignored and the earlier choice stands. A valid one opens the
// menu anew, so its fee, tabs and start button match.
void MatchingCardMiniGame::SelectDifficulty(int index) {
    if (index < 0 || index >= static_cast<int>(difficultySettings.size())) return;
    selectedSetting = difficultySettings[index];
    menu->Set(this, selectedSetting);
}

void MatchingCardMiniGame::Call() {
    BaseMiniGame::Call();
    if (!IsCallAccepted()) return;
    CasinoTables::OpenTable(worldCanvasObject, targetCamera);
    miniGameState = MiniGameState::NONE;
    // The table is laid while the screen is black. Clearing firstStart lets the start button work
    // again; the chosen difficulty is kept from the round before.
    CasinoTables::Fade({this, [this] {
                            ResetState(true);
                            firstStart = false;
                            startPanel->SetActive(true);
                            menu->Set(this, selectedSetting);
                        }});
}

void MatchingCardMiniGame::OnStartClick() {
    if (!selectedSetting || firstStart) return;
    // The money is checked before firstStart is set, so a player who is short can come back with
    // enough and press start again.
    if (GameManager::Instance()->GetCurrency(MoneyType::Lp) < selectedSetting->amountToPay) return;
    firstStart = true;
    const auto casino = CasinoManager::Existing();
    if (casino) {
        // The points are counted first, since they may be what closes the casino. If it is then
        // closed, the round ends here, before the fee is taken or a card dealt.
        casino->AddCounter(selectedSetting->counter);
        if (!casino->CheckIsAvailableToPlay()) return;
    }
    startPanel->SetActive(false);
    menu->Unset();
    // Taken only after all the refusals above, and saved at once, so the fee is on record before
    // the round begins.
    GameManager::Instance()->ReduceCurrency(MoneyType::Lp, static_cast<float>(selectedSetting->amountToPay));
    OfflineDataManager::Instance()->SaveAllData();

    if (scoreCounter) scoreCounter->Set(0);
    miniGameState = MiniGameState::START;
    isActive = true;
    firstCard = secondCard = nullptr;
    ClearTurn();
    forceClose = false;
    InitTime(selectedSetting->timer);
    displayText->SetActive(true);
    // The pool can hold more cards than this deal uses. After 20 cards, a deal of 12 must leave
    // the other 8 hidden, because the end of the round is judged by the cards that show.
    HideCards();
    MatchingCardGridGenerator cardGridGenerator(collectionSO, selectedSetting->totalCard);
    cardGridLayout->DestroyGrid();
    cardGridLayout->GenerateGrid(selectedSetting->rows, selectedSetting->columns, 1);
    const std::vector<Ref<MatchCardSO>> pairs = cardGridGenerator.GenerateShuffledCardPairs();
    // Dresses the pool's card i as entry i of the shuffled list and puts it on grid place i. The
    // old handler is removed before the new one is added, so that one press is not counted twice.
    const auto deal = [&](int i, MatchCardObject& card) {
        card.Object()->SetLocalScale(Vec3(kDealtScale));
        card.OnClick.RemoveOwner(this);
        card.OnClick.Add(this, &MatchingCardMiniGame::OnClickCard);
        card.SetCardDatas(this, pairs[i]);
        card.Object()->SetParent(cardGridLayout->Object(), false);
        card.Object()->SetLocalPosition(cardGridLayout->GetGridPos(i));
        // Must follow SetCardDatas, which sets the rotation to zero.
        card.Object()->SetLocalEuler(kDealtTurn);
        card.Object()->SetActive(true);
    };
    // The count comes from the dealt list, not from totalCard: deal reads pairs[i], and the list
    // can be shorter than the setting asks.
    cardObjects.InitializePooledMono(Count(pairs), objPrefab, cardGridLayout->Object(), deal, {}, MakeCard());
    StartGame();
}

// Presses are let through only now, with all the cards in place. claimReward is cleared so that
// this round can pay once.
void MatchingCardMiniGame::StartGame() {
    BaseMiniGame::StartGame();
    ClearTurn();
    canClick = true;
    claimReward = false;
    StartState();
}

// Forgets both the pair being compared and the cards being watched, and sets the watchdog's timer
// back. It leaves canClick alone; callers open it themselves afterwards, so that a new press
// starts from an empty turn.
void MatchingCardMiniGame::ClearTurn() {
    firstCard = secondCard = nullptr;
    for (Ref<MatchCardObject>* watched : {&handleFirstCard, &handleSecondCard}) {
        if (*watched) (*watched)->handleFallError = false;
        *watched = nullptr;
    }
    handleFallError = false;
    timerFallError = 0;
}

void MatchingCardMiniGame::OnClickCard(Ref<MatchCardObject> card) {
    // The test against firstCard keeps a card from being paired with itself when its own turn
    // raises OnClick a second time.
    if (!canClick || card->IsMatched() || card == firstCard) return;
    // Each accepted card is one move, so trying a pair counts as two.
    if (scoreCounter) scoreCounter->AddMove(1);
    canClick = false;
    if (!firstCard) {
        firstCard = card;
        // A first card only holds presses back for delayCanClick; the turn stays open until a
        // second card comes.
        Delay(delayCanClick, [this] { canClick = true; });
        return;
    }
    secondCard = card;
    // Compared by index, not by card, since the two halves of a pair are separate objects. Matched
    // cards keep state Front and clicked, so they cannot be pressed again.
    if (firstCard->Index() == secondCard->Index()) {
        IncreaseScore(kPairScore);
        for (const Ref<MatchCardObject>& pair : {firstCard, secondCard}) {
            pair->FadeMatched();
            pair->SetMatched(true);
        }
        PlaySFX(SFX_MATCHED);
        Delay(delayCanClick, [this] {
            ClearTurn();
            canClick = true;
        });
        return;
    }
    // The cards are copied for the delayed call, as ClearTurn may have emptied the fields by the
    // time it runs.
    const Ref<MatchCardObject> first = firstCard;
    const Ref<MatchCardObject> second = secondCard;
    // The wrong pair stays face up for delayToBackFlip. Only when the cards have been sent back
    // does the second delay begin, so presses are barred for the sum of both: 1 s and 0.5 s make
    // 1.5 s.
    Delay(delayToBackFlip, [this, first, second] {
        for (const Ref<MatchCardObject>& wrong : {first, second}) {
            if (!wrong) continue;
            // Set before the turn starts, so that Repair would show the back if the turn got
            // stuck.
            wrong->state = MatchCardObject::CardState::Back;
            Watch(wrong);
            wrong->BackFlip();
        }
        PlaySFX(SFX_FAILED_MATCHED);
        Delay(delayCanClick, [this] {
            ClearTurn();
            canClick = true;
        });
    });
}

// Takes the first free of two slots, enough for the two cards of a turn. The shared flag is what
// starts the timer in RunWatchdog.
void MatchingCardMiniGame::Watch(Ref<MatchCardObject> card) {
    card->handleFallError = true;
    handleFallError = true;
    if (!handleFirstCard) {
        handleFirstCard = card;
    } else if (!handleSecondCard) {
        handleSecondCard = card;
    }
}

// Called by a card halfway through its turn and by the watchdog after a repair. A card that is not
// found in a slot changes nothing.
void MatchingCardMiniGame::Unwatch(Ref<MatchCardObject> card) {
    Ref<MatchCardObject>* slot = nullptr;
    if (handleFirstCard) {
        if (handleFirstCard == card) slot = &handleFirstCard;
    } else if (handleSecondCard && handleSecondCard == card) {
        slot = &handleSecondCard;
    }
    if (!slot) return;
    card->handleFallError = false;
    handleFallError = false;
    *slot = nullptr;
}

// Waits until cards have been watched for timerFallErrorTime without a break, then repairs them.
// One timer serves both slots, and a frame without a watch sets it back to zero.
void MatchingCardMiniGame::RunWatchdog() {
    if (!handleFallError) {
        timerFallError = 0;
        return;
    }
    // At a limit of 1 s and frames of 0.25 s, four frames fill the timer and the fifth does the
    // repair.
    if (timerFallError < timerFallErrorTime) {
        timerFallError += Time::Delta();
        return;
    }
    // The loop runs over copies, because Unwatch empties the slots as it goes. The first slot has
    // to come first: Unwatch looks at the second only when the first is empty.
    for (const Ref<MatchCardObject> card : {handleFirstCard, handleSecondCard}) {
        if (!card) continue;
        card->Repair();
        Unwatch(card);
        // A card stuck on its way up never raised its halfway event, so it is raised here in its
        // place. One on its way down has nothing to report.
        if (card->state == MatchCardObject::CardState::Front) {
            card->OnClick.Raise(card);
        }
    }
}

// Counts the cards by whether their objects are active, as the pool also keeps hidden cards from
// larger deals.
int MatchingCardMiniGame::ShownCards() const {
    return static_cast<int>(std::ranges::count_if(cardObjects.ListPooledMono(),
                                                  [](const auto& card) { return card->Object()->IsActiveSelf(); }));
}

void MatchingCardMiniGame::OnFrame() {
    if (!isActive) return;
    // END is handled one frame after it is set or later, and ExitMiniGame clears isActive, so a
    // round is left once.
    if (miniGameState == MiniGameState::END) return ExitMiniGame();
    if (miniGameState != MiniGameState::GAME) return;
    TimeDeplete();
    const bool allMatched = std::ranges::none_of(cardObjects.ListPooledMono(), [](const Ref<MatchCardObject>& card) {
        return card->Object()->IsActiveSelf() && !card->IsMatched();
    });
    // The state is tested again because the clock has run since the first test; a round that has
    // just ended must not be ended twice.
    if (allMatched && miniGameState == MiniGameState::GAME) EndGame();
    RunWatchdog();
}

void MatchingCardMiniGame::EndGame() {
    // The state is set before the result is worked out, so OnFrame leaves the round on its next
    // run.
    miniGameState = MiniGameState::END;
    CheckScore();
    BaseMiniGame::EndGame();
}

void MatchingCardMiniGame::CheckScore() {
    // Judged from the board itself: one shown card without its match makes the round a failure,
    // however many pairs were found.
    const bool allMatched = std::ranges::none_of(cardObjects.ListPooledMono(), [](const Ref<MatchCardObject>& card) {
        return card->Object()->IsActiveSelf() && !card->IsMatched();
    });
    miniGameResult = allMatched ? MiniGameResult::SUCCESS : MiniGameResult::FAILED;
}

void MatchingCardMiniGame::ExitMiniGame() {
    isActive = false;
    BaseMiniGame::ExitMiniGame();
    // A lost round says so and deals again by itself. A won one stops with the win panel up, and a
    // cancelled one does neither.
    if (miniGameResult == MiniGameResult::FAILED) {
        Notify("casino-matching-time-up", {.bypassStopNotify = true});
        return PlayAgain();
    }
    if (miniGameResult != MiniGameResult::SUCCESS) return;
    winPanel->SetActive(true);
    winTextMoney->SetText(Fee(selectedSetting->reward));
    // The exchange lets the reward through once per round, even if this is reached again before
    // StartGame clears the flag.
    if (!std::exchange(claimReward, true)) {
        GameManager::Instance()->AddCurrency(MoneyType::Lp, static_cast<float>(selectedSetting->reward), false);
    }
}

void MatchingCardMiniGame::PlayAgain() {
    // The clearing is handed over to run after the pause, so the board stays in view until then.
    CasinoTables::DealAgain(*this, miniGameType, {this, [this] {
                                                      displayText->SetActive(false);
                                                      winPanel->SetActive(false);
                                                      menu->Unset();
                                                      HideCards();
                                                  }});
}

// Goes through the whole pool and drops the handler too, so that a hidden card still turning
// cannot report a press.
void MatchingCardMiniGame::HideCards() {
    for (const Ref<MatchCardObject>& card : cardObjects.ListPooledMono()) {
        card->Object()->SetActive(false);
        card->OnClick.RemoveOwner(this);
    }
}

void MatchingCardMiniGame::OnExitClick() {
    startPanel->SetActive(false);
    BackToGame();
}

void MatchingCardMiniGame::BackToGame() {
    Object()->SetActive(false);
    // Has to come before the state is set to NONE, or a finished round would also be marked as
    // cancelled.
    if (miniGameState != MiniGameState::END) miniGameResult = MiniGameResult::CANCELLED;
    miniGameState = MiniGameState::NONE;
    isActive = false;
    ResetState(false);
    menu->Unset();
    for (const Ref<SceneObject>& hidden : {winPanel, startPanel, displayText}) hidden->SetActive(false);
    HideCards();
    CasinoTables::CloseTable(worldCanvasObject, targetCamera);
    BaseMiniGame::BackToGame();
}

void MatchingCardMiniGame::OnAdsButtonClick() {
    // The points count as soon as the button is pressed; what follows in the callback waits for
    // the advert's reward.
    if (const auto casino = CasinoManager::Existing()) casino->AddCounter(kAdvertPoints);
    VelmarindoAdsManager::Instance()->ShowRewarded({this, [this] {
                                                        // The text shows the product of the collection's two
                                                        // values: 50 with a multiplier of 2 reads as 100 Lp.
                                                        // The button goes, so the offer cannot be taken
                                                        // again while it is hidden.
                                                        valueAds = collectionSO->valueAds;
                                                        if (adsButton) adsButton->SetActive(false);
                                                        startPanel->SetActive(true);
                                                        if (adsPanel) adsPanel->SetActive(true);
                                                        if (adsText)
                                                            adsText->SetText(
                                                                Fee(valueAds * collectionSO->multiplierReward));
                                                    }});
}

}  // namespace pundo
