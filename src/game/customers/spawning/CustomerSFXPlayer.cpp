/*
 * Plays one configured sound through the audio manager, either at a customer's position or with no
 * position given. Both calls are registered as operations beside the sound's id, and a null
 * customer plays nothing.
 */
#include "game/customers/spawning/CustomerSFXPlayer.h"

#include "game/customers/CustomerBaseClass.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void CustomerSFXPlayer::Describe(Type<CustomerSFXPlayer>& type) {
    type.Field("sfxID", &CustomerSFXPlayer::sfxID).Names("sound");
    type.Operation("PlaySFXAtCustomer", &CustomerSFXPlayer::PlaySFXAtCustomer);
    type.Operation("PlaySFX", &CustomerSFXPlayer::PlaySFX);
}

void CustomerSFXPlayer::PlaySFXAtCustomer(Ref<CustomerBaseClass> customer) {
    if (customer) AudioManager::Instance()->PlaySFXAtPoint(sfxID, customer->Position());
}

void CustomerSFXPlayer::PlaySFX() {
    AudioManager::Instance()->PlaySFX(sfxID);
}

}  // namespace pundo
