#pragma once

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

// Components that switch objects by what the game is played on.
namespace pundo {

// Shows the objects for the device in use, for as long as it is enabled.
class GamepadControlGameobjectActivator : public Component {
public:
    static void Describe(Type<GamepadControlGameobjectActivator>& type);

    void SetState(bool isGamepad);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<SceneObject>> activeOnMouseKeyboard;
    std::vector<Ref<SceneObject>> activeOnGamepad;
};

// Shows the objects for the platform. The game follows the mobile rules everywhere.
class MobilePCGameObjectActivator : public Component {
public:
    static void Describe(Type<MobilePCGameObjectActivator>& type);

    void SetState(bool isMobile);

private:
    void OnFirstFrame() override { SetState(true); }

    std::vector<Ref<SceneObject>> activeOnMobile;
    std::vector<Ref<SceneObject>> activeOnPC;
};

// Hides what is only meant for internal test builds.
class InternalBuildGameobjectActivator : public Component {
public:
    static void Describe(Type<InternalBuildGameobjectActivator>& type);

private:
    void OnFirstFrame() override { objectsInInternalBuild.ActivateDeactivateObjects(false); }

    ObjectsToActivateDeactivate objectsInInternalBuild;
};

}  // namespace pundo
