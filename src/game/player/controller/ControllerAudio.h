#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class AudioSource;
class Sound;

// Plays the controller's own clips, which do not go by the audio manager's ids.
struct ControllerAudio {
    // A negative value keeps the source's own.
    struct Settings {
        float spatialBlend = -1;        // above 0 the sound is heard from its place
        float rolloffDistanceMin = -1;  // metres, as is the max
        float rolloffDistanceMax = -1;  // metres
        float volume = -1;              // 0 to 1; -1 keeps the source's own
    };

    static void PlaySFX(Ref<AudioSource> source, Ref<Sound> clip, const Settings& settings);
    // From an object that lasts as long as the clip. Without a clip there is none.
    static Ref<AudioSource> CreateSFX(Ref<Sound> clip, Vec3 position, const Settings& settings);
};

}  // namespace pundo
