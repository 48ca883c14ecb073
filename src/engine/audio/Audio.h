#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Event.h"
#include "engine/scene/System.h"

namespace pundo {

class AudioSource;
class SceneObject;
class Speakers;

// Keeps time for everything that sounds and hands it to the speakers, if there are any. Reached as World<Audio>().
class Audio : public System {
public:
    Audio();
    ~Audio() override;

    // Without this, or without a sound device, the game runs silent and nothing is synthesised.
    void OpenDevice();
    void UseSpeakers(std::unique_ptr<Speakers> newSpeakers);

    // Plays a sound once at a place, without a source.
    void PlayAt(Ref<Sound> sound, Vec3 position, float volume = 1, MixerGroup group = MixerGroup::Effects);

    void SetDecibels(MixerGroup group, float decibels);
    float Decibels(MixerGroup group) const;

    // What sounded, or stood paused, in the last frame.
    const std::vector<Voice>& Voices() const { return voices; }

    Event<Ref<Sound>> onPlayed;

private:
    friend class AudioListener;
    friend class AudioSource;

    void Run(Phase phase) override;
    Voice Start(Ref<Sound> sound);
    std::uint64_t NewVoiceId() { return ++lastVoiceId; }
    void FollowListener();
    Voice AsHeard(Voice voice) const;

    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<SceneObject>> listeners;
    std::vector<Voice> looseVoices;
    std::vector<Voice> voices;
    std::array<float, 3> groupDecibels{};
    Vec3 earPosition{};
    Quat earRotation = kNoRotation;
    std::uint64_t lastVoiceId = 0;
    std::unique_ptr<Speakers> speakers;
};

}  // namespace pundo
