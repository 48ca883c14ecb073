/*
 * Ties a listener's enabled time to the events of the player's hands. OnEnable waits for the game
 * to be initialised, then StartListening subscribes and reports the current item, and OnDisable
 * unsubscribes. Overrides of Subscribe and Unsubscribe must call these versions to keep hearing of
 * held items.
 */
#include "game/items/listeners/HeldItemListener.h"

#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

void HeldItemListener::OnEnable() {
    if (GameManager::HasInstance()) GameManager::WaitUntilInitialize({this, &HeldItemListener::StartListening});
}

void HeldItemListener::OnDisable() {
    const auto player = PlayerScript::Existing();
    if (player && player->pickupScript) Unsubscribe(*player->pickupScript);
}

void HeldItemListener::StartListening() {
    const auto player = PlayerScript::Existing();
    // The call may come later than OnEnable, when the component has been disabled again.
    if (!player || !IsActiveAndEnabled()) return;
    PickupPlaceScript& hands = *player->pickupScript;
    // Keeps a single handler should this run more than once.
    Unsubscribe(hands);
    Subscribe(hands);
    OnHeldItemChanged(hands.GetCurrHeldItemData(), hands.GetCurrHeldItem(), hands.isBuildMode);
}

void HeldItemListener::Subscribe(PickupPlaceScript& hands) {
    hands.OnPickupBuildItem.Add(this, &HeldItemListener::OnHeldItemChanged);
}

void HeldItemListener::Unsubscribe(PickupPlaceScript& hands) {
    hands.OnPickupBuildItem.RemoveOwner(this);
}

}  // namespace pundo
