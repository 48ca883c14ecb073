#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

// Keeps an extra scene loaded beside the others while the player is inside its trigger.
class ScenePartLoader : public Component {
public:
    static void Describe(Type<ScenePartLoader>& type);

    Event<> OnLoad;
    Event<> OnUnload;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CountPlayerCollider(Collider& other, int change);
    void Load();
    void FinishLoading();
    void Unload();

    std::string _sceneToLoadName;
    bool _isLoaded = false;
    bool isLoading = false;
    int _enteredColl = 0;  // the player's colliders inside
};

}  // namespace pundo
