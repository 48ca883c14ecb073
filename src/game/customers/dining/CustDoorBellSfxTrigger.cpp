/*
 * Plays a sound when a diner who is still walking to a seat enters the trigger; diners in another
 * state are ignored, and a sound already playing is not restarted.
 */
#include "game/customers/dining/CustDoorBellSfxTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/customers/dine_in/CustomerPundo.h"

namespace pundo {

void CustDoorBellSfxTrigger::Describe(Type<CustDoorBellSfxTrigger>& type) {
    type.Field("sfx", &CustDoorBellSfxTrigger::sfx).Required();
}

void CustDoorBellSfxTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CustomerPundo> diner = other.Get<CustomerPundo>();
    if (diner && diner->IsCustomerWalkingToSeat() && !sfx->IsPlaying()) sfx->Play();
}

}  // namespace pundo
