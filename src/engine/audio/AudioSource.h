#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace pundo {

// Plays one clip at a time, and any number of one-shots over it. It runs in real time whatever the time scale,
// keeps its state without a sound device, and stops when it is disabled.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    Ref<Sound> Clip() const { return clip; }
    // Stops the clip that was playing.
    void SetClip(Ref<Sound> newClip);

    // Starts the clip over if it is playing; otherwise goes on from where it was paused or set.
    void Play();
    void PlayOnce(Ref<Sound> sound, float volumeScale = 1);
    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void Unpause();
    // False while paused; true also while only a one-shot sounds.
    bool IsPlaying() const;

    float PlaybackTime() const { return main.time; }  // seconds
    void SetPlaybackTime(float seconds);

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    MixerGroup group = MixerGroup::Effects;
    bool spatial = false;    // heard from the object's place
    float minDistance = 3;   // metres within which it is at full volume
    float maxDistance = 30;  // metres beyond which it is silent

private:
    friend class Audio;

    struct OneShot {
        Voice voice;
        float volumeScale = 1;
    };

    int WakeOrder() const override { return kEngineWakeOrder; }
    void OnEnable() override;
    void OnDisable() override;
    // Moves on by a frame, and adds what still sounds to the list.
    void Advance(float realSeconds, std::vector<Voice>& sounding);
    Voice WithSettings(Voice voice, float volumeScale) const;

    Ref<Sound> clip;
    Voice main;  // has a sound while the clip is playing or paused
    std::vector<OneShot> oneShots;
};

}  // namespace pundo
