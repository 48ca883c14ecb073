#include "game/framework/audio/AudioSourcePauseListener.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"

namespace pundo {

void AudioSourcePauseListener::Describe(Type<AudioSourcePauseListener>& type) {
    type.Field("audioSource", &AudioSourcePauseListener::audioSource);
}

void AudioSourcePauseListener::OnFirstFrame() {
    if (!audioSource) audioSource = Get<AudioSource>();
    // TODO(ui): with a source and a screen manager, add PauseListener to OnPaused and UnpauseListener to OnUnpaused
}

void AudioSourcePauseListener::SetAudioPaused(bool paused) {
    if (paused && audioSource->IsPlaying()) {
        isPlaying = true;
        audioSource->Pause();
    }
    if (!paused && std::exchange(isPlaying, false)) audioSource->Play();
}

}  // namespace pundo
