#pragma once

#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"

namespace pundo {

class Text;

// The teleporter in the hand: it opens the list of places, and shows the wait for the next use on its display.
class TeleporterToolScript : public InteractableHeldPickableBaseClass {
public:
    static void Describe(Type<TeleporterToolScript>& type);

    bool CanInteract() override;
    void Interact() override;

    void TeleportStarts();
    void SetCoolingDown(bool on);

private:
    void OnCreate() override { SetCoolingDown(false); }
    void OnFrame() override;

    ObjectsToActivateDeactivate objectsDuringCooldown;
    Ref<Text> countdownText;
    bool isCooldown = false;
};

}  // namespace pundo
