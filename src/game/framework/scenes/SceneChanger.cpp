/*
 * Loads a scene by name, directly or in the background as _loadAsync says. In the background case
 * loadingAsync ties the parts together: it refuses a second request, and when the load's callback
 * clears it, the progress routine leaves its loop and reports 1.
 */
#include "game/framework/scenes/SceneChanger.h"

#include "engine/scene/Scenes.h"

namespace pundo {

void SceneChanger::Describe(Type<SceneChanger>& type) {
    type.Field("sceneName", &SceneChanger::_sceneName);
    type.Field("loadAsync", &SceneChanger::_loadAsync);
    type.Field("onStartChangingScene", &SceneChanger::onStartChangingScene);
    type.Field("onAsyncProgress", &SceneChanger::onAsyncProgress);
    type.Operation("ChangeScene", &SceneChanger::ChangeScene);
}

bool SceneChanger::ChangeScene(const std::string& sceneName) {
    if (loadingAsync) {
        Log::Warning("There's already a scene load async");
        return false;
    }
    const std::string name = sceneName.empty() ? _sceneName : sceneName;
    onStartChangingScene.Raise();
    if (!_loadAsync) return Scenes::Load(name);

    if (!Scenes::LoadAsync(name, {this, [this] { loadingAsync = false; }})) return false;
    // Set only once the load is accepted, so a refused one leaves the changer free for the next
    // request.
    loadingAsync = true;
    StartRoutine(LoadSceneAsync());
    return true;
}

// A scene is built in one go, so the progress counts the frames that lead up to it.
Routine SceneChanger::LoadSceneAsync() {
    // Each frame halves the distance to 0.9, giving 0.3, 0.6, 0.75, 0.825 and so on, so the value
    // keeps rising without reaching 1 early.
    for (float progress = 0.3f; loadingAsync; progress = Lerp(progress, 0.9f, 0.5f)) {
        onAsyncProgress.Raise(progress);
        co_await NextFrame();
    }
    onAsyncProgress.Raise(1);
}

}  // namespace pundo
