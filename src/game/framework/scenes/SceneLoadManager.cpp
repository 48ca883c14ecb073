/*
 * Carries a change of scene from the request to the player's arrival. LoadScene notes the reason
 * and the scene being left, holds the player, raises the loading screen and, one real second
 * later, hands the name to the SceneChanger. CheckLoadAsync receives the progress; at 1 it lets
 * the player go, places them by the noted reason and starts the routine that closes the screen.
 * isLoadPending turns away further requests until then, while isInLoading follows the screen
 * itself. Features take part through the function pointers kept in Answers.
 */
#include "game/framework/scenes/SceneLoadManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/NPCIconData.h"
#include "game/framework/ThePlayer.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/SceneChanger.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {
namespace {

// Real seconds.
constexpr float kDelayBeforeLoad = 1;
constexpr float kDelayAfterMainMenu = 4;

void SetPlayerFree(bool isFree) {
    ThePlayer::SetFree(isFree);
}

// Given by static initialisers, before the application exists; never changed after.
SceneLoadAnswers& Answers() {
    // Built on the first call, so static initialisers in other files can give answers in whatever
    // order they run.
    static SceneLoadAnswers answers;
    return answers;
}

template <class Answer>
void Take(Answer& mine, Answer given) {
    // A null pointer means not answered and leaves the earlier one in place; a second answer to
    // the same question replaces the first.
    if (given) mine = given;
}

}  // namespace

void LoadingScreenCharacterContainer::Describe(Type<LoadingScreenCharacterContainer>& type) {
    type.Field("npcIcon", &LoadingScreenCharacterContainer::npcIcon).Required();
    type.Field("triviaStringIds", &LoadingScreenCharacterContainer::triviaStringIds).Required().Names("text");
}

void ScenePlayerScale::Describe(Type<ScenePlayerScale>& type) {
    type.Field("sceneName", &ScenePlayerScale::sceneName).Required();
    type.Field("playerScale", &ScenePlayerScale::playerScale);
}

void SceneLoadManager::Describe(Type<SceneLoadManager>& type) {
    using Self = SceneLoadManager;
    type.Field("delayAfterFinishedLoading", &Self::delayAfterFinishedLoading);
    type.Field("sceneChanger", &Self::sceneChanger).Required();
    type.Field("canvasGameObject", &Self::canvasGameObject).Required();
    type.Field("anims", &Self::anims);
    type.Field("loadingBar", &Self::loadingBar).Required();
    type.Field("loadingTipsText", &Self::loadingTipsText).Required();
    type.Field("loadingTipsStringIds", &Self::loadingTipsStringIds).Names("text");
    type.Field("demoLoadingTipsStringIds", &Self::demoLoadingTipsStringIds).Names("text");
    type.Field("loadingScreenCharList", &Self::loadingScreenCharList);
    type.Field("charImage", &Self::charImage);
    type.Field("charNameText", &Self::charNameText);
    type.Field("charTriviaText", &Self::charTriviaText);
    type.Field("mainMenuSceneName", &Self::mainMenuSceneName).Required();
    type.Field("mainSceneName", &Self::mainSceneName).Required();
    type.Field("defaultPlayerScale", &Self::defaultPlayerScale);
    type.Field("scenePlayerScales", &Self::scenePlayerScales);
    type.Operation("CheckLoadAsync", &Self::CheckLoadAsync);
    type.Operation("MainMenuPlayBtn", &Self::MainMenuPlayBtn);
    type.Operation("GoToMainMenu", &Self::GoToMainMenu);
}

bool SceneLoadManager::Answer(SceneLoadAnswers answers) {
    SceneLoadAnswers& mine = Answers();
    Take(mine.hasWays, answers.hasWays);
    Take(mine.arrivalFrom, answers.arrivalFrom);
    Take(mine.wakeInHospital, answers.wakeInHospital);
    Take(mine.morningSpawn, answers.morningSpawn);
    Take(mine.placedObjectsLoaded, answers.placedObjectsLoaded);
    // The result carries no news; it lets a static initialiser make the call.
    return true;
}

bool SceneLoadManager::IsLoadingScreenUp() {
    return HasInstance() && Instance()->isInLoading;
}

void SceneLoadManager::MainMenuPlayBtn() {
    // The reason set here is what later sends the player to the morning spawn; any other route
    // into the main scene leaves it false by default.
    LoadScene(mainSceneName, {.isEnteringFromMainMenu = true});
}

void SceneLoadManager::GoToMainMenu() {
    LoadScene(mainMenuSceneName);
}

bool SceneLoadManager::IsCurrentSceneMainMenu() const {
    return Scenes::ActiveName() == mainMenuSceneName;
}

// Holds one place at a time, so a second call replaces the first. It stays through teleports into
// other scenes until it is used, or until a death handled on arrival clears it. An empty name
// means that nothing is forced.
void SceneLoadManager::ForcedReturnPos(std::string sceneName, Vec3 position, Vec3 rotation) {
    forcedPosSceneName = std::move(sceneName);
    forcedReturnPos = position;
    forcedReturnRot = rotation;
}

void SceneLoadManager::LoadScene(const std::string& sceneName, SceneLoadReason why) {
    if (isLoadPending) {
        Log::Warning("There's already a scene load async");
        return;
    }
    isLoadPending = true;
    // The last load's closing routine may still be waiting; left running, it would take down the
    // screen that this load puts up.
    closing.Stop();
    // Must be read before the load, while the scene being left is still the active one. The
    // closing delay and the arrival point both depend on it.
    prevSceneName = Scenes::ActiveName();
    reason = why;
    StartLoadScene(sceneName);
}

void SceneLoadManager::StartLoadScene(const std::string& sceneName) {
    // Comes ahead of the load, while the scene being left is still open.
    OfflineDataManager::Instance()->BeforeSceneChange(sceneName == mainMenuSceneName);
    SetPlayerFree(false);
    TurnOnLoadingScreen(false, true);
    // Its files are parsed while the loading screen comes up.
    ReadSceneAndTemplatesAhead(sceneName);
    // Real time, so a time scale of 0 cannot hold the load back. The name is captured by copy
    // because the caller's string may be gone when the delay ends.
    Delay(kDelayBeforeLoad, [this, sceneName] { ChangeScene(sceneName); }).RealTime();
}

void SceneLoadManager::ChangeScene(const std::string& sceneName) {
    if (sceneChanger->ChangeScene(sceneName)) return;
    // The change was refused, so no progress will come to finish this load. What LoadScene set up
    // is undone here: new requests are accepted, the player is released and the screen closes over
    // the scene that stayed.
    isLoadPending = false;
    SetPlayerFree(true);
    TurnOffLoadingScreen(false);
}

void SceneLoadManager::TurnOnLoadingScreen(bool pauseTime, bool showTips, Callback<> onStartAnimating,
                                           Callback<> onDoneAnimating) {
    isInLoading = true;
    onStartAnimating();
    ShowTip(showTips);
    ShowCharacter();
    canvasGameObject->SetActive(true);
    loadingBar->SetValue(0);
    const auto opened = [pauseTime, onDoneAnimating] {
        // Time stops only when the opening is done, not when it starts.
        if (pauseTime) Time::SetScale(0);
        onDoneAnimating();
    };
    AnimationOpenClose::OpenAll(anims, {this, opened});
}

void SceneLoadManager::TurnOffLoadingScreen(bool resumeTime, Callback<> onStartAnimating, Callback<> onDoneAnimating) {
    // Turns false before the closing animations run, so IsInLoading can say no while the canvas is
    // still visible.
    isInLoading = false;
    onStartAnimating();
    // A scale of 0 is lifted even without resumeTime, so a pause made by TurnOnLoadingScreen does
    // not outlast the screen. A scale of 0.5 stays at 0.5 unless resumeTime is true.
    if (resumeTime || Time::Scale() == 0) Time::SetScale(1);
    const auto closed = [this, onDoneAnimating] {
        // Switched off only after the closing animations, which would otherwise not be seen.
        canvasGameObject->SetActive(false);
        onDoneAnimating();
    };
    AnimationOpenClose::CloseAll(anims, {this, closed});
}

void SceneLoadManager::ShowTip(bool showTips) {
    // Both lists form one pool: 2 demo tips and 8 others make a choice among 10. If both are
    // empty, the text is shown with the string it already had.
    std::vector<std::string> tips = demoLoadingTipsStringIds;
    tips.insert(tips.end(), loadingTipsStringIds.begin(), loadingTipsStringIds.end());
    loadingTipsText->SetActive(showTips);
    if (showTips && !tips.empty()) loadingTipsText->SetStringID(Random::Pick(tips));
}

void SceneLoadManager::ShowCharacter() {
    if (loadingScreenCharList.empty()) return;
    // One pick serves the picture, the name and the trivia, so all three belong to the same
    // character.
    const LoadingScreenCharacterContainer character = Random::Pick(loadingScreenCharList);
    charImage->SetSprite(character.npcIcon->iconNPC);
    charNameText->SetStringID(character.npcIcon->nameStringID);
    charTriviaText->SetStringID(Random::Pick(character.triviaStringIds));
}

void SceneLoadManager::CheckLoadAsync(float progress) {
    loadingBar->SetValue(progress);
    // Smaller values only move the bar; what follows is for the arrival in the new scene.
    if (progress < 1) return;
    isLoadPending = false;
    // Started first, but it waits before it closes anything, so the placing below happens behind
    // the loading screen.
    closing = StartRoutine(CloseWhenSceneIsReady());
    SetPlayerFree(true);
    // The arrival rules, the hospital among them, run only for a teleport. A death therefore needs
    // isTeleport set as well as isDead.
    if (reason.isTeleport) {
        TeleportPlayerToTeleporter();
        ThePlayer::RefreshHeldItem();
    }
    // A player in jail is not moved to the morning spawn.
    const bool jailed = OfflineDataManager::Instance()->isPlayerInJail;
    if (reason.isEnteringFromMainMenu && !jailed && GameManager::HasInstance()) {
        GameManager::WaitUntilInitialize({this, [this] { StartRoutine(MoveToMorningSpawn()); }});
    }
}

Routine SceneLoadManager::MoveToMorningSpawn() {
    co_await Seconds(1);
    co_await NextFrame();
    co_await NextFrame();
    const auto input = GameInputManager::Existing();
    // Looked at after the wait, so a cutscene that began in the meantime also keeps the player
    // where they are.
    if (input && input->IsInCutscene()) co_return;
    const auto morningSpawn = Answers().morningSpawn;
    if (const Ref<SceneObject> spawn = morningSpawn ? morningSpawn() : nullptr) PlacePlayer(*spawn);
}

Routine SceneLoadManager::CloseWhenSceneIsReady() {
    // Coming from the main menu takes the fixed 4 seconds in place of the configured delay.
    co_await RealSeconds(prevSceneName == mainMenuSceneName ? kDelayAfterMainMenu : delayAfterFinishedLoading);
    // With no answer given the condition holds at once, so the screen cannot hang on a feature
    // that is absent.
    co_await Until([] { return !Answers().placedObjectsLoaded || Answers().placedObjectsLoaded(); });
    co_await EndOfFrame();
    TurnOffLoadingScreen(false);
}

void SceneLoadManager::TeleportPlayerToTeleporter() {
    const ScenePlayerScale* scale = FindBy(scenePlayerScales, &ScenePlayerScale::sceneName, Scenes::ActiveName());
    // Done ahead of the early return, so scenes without ways get their scale too. A scene that is
    // not listed gets the default, which keeps the last scene's scale from carrying over.
    SetPlayerScale(scale ? scale->playerScale : defaultPlayerScale);
    const SceneLoadAnswers& answers = Answers();
    if (!GameManager::HasInstance() || !answers.hasWays || !answers.hasWays()) return;

    // A death comes before a forced return and discards it. With both flags set the police one
    // wins: the hospital is skipped and the player is not moved here.
    if (reason.isDead || reason.isDeadOfPolice) {
        if (!reason.isDeadOfPolice && answers.wakeInHospital) answers.wakeInHospital();
        reason.isDead = reason.isDeadOfPolice = false;
        ClearForcedReturn();
    } else if (!forcedPosSceneName.empty() && forcedPosSceneName == Scenes::ActiveName()) {
        PlacePlayer(forcedReturnPos, forcedReturnRot);
        // Good for one arrival; the next teleport into this scene goes by arrivalFrom again.
        ClearForcedReturn();
    } else if (const Ref<SceneObject> arrival = answers.arrivalFrom ? answers.arrivalFrom(prevSceneName) : nullptr) {
        PlacePlayer(*arrival);
    }
}

}  // namespace pundo
