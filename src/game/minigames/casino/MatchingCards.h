#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/minigames/casino/CasinoTables.h"
#include "game/minigames/playroom/BaseMiniGame.h"

namespace pundo {

class UITabButton;

class Button;
class LanguageText;
class Lettering;
class MatchingCardMiniGame;
class ProductItemGrid;
class Text;

// One face of the matching cards; two cards of one index make a pair.
class MatchCardSO : public Asset {
public:
    static void Describe(Type<MatchCardSO>& type);

    std::string cardName;
    int index = 0;  // index of the picture
    Sprite cardImage;
};

// The faces the pairs are drawn from.
class MatchCardCollectionSO : public Asset {
public:
    static void Describe(Type<MatchCardCollectionSO>& type);

    std::vector<Ref<MatchCardSO>> cards;
    int valueAds = 0;          // Lp a game
    int multiplierReward = 0;  // times the stake on a win
};

// One difficulty: how many cards on how big a board, how long, and what it costs and pays.
class MatchCardSettingSO : public Asset {
public:
    static void Describe(Type<MatchCardSettingSO>& type);
    void OnLoaded() override;

    DifficultyMiniGame difficulty = DifficultyMiniGame::Easy;
    int totalCard = 0;                  // even
    int rows = 0;                       // cards
    int columns = 0;                    // cards
    float timer = 0;                    // seconds
    int preferredPaddingTopBottom = 0;  // canvas units
    Vec2 spacing{0};
    int amountToPay = 0;  // Lp
    int reward = 0;       // Lp
    int counter = 0;      // points of the casino's night
};

// One card of the board.
class MatchCardObject : public TableCard {
public:
    enum class CardState { Front, Back };

    static void Describe(Type<MatchCardObject>& type);

    void SetCardDatas(Ref<MatchingCardMiniGame> game, Ref<MatchCardSO> card);
    // A click or tap on it.
    void Press();
    void Flip();
    void BackFlip();
    // Puts a card whose turn went wrong right: its tweens stop and it lies as it was turning, face up or face down;
    // one that was turning face down takes clicks again.
    void Repair();
    void FadeMatched();
    bool IsMatched() const { return matched; }
    void SetMatched(bool value) { matched = value; }
    int Index() const { return index; }
    bool IsClicked() const { return clicked; }

    CardState state = CardState::Back;
    bool handleFallError = false;
    Event<Ref<MatchCardObject>> OnClick;

private:
    void Turn(bool toFront);

    std::string SFX_FLIP_CARD = "Interact";
    Ref<MatchCardSO> cardType;
    Ref<MatchingCardMiniGame> manager;
    float delayFlip = 0.1f;       // seconds for the whole turn, as for the turn back
    float delayBackFlip = 0.01f;  // seconds
    int index = 0;                // index of the picture
    bool clicked = false;
    bool matched = false;
};

// The pairs of one game, shuffled.
class MatchingCardGridGenerator {
public:
    MatchingCardGridGenerator(Ref<MatchCardCollectionSO> collection, int cardCount);
    std::vector<Ref<MatchCardSO>> GenerateShuffledCardPairs();

private:
    Ref<MatchCardCollectionSO> cardCollection;
    std::vector<int> availableImageIndex;
    int cardCount = 0;  // cards
};

// The difficulty menu: the fee and the start button, usable while the money covers the fee.
class MatchingCardMainMenu : public Component {
public:
    static void Describe(Type<MatchingCardMainMenu>& type);

    void Set(Ref<MatchingCardMiniGame> game, Ref<MatchCardSettingSO> setting);
    void Unset();
    Ref<Button> StartButton() const { return startButton; }

private:
    void Refresh();

    Ref<Button> startButton;
    Ref<Text> moneyPlayer;
    Ref<Text> amountText;
    std::vector<Ref<UITabButton>> levelTabs;  // by difficulty: the chosen one is marked
    Ref<MatchingCardMiniGame> game;
    Ref<MatchCardSettingSO> settingSO;
};

// The matching cards: pay a difficulty's fee, turn two cards at a time, and find every pair before the time is up to
// win its prize. Time up starts over at the difficulty menu.
class MatchingCardMiniGame : public BaseMiniGame {
public:
    static void Describe(Type<MatchingCardMiniGame>& type);

    void Init() override;
    void Call() override;
    void ResetState(bool isPlayerOnMiniGame) override { BaseMiniGame::ResetState(isPlayerOnMiniGame); }
    void CheckScore() override;
    void StartGame() override;
    void EndGame() override;
    void ExitMiniGame() override;
    void BackToGame() override;

    void SelectDifficulty(int index);
    void OnStartClick();
    void OnExitClick();
    void OnOKClick() { PlayAgain(); }
    void OnAdsButtonClick();
    void OnClickCard(Ref<MatchCardObject> card);
    void PlayAgain();

    // The watch over cards that are turning.
    void Watch(Ref<MatchCardObject> card);
    void Unwatch(Ref<MatchCardObject> card);

    bool CanClick() const { return canClick; }
    Ref<MatchCardSettingSO> Selected() const { return selectedSetting; }
    const std::vector<Ref<MatchCardObject>>& Cards() const { return cardObjects.ListPooledMono(); }
    int ShownCards() const;
    Ref<ProductItemGrid> Board() const { return cardGridLayout; }
    Ref<ScoreCounterMiniGame> Counter() const { return scoreCounter; }
    Ref<SceneObject> WinPanel() const { return winPanel; }

    std::string SFX_MATCHED = "Cheering1";
    std::string SFX_FAILED_MATCHED = "Duck Fail";

private:
    void OnFrame() override;
    void HideCards();
    void ClearTurn();
    void RunWatchdog();
    // Names a card as it is first made, and hides it.
    PooledComponent<MatchCardObject>::NewRowAction MakeCard();

    Ref<SceneObject> worldCanvasObject;
    Ref<MatchCardObject> objPrefab;
    Ref<ProductItemGrid> cardGridLayout;
    Ref<MatchCardCollectionSO> collectionSO;
    std::vector<Ref<MatchCardSettingSO>> difficultySettings;
    Ref<MatchCardSettingSO> selectedSetting;
    Ref<MatchingCardMainMenu> menu;
    Ref<SceneObject> startPanel;
    Ref<SceneObject> displayText;
    Ref<SceneObject> winPanel;
    Ref<Text> winTextMoney;
    float delayCanClick = 0.05f;    // seconds, as is the next
    float delayToBackFlip = 0.25f;  // seconds
    Ref<LanguageText> easyDifficultTxt;
    Ref<LanguageText> mediumDifficultTxt;
    Ref<LanguageText> hardDifficultTxt;
    Ref<SceneObject> adsButton;
    Ref<SceneObject> adsPanel;
    Ref<Text> adsText;
    int valueAds = 0;  // Lp a game
    Ref<SceneObject> targetCamera;
    PooledComponent<MatchCardObject> cardObjects;  // every card made, reused across games
    Ref<MatchCardObject> firstCard;
    Ref<MatchCardObject> secondCard;
    Ref<MatchCardObject> handleFirstCard;
    Ref<MatchCardObject> handleSecondCard;
    bool canClick = false;
    bool claimReward = false;
    bool handleFallError = false;
    float timerFallError = 0;      // seconds
    float timerFallErrorTime = 3;  // seconds
};

}  // namespace pundo
