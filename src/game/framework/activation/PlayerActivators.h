#pragma once

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

// Components that switch objects by who and where the player is.
namespace pundo {

// Shows the objects for the player's saved gender.
class PlayerGenderGameObjectActivator : public Component {
public:
    static void Describe(Type<PlayerGenderGameObjectActivator>& type);

    void InitChecking();

private:
    void OnFirstFrame() override;

    ObjectsToActivateDeactivate objectsActiveIfMale;
};

// Shows objects while the player is within a radius. Without a player it does nothing.
class GameobjectDistanceActivator : public Component {
public:
    static void Describe(Type<GameobjectDistanceActivator>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    bool IsPlayerNear() const;

    float distance = 0;       // metres
    int checkEveryFrame = 0;  // frames to let pass at the start; after them it tests on every frame
    ObjectsToActivateDeactivate objectsWithinDistance;
    int frameCounter = 0;  // frames since the last check
    Ref<SceneObject> player;
    bool isWithinRange = false;
};

}  // namespace pundo
