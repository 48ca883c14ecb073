/*
 * Gathers each frame's voices from the loose sounds and the enabled sources, moves them on in real
 * time and passes them to the speakers as heard from the listener. Loose voices belong to this
 * system, while a source keeps its own and adds copies to `voices`.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace pundo {

Audio::Audio() : System({Phase::Audio}) {}

Audio::~Audio() = default;

void Audio::OpenDevice() {
    speakers = Speakers::Open();
    if (!speakers) Log::Warning("No sound device: playing without sound");
}

void Audio::UseSpeakers(std::unique_ptr<Speakers> newSpeakers) {
    speakers = std::move(newSpeakers);
}

void Audio::PlayAt(Ref<Sound> sound, Vec3 position, float volume, MixerGroup group) {
    if (!sound) return;
    Voice voice = Start(sound);
    voice.volume = volume;
    voice.group = group;
    voice.spatial = true;
    voice.position = position;
    looseVoices.push_back(voice);
}

void Audio::SetDecibels(MixerGroup group, float decibels) {
    groupDecibels[static_cast<std::size_t>(group)] = decibels;
}

float Audio::Decibels(MixerGroup group) const {
    return groupDecibels[static_cast<std::size_t>(group)];
}

void Audio::Run(Phase) {
    // Copied before the voices advance, so a sound that ends in this frame is still heard for its
    // last stretch.
    voices = looseVoices;
    for (Voice& voice : looseVoices)
        if (!voice.Advance(Time::RealDelta())) voice.sound = {};
    std::erase_if(looseVoices, [](const Voice& voice) { return !voice.sound; });
    for (const Ref<AudioSource>& source : sources) source->Advance(Time::RealDelta(), voices);
    for (const std::string& error : Speakers::TakeDriverErrors()) Log::Warning("Sound: {}", error);
    // Comes after the advancing, so sounds run their course and end without a device too.
    if (!speakers) return;

    FollowListener();
    std::vector<Voice> heard;
    for (const Voice& voice : voices) heard.push_back(AsHeard(voice));
    speakers->Play(heard);
}

Voice Audio::Start(Ref<Sound> sound) {
    onPlayed.Raise(sound);
    return {.id = NewVoiceId(), .sound = sound};
}

void Audio::FollowListener() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<SceneObject> ears = !listeners.empty() ? listeners.back() : camera ? camera->Object() : nullptr;
    // With no listener and no camera, the ears stay where they were last.
    if (!ears) return;
    earPosition = ears->Position();
    earRotation = ears->Rotation();
}

Voice Audio::AsHeard(Voice voice) const {
    // The master level applies to every voice below, so a voice in that group must not add it
    // twice. Effects at -6 under a master at -4 play at -10 decibels.
    const float groupLevel = voice.group == MixerGroup::Master ? 0 : Decibels(voice.group);
    // Turned into the listener's own frame. A voice without a place sits at the ears, so the
    // falloff below is taken at distance 0.
    voice.position = voice.spatial ? Inverse(earRotation) * (voice.position - earPosition) : Vec3();
    voice.volume *= DecibelsToGain(Decibels(MixerGroup::Master) + groupLevel) * voice.Falloff(Length(voice.position));
    return voice;
}

}  // namespace pundo
