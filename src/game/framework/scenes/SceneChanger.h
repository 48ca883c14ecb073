#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

// Replaces the open scenes by another, at once or with progress reports.
class SceneChanger : public Component {
public:
    static void Describe(Type<SceneChanger>& type);

    // Without a name it loads its own scene. False when it is busy, or there is no such scene.
    bool ChangeScene(const std::string& sceneName = {});
    bool IsLoading() const { return loadingAsync; }

    Event<> onStartChangingScene;
    Event<float> onAsyncProgress;  // 0..1, and 1 only once the new scene is in place

private:
    Routine LoadSceneAsync();

    std::string _sceneName;
    bool _loadAsync = false;
    bool loadingAsync = false;
};

}  // namespace pundo
