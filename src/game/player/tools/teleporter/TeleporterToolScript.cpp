/*
 * Guards and presents the teleporter in the hand: a press opens the list of places, or only plays
 * a sound when teleporting is not possible. The manager owns the timer and calls TeleportStarts
 * and SetCoolingDown, while this script mirrors the wait on its display.
 */
#include "game/player/tools/teleporter/TeleporterToolScript.h"

#include "engine/ui/Text.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/tools/teleporter/TeleporterToolManager.h"

namespace pundo {

void TeleporterToolScript::Describe(Type<TeleporterToolScript>& type) {
    type.Base<InteractableHeldPickableBaseClass>();
    type.Field("objectsDuringCooldown", &TeleporterToolScript::objectsDuringCooldown);
    type.Field("countdownText", &TeleporterToolScript::countdownText).Required();
}

bool TeleporterToolScript::CanInteract() {
    return !TeleporterToolManager::Instance()->IsOnCooldown() && !PlayerScript::Existing()->teleporterDisabled;
}

void TeleporterToolScript::Interact() {
    if (!CanInteract()) return PlaySFX("Teleporter Not Ready");
    PlaySFX("Teleporter Press");
    TeleporterToolManager::Instance()->OpenUi(this);
}

void TeleporterToolScript::TeleportStarts() {
    objectsDuringCooldown.DeactivateAllObjects();
    PlayerScript::Existing()->StartHandInteractPickableAnim("useTeleporter");
}

void TeleporterToolScript::SetCoolingDown(bool on) {
    objectsDuringCooldown.ActivateDeactivateObjects(on);
    // Follows the manager's flag with a delay: it turns true at the journey's end, so the
    // countdown text is not updated during the journey.
    isCooldown = on;
}

void TeleporterToolScript::OnFrame() {
    // Rounds up, so 0.2 s left still reads 1.
    if (isCooldown)
        countdownText->SetText(std::to_string(CeilToInt(TeleporterToolManager::Instance()->CooldownTimer())));
}

}  // namespace pundo
