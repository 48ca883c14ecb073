/*
 * Implements the two relays that can be limited to the player, and instantiates the template for
 * the rest, whose code is all in the header.
 */
#include "game/framework/components/EventRelays.h"

#include "game/framework/GameManager.h"

namespace pundo {

// Nothing in the code names these, so their descriptions are compiled here.
template class Relay<TriggerStayRelay, ColliderEvent>;
template class Relay<TriggerEnter2DRelay, Collider2DEvent>;
template class Relay<TriggerExit2DRelay, Collider2DEvent>;
template class Relay<TriggerStay2DRelay, Collider2DEvent>;
template class Relay<CollisionEnterRelay, CollisionEvent>;
template class Relay<CollisionExitRelay, CollisionEvent>;
template class Relay<CollisionStayRelay, CollisionEvent>;
template class Relay<CollisionEnter2DRelay, Collision2DEvent>;
template class Relay<CollisionExit2DRelay, Collision2DEvent>;
template class Relay<CollisionStay2DRelay, Collision2DEvent>;
template class Relay<EnableEvent, Event<>>;
template class Relay<DisableEvent, Event<>>;

void TriggerEnterRelay::Describe(Type<TriggerEnterRelay>& type) {
    // This Describe hides the inherited one, so without the call the event itself would go
    // undescribed.
    Relay::Describe(type);
    type.Field("isTriggeredPlayerOnly", &TriggerEnterRelay::isTriggeredPlayerOnly);
}

void TriggerEnterRelay::OnTriggerEnter(Collider& other) {
    if (isTriggeredPlayerOnly) {
        const auto game = GameManager::Existing();
        // A missing game manager doesn't block the player; only one that reports isPremanWild
        // does.
        if (!other.HasTag("Player") || (game && game->isPremanWild)) return;
    }
    event.Raise(other);
}

void TriggerExitRelay::Describe(Type<TriggerExitRelay>& type) {
    Relay::Describe(type);
    type.Field("isTriggeredPlayerOnly", &TriggerExitRelay::isTriggeredPlayerOnly);
}

void TriggerExitRelay::OnTriggerExit(Collider& other) {
    // The game manager is not consulted here, so a player's exit is raised even when the matching
    // enter was held back. Listeners may therefore see an exit without an enter.
    if (!isTriggeredPlayerOnly || other.HasTag("Player")) event.Raise(other);
}

}  // namespace pundo
