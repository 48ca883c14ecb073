#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/framework/Singleton.h"

namespace pundo {

class TeleporterToolScript;

// A place that the teleporter goes to.
struct TeleporterToolTargetContainer {
    static void Describe(Type<TeleporterToolTargetContainer>& type);

    std::string nameStringID;
    Sprite icon;
    Ref<SceneObject> teleportPos;  // its pitch and yaw become the look
};

// The scene's teleporter places, the journey to one of them, and the wait before the next.
class TeleporterToolManager : public SceneInstance<TeleporterToolManager> {
public:
    static void Describe(Type<TeleporterToolManager>& type);

    void OpenUi(Ref<TeleporterToolScript> tool);
    void Teleport(const TeleporterToolTargetContainer& place);

    // From the start of a journey on.
    bool IsOnCooldown() const { return onCooldown; }
    float CooldownTimer() const { return cooldownTimer; }

    std::vector<TeleporterToolTargetContainer> targetList;
    Event<> OnTeleport;
    Event<> OnCooldownEnds;

private:
    void OnFrame() override;
    void EndJourney();

    float fadeInDur = 0.25f;   // seconds
    float fadeOutDur = 0.25f;  // seconds
    float fadeInDelay = 0;     // seconds
    float fadeOutDelay = 0;    // seconds
    float cooldownDur = 0;     // seconds

    bool onCooldown = false;
    float cooldownTimer = 0;  // seconds left
    Ref<TeleporterToolScript> teleporter;
};

}  // namespace pundo
