/*
 * Carries a mini-game from its call to its reported outcome. Call opens the game, StartState moves
 * it into play after a short delay, TimeDeplete counts it down and ends it, and ExitMiniGame turns
 * the recorded result into one of the caller's callbacks. The steps share the public state, result
 * and timer fields, so the result has to be set before ExitMiniGame runs. The registry at the end
 * passes requests on to its listed games, for the most part those of the selected type, so that
 * type must be set first.
 */
#include "game/minigames/playroom/BaseMiniGame.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameInputManager.h"
#include "game/minigames/gym/Gym.h"
#include "game/minigames/playroom/ScoreCounterMiniGame.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {

constexpr float kStartSeconds = 0.2f;
constexpr float kHurryBelow = 5;  // seconds left from which the countdown turns red

}  // namespace

void BaseMiniGame::Describe(Type<BaseMiniGame>& type) {
    using Self = BaseMiniGame;
    type.Field("miniGameType", &Self::miniGameType);
    type.Field("group", &Self::group);
    type.Field("scoreCounter", &Self::scoreCounter);
    type.Field("timerTxt", &Self::timerTxt);
    type.Field("timerSlider", &Self::timerSlider);
    type.Field("timerColor", &Self::timerColor);
    type.Field("timerUpColor", &Self::timerUpColor);
    type.Field("timer", &Self::timer);
    type.Field("uiObject", &Self::uiObject);
    type.Operation("Call", &Self::Call);
    type.Operation("EndGame", &Self::EndGame);
    type.Operation("BackToGame", &Self::BackToGame);
    type.Operation("ForceClose", &Self::ForceClose);
}

void BaseMiniGame::OnCreate() {
    Init();
}

void BaseMiniGame::Init() {
    forceClose = false;
    firstStart = false;
    Object()->SetActive(false);
    for (const Ref<SceneObject>& shown : uiObject) {
        if (shown) shown->SetActive(true);
    }
}

void BaseMiniGame::Call() {
    // Cleared before the tutorial check, so a refused call leaves IsCallAccepted false and the
    // state, result and counter untouched.
    callAccepted = false;
    if (Quests::InTutorial()) return Refuse("finish-tutorial-first");
    callAccepted = true;
    miniGameState = MiniGameState::START;
    // A result left from the last round would otherwise still pick a callback in ExitMiniGame.
    miniGameResult = MiniGameResult::NONE;
    isActive = true;
    if (scoreCounter) scoreCounter->Init();
    Object()->SetActive(true);
}

// A caller that leaves one callback empty inherits the handler registered before it, so pass all
// four to be rid of an earlier caller's.
void BaseMiniGame::SetEvent(Callback<> onPerfect, Callback<> onSuccess, Callback<> onFailed, Callback<> onCancelled) {
    if (onPerfect) OnPerfect = std::move(onPerfect);
    if (onSuccess) OnSuccess = std::move(onSuccess);
    if (onFailed) OnFailed = std::move(onFailed);
    if (onCancelled) OnCancelled = std::move(onCancelled);
}

void BaseMiniGame::ResetState(bool isPlayerOnMiniGame) {
    HandPlayerTo(isPlayerOnMiniGame);
    // Set even where there is no player to hand over.
    GameInputManager::Instance()->SetIsHUDDisabled(isPlayerOnMiniGame);
}

bool BaseMiniGame::HandPlayerTo(bool game) {
    const auto player = PlayerScript::Existing();
    if (!player) return false;
    player->SetCursor(game);
    player->SetLook(!game);
    player->SetPlayerCanMove(!game);
    player->SetPlayerHandVisible(!game);
    player->SetDialogueCam(game);
    return true;
}

std::string BaseMiniGame::FormatTimer(float seconds) {
    // Minutes are dropped, not carried: 75.25 seconds gives 75 % 60 = 15 and 7525 % 100 = 25,
    // shown as "15:25".
    const int whole = static_cast<int>(std::floor(seconds)) % 60;
    const int hundredths = static_cast<int>(std::floor(seconds * 100)) % 100;
    return fmt::format("{:02}:{:02}", whole, hundredths);
}

void BaseMiniGame::InitTime(float seconds) {
    timer = seconds;
    // Lets TimeDeplete call EndGame again for the new countdown.
    timeEnd = false;
    if (timerTxt) {
        timerTxt->SetColor(timerColor);
        timerTxt->SetText(FormatTimer(timer));
    }
    if (timerSlider) {
        timerSlider->SetMax(seconds);
        timerSlider->SetValueSilently(seconds);
    }
}

void BaseMiniGame::TimeDeplete() {
    // The timer text doubles as the switch: a game without one has no countdown, and EndGame is
    // not reached from here.
    if (!timerTxt) return;
    timer -= Time::Delta();
    if (timerSlider) timerSlider->SetValueSilently(timer);
    if (timer < kHurryBelow) timerTxt->SetColor(timerUpColor);
    if (timer <= 0) {
        // Held at zero before the text is written below, so the display stops at "00:00" and shows
        // no negative time.
        timer = 0;
        if (!timeEnd) {
            // Raised before EndGame, so the frames that follow at zero do not end the game a
            // second time.
            timeEnd = true;
            EndGame();
        }
    }
    timerTxt->SetText(FormatTimer(timer));
}

void BaseMiniGame::IncreaseScore(float value) {
    if (scoreCounter) scoreCounter->Add(value);
}

// The state changes only when the delay has run out, so for the first 0.2 seconds the game is not
// yet in GAME.
void BaseMiniGame::StartState() {
    Delay(kStartSeconds, [this] {
        if (scoreCounter) scoreCounter->SetActive(true);
        miniGameState = MiniGameState::GAME;
    });
}

// Reports nothing to the caller; that is left to ExitMiniGame.
void BaseMiniGame::EndState() {
    isActive = false;
    miniGameState = MiniGameState::END;
}

void BaseMiniGame::ExitMiniGame() {
    // Stays null for NONE, so leaving a game without a result calls nobody. A result whose
    // callback was never registered is passed over too.
    const Callback<>* outcome = nullptr;
    switch (miniGameResult) {
        case MiniGameResult::PERFECT: outcome = &OnPerfect; break;
        case MiniGameResult::SUCCESS: outcome = &OnSuccess; break;
        case MiniGameResult::FAILED: outcome = &OnFailed; break;
        case MiniGameResult::CANCELLED: outcome = &OnCancelled; break;
        case MiniGameResult::NONE: break;
    }
    if (outcome && *outcome) (*outcome)();
}

void BaseMiniGame::AddAchievement() {
    AchievementManager::Instance()->AddAchievementProgress(group, 1);
    // Saved after the progress is added, so that the save can include it.
    OfflineDataManager::Instance()->SaveAllData();
}

void BaseMiniGame::ForceClose() {
    // Set before BackToGame so that an override can tell a forced close from an ordinary one. Init
    // lowers it again.
    forceClose = true;
    BackToGame();
}

void PlayroomMiniGameManager::Describe(Type<PlayroomMiniGameManager>& type) {
    type.Field("miniGameType", &PlayroomMiniGameManager::miniGameType);
    type.Field("miniGameList", &PlayroomMiniGameManager::miniGameList);
}

template <class Function>
void PlayroomMiniGameManager::ForSelected(Function function) const {
    // Empty entries are skipped, and the walk does not stop at the first match, so two games of
    // one type both get the request.
    for (const Ref<BaseMiniGame>& game : miniGameList) {
        if (game && game->miniGameType == miniGameType) function(*game);
    }
}

void PlayroomMiniGameManager::Call() {
    ForSelected([](BaseMiniGame& game) { game.Call(); });
}

void PlayroomMiniGameManager::SetEvent(Callback<> onPerfect, Callback<> onSuccess, Callback<> onFailed,
                                       Callback<> onCancelled) {
    // The callbacks are passed on as copies, not moved, because a second matching game needs them
    // as well.
    ForSelected([&](BaseMiniGame& game) { game.SetEvent(onPerfect, onSuccess, onFailed, onCancelled); });
}

// This and the next two calls have no effect on a game that does not override the matching step,
// as the base versions are empty.
void PlayroomMiniGameManager::SetMaxScore(int value) {
    ForSelected([&](BaseMiniGame& game) { game.SetMaxScore(value); });
}

void PlayroomMiniGameManager::SetValueScore(float value) {
    ForSelected([&](BaseMiniGame& game) { game.SetValueScore(value); });
}

void PlayroomMiniGameManager::SetSpeed(float value) {
    ForSelected([&](BaseMiniGame& game) { game.SetSpeed(value); });
}

void PlayroomMiniGameManager::SetGymEnvironment(const OnTriggerInteractGymMiniGame& station) {
    ForSelected([&](BaseMiniGame& game) {
        if (auto* gym = dynamic_cast<GymMiniGame*>(&game)) gym->SetGym(station);
    });
}

void PlayroomMiniGameManager::SetGymEnvironment(const InteractedGymNPC& station) {
    // Goes round ForSelected on purpose of the rule for this station: the selected type is not
    // looked at, only whether the game is a GymMiniGame.
    for (const Ref<BaseMiniGame>& game : miniGameList) {
        if (auto* gym = game ? dynamic_cast<GymMiniGame*>(game.Get()) : nullptr) gym->SetGym(station);
    }
}

void PlayroomMiniGameManager::SetTimer(float seconds) {
    ForSelected([&](BaseMiniGame& game) { game.InitTime(seconds); });
}

}  // namespace pundo
