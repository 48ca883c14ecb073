#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/minigames/casino/CasinoTables.h"
#include "game/minigames/playroom/BaseMiniGame.h"

namespace pundo {

class BlackJackMiniGame;
class Button;
class Lettering;
class PlayroomMinigameBetUI;
class Slider;
class Text;
class UiGroup;

// What one card shows: its rank and suit, in the rank's colour.
struct CardFace {
    static void Describe(Type<CardFace>& type);

    std::string text;
    Color color = kBlack;
};

// A blackjack table's deck and its pay.
class BlackJackSetting : public Asset {
public:
    static void Describe(Type<BlackJackSetting>& type);

    std::vector<CardFace> cardList;  // the face of card id k is entry k - 1
    int maxMoneyToDeal = 0;          // not read
    int valueAds = 0;                // Lp: what a hand is worth
    float multiplierReward = 1;      // a win pays the hand's worth so many times
};

// One card on the table. Its id gives its suit, number and points.
class BlackJackCardObject : public TableCard {
public:
    static void Describe(Type<BlackJackCardObject>& type);

    void SetID(int value);
    int ID() const { return id; }
    int Point() const { return point; }
    void SetPoint(int value) { point = value; }
    int Number() const { return number; }
    int Suit() const { return color; }
    bool IsFaceUp() const { return fliped; }
    // Takes the source's id and face, lies face down and clicks onto the table.
    void Clone(const BlackJackCardObject& source);
    void ShowFace(const CardFace& face);
    void Flip();
    // Face down again, without a sound.
    void TurnDown();

    std::string SFX_PLACE_CARD = "Click Select";

private:
    CardFace face;
    int id = 0;      // the card's number in the deck, from 1
    int color = 0;   // index of the suit
    int number = 0;  // the card's rank
    int point = 0;   // points it counts
    bool fliped = false;
};

// One hand, fanned out on the table.
class BlackJackCardSlot : public Component {
public:
    static void Describe(Type<BlackJackCardSlot>& type);

    void AddCard(Ref<BlackJackCardObject> card, bool flip);
    void FlipAll();
    void RemoveAll();
    // The best total: aces count 11 until the hand would pass 21, then 1, one at a time in dealing order.
    int GetPoint();
    int GetMinPoint();  // every ace at 1
    int Point() { return GetPoint(); }
    int MinPoint() { return GetMinPoint(); }
    bool HasAceCard() const { return !aList.empty(); }
    const std::vector<Ref<BlackJackCardObject>>& Cards() const { return cards; }

    Ref<BlackJackMiniGame> game;

private:
    std::vector<Ref<BlackJackCardObject>> cards;
    std::vector<Ref<BlackJackCardObject>> aList;
};

// The deck of one hand.
class BlackJackDealer {
public:
    explicit BlackJackDealer(Ref<BlackJackSetting> setting);

    // Draws a card still in the deck at random and gives it to the card.
    void Deal(BlackJackCardObject& card);
    void GetRandomCard(BlackJackCardObject& card) { Deal(card); }
    int CardsLeft() const { return static_cast<int>(availableIndex.size()); }

private:
    Ref<BlackJackSetting> settingSO;
    std::vector<int> availableIndex;
    int id = -1;         // the card's number in the deck, -1 before a draw
    int cardIndex = -1;  // index into availableIndex, -1 before a draw
};

// The panel before a hand: the money, what a win pays and the start button.
class BlackJackDeal : public Component {
public:
    static void Describe(Type<BlackJackDeal>& type);

    void Set(Ref<BlackJackMiniGame> table, Ref<BlackJackSetting> setting);
    void Unset();
    void SetActive(bool shown) { Object()->SetActive(shown); }
    void SetBetValue(int value);
    void ClampSliderValue(float value);
    void OnStartButtonClick();
    void OnExitButtonClick();
    int CurrentBetValue() const { return currentBetValue; }
    float valueFloat() const { return static_cast<float>(valueAds); }
    int valueInt() const { return valueAds; }
    Ref<Button> StartButton() const { return startButton; }

private:
    void RefreshMoney();

    Ref<Button> startButton;
    float StepSize = 100;  // Lp between the bet slider's stops
    Ref<Text> moneyPlayer;
    Ref<Text> amountText;
    Ref<Slider> amountSlider;
    std::vector<Ref<SceneObject>> mobileObjects;
    std::vector<Ref<SceneObject>> pcObjects;
    Ref<PlayroomMinigameBetUI> betUI;
    int currentBetValue = 0;  // Lp
    Ref<SceneObject> startPanel;
    Ref<SceneObject> adsButton;
    Ref<SceneObject> adsPanel;
    Ref<Text> adsText;
    Ref<Button> changeBetBtn;
    int valueAds = 0;  // Lp a hand
    Ref<BlackJackMiniGame> gameManager;
    Ref<BlackJackSetting> settingSO;
};

// The totals of the two hands.
class BlackJackScore : public Component {
public:
    static void Describe(Type<BlackJackScore>& type);

    // Side 1 is the banker, 2 the player, 0 both.
    void ShowScore(int side, bool show, int score1 = 0, int score2 = 0);
    const std::string& PlayerText() const;
    const std::string& BankerText() const;

private:
    static void Fade(const Ref<UiGroup>& panel, bool show);

    Ref<UiGroup> playerScorePanel;
    Ref<UiGroup> bankerScorePanel;
    Ref<Text> playerScore;
    Ref<Text> bankerScore;
};

// The three result panels.
class BlackJackUIManager : public Component {
public:
    static void Describe(Type<BlackJackUIManager>& type);

    void ActiveWinUI(int amount);
    void ActiveLoseUI();
    void ActiveTieUI();
    void DeactiveAllUI();

    Ref<SceneObject> winPanel;
    Ref<SceneObject> losePanel;
    Ref<SceneObject> tiePanel;
    Ref<Text> winText;
};

// A blackjack table: one hand against the banker, which takes no stake. A win pays the hand's worth times the
// multiplier and a tie the worth once; then the table deals again until the player leaves or the casino shuts.
class BlackJackMiniGame : public BaseMiniGame {
public:
    enum class Result { NONE, PLAYER_WIN, BANKER_WIN };

    static void Describe(Type<BlackJackMiniGame>& type);

    void Init() override;
    void Call() override;
    void ResetState(bool isPlayerOnMiniGame) override { BaseMiniGame::ResetState(isPlayerOnMiniGame); }
    void CheckScore() override;
    void StartState() override {}
    void StartGame() override {}
    void EndGame() override;
    void ExitMiniGame() override;
    void BackToGame() override;

    void OnStartClick();
    void Hit();
    void Stand();
    void OnOKClick() { EndGame(); }
    void ReturnCard(Ref<BlackJackCardObject> card);

    // The deck of the next cards dealt, for a test that lays a hand: the ids in the order they are drawn.
    void StackDeck(std::vector<int> ids) { stackedDeck = std::move(ids); }
    Ref<BlackJackCardSlot> PlayerSlot() const { return playerSlot; }
    Ref<BlackJackCardSlot> BankerSlot() const { return bankerSlot; }
    Ref<BlackJackDeal> Deal() const { return blackJackDeal; }
    Ref<BlackJackScore> Score() const { return blackJackScore; }
    Ref<BlackJackUIManager> Panels() const { return blackJackUIManager; }
    Ref<SceneObject> ButtonPanel() const { return buttonPanel; }
    bool Busy() const { return onProcessClick; }

    std::string SFX_WIN = "Cheering2";
    std::string SFX_FAIL = "Duck Fail";

private:
    void OnFrame() override;
    void ResetTable();
    Ref<BlackJackCardObject> DealCard(BlackJackCardSlot& slot, bool flip);
    Routine DealHand();
    Routine HitCard();
    Routine StandDown();
    Routine BankerPlays();
    void ShowPlayerScore();
    void FirstCheck();
    void FinalCheck();
    void ShowResult(Result result);
    void Settle(Result result);

    Ref<SceneObject> worldCanvasObject;
    Ref<SceneObject> container;
    Ref<BlackJackCardObject> objPrefab;
    Ref<BlackJackSetting> settingSO;
    Ref<SceneObject> gameView;
    Ref<SceneObject> moneyPlayer;
    Ref<SceneObject> buttonPanel;
    Ref<SceneObject> targetCamera;
    Ref<BlackJackDeal> blackJackDeal;
    Ref<BlackJackScore> blackJackScore;
    Ref<BlackJackUIManager> blackJackUIManager;
    Ref<BlackJackCardSlot> bankerSlot;
    Ref<BlackJackCardSlot> playerSlot;
    std::optional<BlackJackDealer> blackJackDealer;
    std::vector<int> stackedDeck;
    bool onProcessClick = false;
    bool claimReward = false;
    PooledComponent<BlackJackCardObject> objPoolList;
    RoutineHandle play;
};

}  // namespace pundo
