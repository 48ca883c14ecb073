/*
 * Re-raises the engine's trigger callback as an event that carries the collider which entered.
 */
#include "game/events/npc/TriggerRelay.h"

#include "engine/physics/Collider.h"

namespace pundo {

void TriggerRelay::Describe(Type<TriggerRelay>& type) {
    type.Field("onTriggerEnter", &TriggerRelay::onTriggerEnter);
}

void TriggerRelay::OnTriggerEnter(Collider& other) {
    onTriggerEnter.Raise(&other);
}

}  // namespace pundo
