/*
 * Looks the item up through the player on each call, so nothing is remembered here.
 */
#include "game/player/hands/HeldObject.h"

#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

Ref<SceneObject> HeldObject() {
    const auto player = PlayerScript::Existing();
    return player ? player->pickupScript->GetCurrHeldItem() : nullptr;
}

}  // namespace pundo
