#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// A way into another game scene, and the place where the player comes back from it.
class OnTriggerChangeSceneTeleport : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerChangeSceneTeleport>& type);

    void Execute() override;
    const std::string& SceneName() const { return _sceneName; }

    Ref<SceneObject> spawnAbisTeleportPos;
    Event<> OnChangeScene;

private:
    void Teleport();

    std::string _sceneName;
    bool forcedHereWhenReturn = false;  // the next arrival in this scene is here, wherever it is from
};

// Knows the teleporters below it, and so where a player from another scene arrives.
class ChangeSceneTeleportManager : public SceneInstance<ChangeSceneTeleportManager> {
public:
    static void Describe(Type<ChangeSceneTeleportManager>& type);

    // The arrival point of the teleporter that leads back, else of the first one.
    Ref<SceneObject> GetTeleportPosition(const std::string& originSceneName, bool returnNullIfNotFound = false) const;
    const std::vector<Ref<OnTriggerChangeSceneTeleport>>& Teleporters() const { return teleporters; }

private:
    void OnCreate() override;

    std::vector<Ref<OnTriggerChangeSceneTeleport>> teleporters;
};

}  // namespace pundo
