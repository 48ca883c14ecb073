#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/framework/Singleton.h"
#include "game/minigames/playroom/MiniGameType.h"
#include "game/rewards/achievements/AchievementGroup.h"

namespace pundo {

class InteractedGymNPC;
class OnTriggerInteractGymMiniGame;
class ScoreCounterMiniGame;
class Slider;
class Text;

// A game of the playroom: the card tables and the gym. The registry calls it by its type; it hands the player's
// controls over while it runs, counts its time down, and reports its outcome once through the four callbacks that
// the caller registered. A game overrides the steps it has and calls the base's Init and Call first.
class BaseMiniGame : public Component {
public:
    enum class MiniGameState { NONE, START, GAME, END };
    enum class MiniGameResult { NONE, PERFECT, SUCCESS, FAILED, CANCELLED };

    static void Describe(Type<BaseMiniGame>& type);

    virtual void Init();
    // Refused during the first day's tutorial; a game's own opening then runs only when IsCallAccepted.
    virtual void Call();
    virtual void ResetState(bool isPlayerOnMiniGame);
    virtual void CheckScore() {}
    virtual void SetValueScore(float value) {}
    virtual void SetMaxScore(int value) {}
    virtual void SetSpeed(float value) {}
    virtual void StartState();
    virtual void EndState();
    virtual void StartGame() {}
    virtual void EndGame() {}
    virtual void ExitMiniGame();
    virtual void BackToGame() {}

    // An empty callback keeps the one stored before.
    void SetEvent(Callback<> onPerfect, Callback<> onSuccess, Callback<> onFailed, Callback<> onCancelled);
    void InitTime(float seconds);
    // One frame of the countdown; at zero it ends the game once.
    void TimeDeplete();
    void IncreaseScore(float value);
    void AddAchievement();
    void ForceClose();

    MiniGameType miniGameType = MiniGameType::Tap;
    MiniGameState miniGameState = MiniGameState::NONE;
    MiniGameResult miniGameResult = MiniGameResult::NONE;
    bool isActive = false;
    AchievementGroup group = AchievementGroup::NONE;
    float timer = 0;  // seconds left
    bool timeEnd = false;
    bool forceClose = false;
    bool firstStart = false;

    // The player's controls to a game, which has the pointer and the dialogue camera, or back to the player, who looks,
    // walks and holds things again. False where there is no player.
    static bool HandPlayerTo(bool game);
    // What the countdown shows: whole seconds modulo 60 and hundredths, "07:50".
    static std::string FormatTimer(float seconds);

protected:
    void OnCreate() override;
    // The last Call was not refused.
    bool IsCallAccepted() const { return callAccepted; }

    Ref<ScoreCounterMiniGame> scoreCounter;
    Ref<Text> timerTxt;
    Ref<Slider> timerSlider;
    Color timerColor{0, 0, 0, 1};
    Color timerUpColor{1, 0, 0, 1};
    std::vector<Ref<SceneObject>> uiObject;
    Callback<> OnPerfect;
    Callback<> OnSuccess;
    Callback<> OnFailed;
    Callback<> OnCancelled;

private:
    bool callAccepted = false;
};

// The playroom's registry: it calls every game of the selected type, in list order.
class PlayroomMiniGameManager : public SceneInstance<PlayroomMiniGameManager> {
public:
    static void Describe(Type<PlayroomMiniGameManager>& type);

    void SetType(MiniGameType type) { miniGameType = type; }
    MiniGameType SelectedType() const { return miniGameType; }
    void Call();
    void SetEvent(Callback<> onPerfect, Callback<> onSuccess, Callback<> onFailed, Callback<> onCancelled);
    void SetMaxScore(int value);
    void SetValueScore(float value);
    void SetSpeed(float value);
    void SetTimer(float seconds);
    // A home station reaches the gym games of the selected type; the trainer's reaches every gym game.
    void SetGymEnvironment(const OnTriggerInteractGymMiniGame& station);
    void SetGymEnvironment(const InteractedGymNPC& station);
    // The wrench's target sets up nothing of a game.
    void SetWrenchEnvironment(const Component& target) {}
    const std::vector<Ref<BaseMiniGame>>& MiniGames() const { return miniGameList; }

private:
    template <class Function>
    void ForSelected(Function function) const;

    MiniGameType miniGameType = MiniGameType::Tap;
    std::vector<Ref<BaseMiniGame>> miniGameList;
};

}  // namespace pundo
