/*
 * Adds a scene when the player's first collider enters the trigger and removes it when the last
 * one leaves. _enteredColl decides which is wanted, while _isLoaded and isLoading keep repeated
 * entries from loading it twice.
 */
#include "game/framework/scenes/ScenePartLoader.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace pundo {

void ScenePartLoader::Describe(Type<ScenePartLoader>& type) {
    type.Field("sceneToLoadName", &ScenePartLoader::_sceneToLoadName);
    type.Field("OnLoad", &ScenePartLoader::OnLoad);
    type.Field("OnUnload", &ScenePartLoader::OnUnload);
}

void ScenePartLoader::OnFirstFrame() {
    // A part that is already open counts as loaded: entering does not load it again or raise
    // OnLoad, but leaving unloads it.
    if (Contains(Scenes::LoadedNames(), _sceneToLoadName)) _isLoaded = true;
}

void ScenePartLoader::OnTriggerEnter(Collider& other) {
    CountPlayerCollider(other, 1);
}

void ScenePartLoader::OnTriggerExit(Collider& other) {
    CountPlayerCollider(other, -1);
}

void ScenePartLoader::CountPlayerCollider(Collider& other, int change) {
    if (other.Object()->Tag() != "Player") return;
    // With two colliders the count goes 1, 2, 1, 0, and only the last exit unloads. An exit
    // without a counted entry stays at 0.
    _enteredColl = std::max(0, _enteredColl + change);
    _enteredColl > 0 ? Load() : Unload();
}

void ScenePartLoader::Load() {
    if (_isLoaded || isLoading) return;
    OnLoad.Raise();
    if (_sceneToLoadName.empty()) {
        _isLoaded = true;
        return;
    }
    // If the load is refused, isLoading stays false and the next entering collider tries again.
    isLoading = Scenes::LoadAsync(_sceneToLoadName, {this, &ScenePartLoader::FinishLoading}, LoadMode::Add);
}

void ScenePartLoader::FinishLoading() {
    isLoading = false;
    _isLoaded = true;
    // The player may have left again while the part was on its way.
    if (_enteredColl == 0) Unload();
}

void ScenePartLoader::Unload() {
    // An exit during loading ends here; FinishLoading then calls this again.
    if (!_isLoaded) return;
    OnUnload.Raise();
    if (!_sceneToLoadName.empty()) Scenes::Unload(_sceneToLoadName);
    _isLoaded = false;
}

}  // namespace pundo
