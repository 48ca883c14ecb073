/*
 * Fills a source once, at creation, from the entry the audio manager holds for sfxId.
 */
#include "game/framework/audio/GetAudioClipFromManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void GetAudioClipFromManager::Describe(Type<GetAudioClipFromManager>& type) {
    type.Field("sfxId", &GetAudioClipFromManager::sfxId).Names("sound");
    type.Field("audioSource", &GetAudioClipFromManager::audioSource);
}

void GetAudioClipFromManager::OnCreate() {
    if (!audioSource) audioSource = Get<AudioSource>();
    // The manager is asked only if there is a source, so the one null check below covers a missing
    // source and missing data alike.
    const auto data = audioSource ? AudioManager::Instance()->GetSFXAudioData(sfxId) : nullptr;
    if (!data) return;

    audioSource->SetClip(data->SoundClip);
    audioSource->volume = data->GetVolume();
    audioSource->pitch = data->GetPitch();
    if (audioSource->playOnEnable) audioSource->Play();
}

}  // namespace pundo
