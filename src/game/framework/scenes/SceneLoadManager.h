#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class LanguageText;
class NPCIconData;
class SceneChanger;
class Slider;

// Someone whom the loading screen presents.
struct LoadingScreenCharacterContainer {
    static void Describe(Type<LoadingScreenCharacterContainer>& type);

    Ref<NPCIconData> npcIcon;
    std::vector<std::string> triviaStringIds;
};

// How large the player is in one scene.
struct ScenePlayerScale {
    static void Describe(Type<ScenePlayerScale>& type);

    std::string sceneName;
    float playerScale = 1;  // times the player's plain size
};

// Why a scene is loaded, which decides where the player arrives.
struct SceneLoadReason {
    bool isDead = false;
    bool isDeadOfPolice = false;
    bool isTeleport = false;
    bool isEnteringFromMainMenu = false;
};

// What the loader asks of the features about a scene that it has brought in, without naming them. Each feature gives
// its answers once, by a static initialiser beside itself; a question that nothing answers has its answer for a scene
// without that feature.
struct SceneLoadAnswers {
    // The ways into other scenes (items/interaction/kinds/ChangeSceneTeleportManager.cpp): whether the scene has
    // any, and where one coming from that scene arrives, null for none.
    bool (*hasWays)() = nullptr;
    Ref<SceneObject> (*arrivalFrom)(const std::string& originSceneName) = nullptr;
    // Wakes the fallen player in the scene's hospital, if it has one (combat/HospitalManager.cpp).
    void (*wakeInHospital)() = nullptr;
    // Where the player starts the day, null for nowhere (business_day/BusinessManager.cpp).
    Ref<SceneObject> (*morningSpawn)() = nullptr;
    // Whether the things that the player placed in the scene are all back (items/world/PlacedObjectStorage.cpp).
    bool (*placedObjectsLoaded)() = nullptr;
};

// Every change of scene goes through here: it saves, covers the screen, loads, and places the player on arrival.
class SceneLoadManager : public Singleton<SceneLoadManager> {
public:
    static void Describe(Type<SceneLoadManager>& type);
    // Takes the answers given, keeping those given before for the rest.
    static bool Answer(SceneLoadAnswers answers);

    // IsInLoading, without making the loader.
    static bool IsLoadingScreenUp();

    // LoadScene("Hospital", {.isDead = true, .isTeleport = true}). Ignored while another load is under way.
    void LoadScene(const std::string& sceneName, SceneLoadReason why = {});
    void MainMenuPlayBtn();
    void GoToMainMenu();
    bool IsCurrentSceneMainMenu() const;
    // Where the next teleport into that scene arrives.
    void ForcedReturnPos(std::string sceneName, Vec3 position, Vec3 rotation);

    void TurnOnLoadingScreen(bool pauseTime, bool showTips, Callback<> onStartAnimating = {},
                             Callback<> onDoneAnimating = {});
    void TurnOffLoadingScreen(bool resumeTime, Callback<> onStartAnimating = {}, Callback<> onDoneAnimating = {});
    bool IsInLoading() const { return isInLoading; }
    void CheckLoadAsync(float progress);

    std::string mainMenuSceneName;
    std::string mainSceneName;
    std::string prevSceneName;

private:
    void StartLoadScene(const std::string& sceneName);
    void ChangeScene(const std::string& sceneName);
    void ShowTip(bool showTips);
    void ShowCharacter();
    void TeleportPlayerToTeleporter();
    void ClearForcedReturn() { ForcedReturnPos({}, Vec3(0), Vec3(0)); }
    Routine MoveToMorningSpawn();
    Routine CloseWhenSceneIsReady();

    float delayAfterFinishedLoading = 1;  // real seconds
    Ref<SceneChanger> sceneChanger;
    Ref<SceneObject> canvasGameObject;
    std::vector<Ref<AnimationOpenClose>> anims;
    Ref<Slider> loadingBar;
    Ref<LanguageText> loadingTipsText;
    std::vector<std::string> loadingTipsStringIds;
    std::vector<std::string> demoLoadingTipsStringIds;
    std::vector<LoadingScreenCharacterContainer> loadingScreenCharList;
    Ref<Image> charImage;
    Ref<LanguageText> charNameText;
    Ref<LanguageText> charTriviaText;
    float defaultPlayerScale = 1;  // times the player's plain size
    std::vector<ScenePlayerScale> scenePlayerScales;

    std::string forcedPosSceneName;
    Vec3 forcedReturnPos{0};
    Vec3 forcedReturnRot{0};
    SceneLoadReason reason;
    RoutineHandle closing;
    bool isLoadPending = false;  // from the request until the new scene is in place
    bool isInLoading = false;    // the loading screen is on
};

}  // namespace pundo
