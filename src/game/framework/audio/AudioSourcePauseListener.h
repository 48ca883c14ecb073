#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AudioSource;

// Holds a source still while the game is paused.
class AudioSourcePauseListener : public Component {
public:
    static void Describe(Type<AudioSourcePauseListener>& type);

    void PauseListener() { SetAudioPaused(true); }
    void UnpauseListener() { SetAudioPaused(false); }

private:
    void OnFirstFrame() override;
    void SetAudioPaused(bool paused);

    Ref<AudioSource> audioSource;  // the object's own by default
    bool isPlaying = false;        // when the game paused
};

}  // namespace pundo
