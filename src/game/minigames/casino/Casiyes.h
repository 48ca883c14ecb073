#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/ui/Sprite.h"
#include "game/framework/pools/PooledComponent.h"
#include "game/minigames/casino/CasinoTables.h"
#include "game/minigames/playroom/BaseMiniGame.h"

namespace pundo {

class Button;
class CasiyesMiniGame;
class Lettering;
class ProductItemGrid;
class Text;

// One kind of card of the pick: what it pays and how it looks.
class CasiyesCardSO : public Asset {
public:
    static void Describe(Type<CasiyesCardSO>& type);

    int id = 0;                  // the card's id
    float percentage = 0;        // the stake is paid so many times
    float percentageChance = 0;  // not read
    std::vector<Sprite> cardImage;
    std::string audioName;
};

// The cards laid in a game of the pick, and its stake.
class CasiyesSettings : public Asset {
public:
    static void Describe(Type<CasiyesSettings>& type);

    std::vector<Ref<CasiyesCardSO>> cards;
    int amountToPay = 0;       // not read
    int valueAds = 0;          // Lp: the stake
    int multiplierReward = 0;  // not read
};

// One card lying face down on the table until it is picked.
class CasiyesCardObject : public TableCard {
public:
    static void Describe(Type<CasiyesCardObject>& type);

    void SetCardDatas(Ref<CasiyesMiniGame> table, const CasiyesCardSO& kind);
    void Flip();
    // A press on it, which the table lets through while a pick may be made.
    void Press();
    float Multiplier() const { return multiplier; }
    int ID() const { return id; }
    bool IsFaceUp() const { return fliped; }
    const std::string& AudioName() const { return audioName; }
    void SetActive(bool shown) { Object()->SetActive(shown); }

    Event<Ref<CasiyesCardObject>> OnClick;

private:
    Ref<Lettering> multiplierText;
    std::string audioName;
    float delayFlip = 0.1f;  // seconds for the whole turn
    int id = 0;              // the card's id
    float multiplier = 0;    // times the bet
    Ref<CasiyesMiniGame> manager;
    bool fliped = false;
};

// One game's shuffle: which kinds and which slots are still free.
class CasiyesGridGenerator {
public:
    explicit CasiyesGridGenerator(Ref<CasiyesSettings> setting);

    Ref<CasiyesCardSO> GetRandomAvailableCardSO();
    int GetRandomPositionIndex();

private:
    Ref<CasiyesSettings> casiyesSetting;
    std::vector<int> availableImageIndex;
    std::vector<int> availablePositionIndex;
};

// The panel before a pick: the money and the start button, which costs two of the night's points and an advert.
class CasiyesMainMenu : public Component {
public:
    static void Describe(Type<CasiyesMainMenu>& type);

    void Set(Ref<CasiyesMiniGame> table, Ref<CasiyesSettings> setting);
    void Unset();
    void OnClickStart();
    Ref<Button> StartButton() const { return startButton; }

private:
    void Refresh();

    Ref<SceneObject> mainMenuPanel;
    Ref<Text> moneyPlayer;
    Ref<Text> stakeText;
    Ref<Button> startButton;
    std::vector<Ref<SceneObject>> mobileObjects;
    std::vector<Ref<SceneObject>> pcObjects;
    Ref<SceneObject> startPanel;
    Ref<SceneObject> adsButton;
    Ref<Button> changeBetBtn;
    Ref<CasiyesMiniGame> game;
    Ref<CasiyesSettings> settingSO;
};

// What the pick paid.
class CasiyesScore : public Component {
public:
    static void Describe(Type<CasiyesScore>& type);

    void ShowPanel(float amount);
    void HidePanel();
    const std::string& Shown() const;

    Ref<CasiyesMiniGame> game;

private:
    Ref<SceneObject> panel;
    Ref<Text> amountText;
};

// The card pick: a fixed stake, every card of the settings laid face down in a grid of 3 by 5, one card turned,
// and its multiplier times the stake paid. The table deals again until the player leaves or the casino shuts.
class CasiyesMiniGame : public BaseMiniGame {
public:
    static void Describe(Type<CasiyesMiniGame>& type);

    void Init() override;
    void Call() override;
    void ResetState(bool isPlayerOnMiniGame) override { BaseMiniGame::ResetState(isPlayerOnMiniGame); }
    void CheckScore() override { miniGameResult = MiniGameResult::SUCCESS; }
    void StartState() override {}
    void StartGame() override;
    void EndGame() override;
    void ExitMiniGame() override;
    void BackToGame() override;

    // After the advert. Refused, and nothing laid, when the player cannot pay the stake.
    void OnStartClick();
    void OnClickCard(Ref<CasiyesCardObject> card);
    void OnClickOK() { EndGame(); }
    int CurrentBetAmount() const { return collectionSO->valueAds; }
    bool CanClick() const { return canClick; }
    void ClearClick() { canClick = false; }
    const std::vector<Ref<CasiyesCardObject>>& Cards() const { return objPoolList.ListUsedMono(); }
    Ref<CasiyesMainMenu> Menu() const { return casiyesMainMenu; }
    Ref<CasiyesScore> Score() const { return casiyesScore; }

private:
    void OnFrame() override;
    void HideCards();

    Ref<SceneObject> worldCanvasObject;
    Ref<CasiyesCardObject> objPrefab;
    Ref<ProductItemGrid> casiyesGridLayout;
    Ref<CasiyesSettings> collectionSO;
    Ref<SceneObject> background;
    Ref<SceneObject> moneyPlayer;
    Ref<SceneObject> infoText;
    Ref<CasiyesScore> casiyesScore;
    Ref<CasiyesMainMenu> casiyesMainMenu;
    Ref<SceneObject> targetCamera;
    PooledComponent<CasiyesCardObject> objPoolList;
    bool canClick = false;
    bool claimReward = false;
};

}  // namespace pundo

#include "engine/ui/layout/Layout.h"

namespace pundo {

// Lays a card pick out on a screen: its children in a grid of rows and columns, row by row from the top left.
class CasiyesGridLayout : public Layout {
public:
    static void Describe(Type<CasiyesGridLayout>& type);

    void Arrange(const Area& inner, std::span<const Ref<Rect>> items) override;

    int rows = 0;     // cells
    int columns = 0;  // cells
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets preferredPadding;
};

}  // namespace pundo
