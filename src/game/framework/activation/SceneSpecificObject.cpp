/*
 * Checks the loaded scenes against a list when the object is created and again as scenes come and
 * go, and destroys the object once they forbid it.
 */
#include "game/framework/activation/SceneSpecificObject.h"

namespace pundo {

void SceneSpecificObject::Describe(Type<SceneSpecificObject>& type) {
    type.Field("scenePermission", &SceneSpecificObject::scenePermission);
    type.Field("sceneSelection", &SceneSpecificObject::sceneSelection);
}

bool SceneSpecificObject::IsSingletonAllowed() const {
    const auto isListed = [this](const std::string& name) { return !name.empty() && Contains(sceneSelection, name); };
    // With one listed scene loaded, a white list gives true == true and allows, while a black list
    // gives true == false and refuses. An empty list matches nothing, so a white list then refuses
    // and a black list allows.
    return std::ranges::any_of(Scenes::LoadedNames(), isListed) == (scenePermission == AllowPermissionEnum::WhiteList);
}

void SceneSpecificObject::OnCreate() {
    if (!IsSingletonAllowed()) return Destroy(Object());
    Scenes::OnLoaded().Add(this, &SceneSpecificObject::OnSceneLoadedCallback);
    Scenes::OnUnloaded().Add(this, &SceneSpecificObject::OnSceneUnloadedCallback);
}

void SceneSpecificObject::OnSceneLoadedCallback(const std::string& sceneName, LoadMode mode) {
    // A black list needs to look only at the newcomer. A white list is tested again only when the
    // load replaces scenes, since an added scene takes no listed one away.
    const bool forbidden = scenePermission == AllowPermissionEnum::BlackList
                               ? Contains(sceneSelection, sceneName)
                               : mode == LoadMode::Replace && !IsSingletonAllowed();
    if (forbidden) Destroy(Object());
}

void SceneSpecificObject::OnSceneUnloadedCallback() {
    if (scenePermission == AllowPermissionEnum::WhiteList && !IsSingletonAllowed()) Destroy(Object());
}

}  // namespace pundo
