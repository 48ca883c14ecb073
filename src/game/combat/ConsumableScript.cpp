/*
 * Eating takes two steps: Interact plays the sound and hands over to the base class, and the
 * animation's end event then adds the health and raises OnConsumed.
 */
#include "game/combat/ConsumableScript.h"

#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"

namespace pundo {

void ConsumableScript::Describe(Type<ConsumableScript>& type) {
    type.Base<InteractablePickableWithAnimBaseClass>();
    type.Field("consumableHealth", &ConsumableScript::consumableHealth);
    type.Field("OnConsumed", &ConsumableScript::OnConsumed);
}

void ConsumableScript::Interact() {
    PlaySFX("Eat");
    InteractablePickableWithAnimBaseClass::Interact();
}

void ConsumableScript::AnimEventDoneInteract() {
    PlayerScript::Instance()->playerHealth->AddHealth(static_cast<float>(consumableHealth));
    OnConsumed.Raise();
    // The base's own handling runs last, once the health is added and OnConsumed is raised.
    InteractablePickableWithAnimBaseClass::AnimEventDoneInteract();
}

}  // namespace pundo
