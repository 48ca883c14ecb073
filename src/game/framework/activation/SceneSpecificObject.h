#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

// Destroys its object when the loaded scenes stop allowing it.
class SceneSpecificObject : public Component {
public:
    static void Describe(Type<SceneSpecificObject>& type);

    // A white list needs one of its scenes to be loaded, and a black list needs none of them to be.
    bool IsSingletonAllowed() const;

private:
    void OnCreate() override;
    void OnSceneLoadedCallback(const std::string& sceneName, LoadMode mode);
    void OnSceneUnloadedCallback();

    AllowPermissionEnum scenePermission = AllowPermissionEnum::BlackList;
    std::vector<std::string> sceneSelection;
};

}  // namespace pundo
