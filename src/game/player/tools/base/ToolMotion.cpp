/*
 * Starts and ends a tool's clip, on the player's hands or on the tool's own animator, and uses the
 * tool up afterwards if destroyAfterInteract is set.
 */
#include "game/player/tools/base/ToolMotion.h"

#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

void ToolMotion::StartMotion(std::string_view ownTrigger) {
    if (useHandAnim) return StartHandMotion();
    anim->SetTrigger(ownTrigger);
    // A modifier of 1.5 plays at 1.5, while 0 or less counts as 1, so the clip does not stand
    // still and miss its end event.
    anim->speed = animSpeedModifier > 0 ? animSpeedModifier : 1;
}

void ToolMotion::StartHandMotion() const {
    PlayerScript::Existing()->StartHandInteractPickableAnim(handAnimTriggerName, handAnimSpeedModifierName,
                                                            animSpeedModifier);
}

void ToolMotion::EndMotion() {
    UseUp();
    if (!useHandAnim) anim->speed = 1;
}

void ToolMotion::UseUp() const {
    const auto player = PlayerScript::Existing();
    if (destroyAfterInteract && player) player->pickupScript->DestroyCurrHeldItem();
}

}  // namespace pundo
