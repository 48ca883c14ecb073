/*
 * Pauses a source on the screens manager's pause event and resumes it on unpause, with a flag that
 * remembers whether there was sound to resume. It subscribes once, on the first frame, and only if
 * the source and the manager both exist by then.
 */
#include "game/framework/audio/AudioSourcePauseListener.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {

void AudioSourcePauseListener::Describe(Type<AudioSourcePauseListener>& type) {
    type.Field("audioSource", &AudioSourcePauseListener::audioSource);
}

void AudioSourcePauseListener::OnFirstFrame() {
    if (!audioSource) audioSource = Get<AudioSource>();
    const Ref<GameUIScreensManager> screens = GameUIScreensManager::Existing();
    if (!audioSource || !screens) return;
    screens->OnPaused.Add(this, &AudioSourcePauseListener::PauseListener);
    screens->OnUnpaused.Add(this, &AudioSourcePauseListener::UnpauseListener);
}

void AudioSourcePauseListener::SetAudioPaused(bool paused) {
    if (paused && audioSource->IsPlaying()) {
        isPlaying = true;
        audioSource->Pause();
    }
    // The flag is cleared as it is read, so a source that was silent at the pause stays silent,
    // and a second unpause starts nothing.
    if (!paused && std::exchange(isPlaying, false)) audioSource->Play();
}

}  // namespace pundo
