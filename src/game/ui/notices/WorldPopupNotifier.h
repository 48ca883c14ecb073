#pragma once

#include <string>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/framework/pools/PooledComponent.h"

namespace pundo {

class AnimationOpenClose;
class LanguageText;
class UiGroup;

// A small panel with a message that stands in the world for a while.
class WorldPopupEntry : public Component {
public:
    static void Describe(Type<WorldPopupEntry>& type);

    // The offset turns with the rotation. The seconds count from the end of the opening, in game time.
    void ShowPopup(Ref<SceneObject> target, Vec3 position, Vec3 offset, Vec3 rotation, const std::string& messageID,
                   float duration);
    void ResetPopup();

    bool IsShown = false;
    Ref<SceneObject> TargetObject;

private:
    void Close();

    Ref<AnimationOpenClose> animator;
    Ref<UiGroup> canvas;
    Ref<LanguageText> popupText;
    Tween stay;
};

// Shows a refusal beside the object that refused, one message for each object at a time.
class WorldPopupNotifier : public SceneInstance<WorldPopupNotifier> {
public:
    static void Describe(Type<WorldPopupNotifier>& type);

    void ShowPopup(Ref<SceneObject> target, Ref<SceneObject> spawnPoint, Vec3 offset, const std::string& messageID);

private:
    void OnCreate() override;
    Ref<WorldPopupEntry> AddEntry();

    PooledComponent<WorldPopupEntry> popupEntries;
    Ref<WorldPopupEntry> entryPrefab;
    float popupDuration = 2;  // seconds
};

}  // namespace pundo
