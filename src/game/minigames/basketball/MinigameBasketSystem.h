#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/Singleton.h"
#include "game/framework/simpleFSM.h"
#include "game/items/definitions/ItemDropChances.h"
#include "game/minigames/outdoor/MinigameManager.h"

namespace pundo {

class Collider;
class LanguageText;
class MapBarrier;
class PickableDeactivator;
class Text;
class UiGroup;

// One tier of the court's prizes. Only the first table is drawn from; the special one is only shown.
struct MinigameBasketPrizes {
    static void Describe(Type<MinigameBasketPrizes>& type);

    ItemDropChances prizes;
    float specialRewardChance = 0;  // not read
    ItemDropChances specialReward;
};

// The basketball court's timed game: the player is set at the line with a few balls and throws them through the ring
// until the time is up; the score picks the prize table.
class MinigameBasketSystem : public SceneInstance<MinigameBasketSystem> {
public:
    enum class BasketBallState { Idle, StartingGame, InGame, GameOver };

    static void Describe(Type<MinigameBasketSystem>& type);

    void StartGame();
    void InteractPlay() { StartGame(); }
    void AddScore();
    void AbortGame();
    // The tier of the prizes that a score earns: 0 up to Low, 1 up to Medium, 2 above; 3 without a point.
    int PrizeTier(int score) const;
    void ClaimReward(int score);
    bool IsPlaying() const;

    BasketBallState CurrentState() const { return fsm.currentstate; }
    int CurrentScore() const { return currentScore; }
    float TimeLeft() const { return countdowntimer; }
    int Low() const { return LowMobile; }
    int Medium() const { return MediumMobile; }
    int High() const { return HighMobile; }
    const std::vector<MinigameBasketPrizes>& Rewards() const { return rewards; }

    Event<> OnScore;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ResetSystem();
    void SetUpCourt();
    void StartingGameEnter();
    void StartingGameUpdate();
    void StartingGameExit();
    void InGameUpdate();
    void GameOverEnter();
    void GameOverUpdate();
    void GameOverExit();
    void FinishGame();
    void RefreshTexts();
    void DisplayGameInfoUI(const std::string& textID, float seconds);
    void SetPlayerFree(bool free);

    simpleFSM<BasketBallState> fsm;
    MinigameID minigameID = MinigameID::MinigameBasket;
    std::string bolaBasketItem;
    std::vector<Ref<SceneObject>> basketBallPos;
    Ref<SceneObject> startPlayPos;
    Ref<SceneObject> triggerRingBasket;
    Ref<MapBarrier> ringBarrier;
    Ref<SceneObject> basketBallDetector;
    Ref<Collider> basketRewardTrigger;
    std::vector<Ref<MapBarrier>> playAreaBarrier;
    Ref<SceneObject> playPointer;
    Ref<SceneObject> interactPlay;
    int LowMobile = 3;                          // baskets
    int LowPC = 3;                              // baskets
    int MediumMobile = 6;                       // baskets
    int MediumPC = 6;                           // baskets
    int HighMobile = 10;                        // baskets
    int HighPC = 10;                            // baskets
    std::vector<MinigameBasketPrizes> rewards;  // by tier
    Ref<PickableDeactivator> pickableDeactivator;
    Ref<SceneObject> destroyItemArea;
    Ref<SceneObject> destroyItemRing;
    float mobilePlayDuration = 60;  // seconds
    float pcPlayDuration = 60;      // seconds
    Ref<SceneObject> uiCanvas;
    Ref<UiGroup> infoTextCanvasGroup;
    Ref<LanguageText> infoText;
    Ref<Text> timerCountdown;
    Ref<Text> scoreCounter;

    std::vector<Ref<SceneObject>> basketball;
    float countdowntimer = 0;  // seconds of the game left
    float timer = 0;           // seconds of the current pause
    int currentScore = 0;      // baskets
    int finalScore = 0;        // baskets
    bool gameStart = false;
    bool popupOpened = false;
    bool isTimeUp = false;
    Callback<> onGameOverTransitionDone;
};

}  // namespace pundo
