/*
 * Hands its effect id to the audio manager when PlaySFX is called, with the object's position if
 * isPlay3DAudio is set and without one otherwise; an empty id plays nothing.
 */
#include "game/framework/audio/PlaySFXScript.h"

#include "engine/data/Type.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void PlaySFXScript::Describe(Type<PlaySFXScript>& type) {
    type.Field("sfxAudioID", &PlaySFXScript::sfxAudioID).Names("sound");
    type.Field("isPlay3DAudio", &PlaySFXScript::isPlay3DAudio);
    type.Operation("PlaySFX", &PlaySFXScript::PlaySFX);
}

void PlaySFXScript::PlaySFX() {
    if (sfxAudioID.empty()) return;
    if (isPlay3DAudio)
        AudioManager::Instance()->PlaySFXAtPoint(sfxAudioID, Position());
    else
        AudioManager::Instance()->PlaySFX(sfxAudioID);
}

}  // namespace pundo
