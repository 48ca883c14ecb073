/*
 * Plays one main clip and any number of overlapping one-shots from an object. Play and PlayOnce
 * get a fresh voice from Audio, which then calls Advance once a frame while the source is enabled,
 * to collect the voices and move them on. A main voice without a sound means that no clip plays,
 * though its time can still hold a place to start from.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/data/Type.h"

namespace pundo {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("loop", &AudioSource::loop);
    type.Field("mute", &AudioSource::mute);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("group", &AudioSource::group);
    type.Field("spatial", &AudioSource::spatial);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("PlayOnce", [](AudioSource& source, Ref<Sound> sound) { source.PlayOnce(sound); });
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("Unpause", &AudioSource::Unpause);
}

void AudioSource::SetClip(Ref<Sound> newClip) {
    clip = newClip;
    // Drops the voice of the old clip, along with any start time set for it.
    main = {};
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Resumes the paused one-shots as well, and leaves the clip where it was.
    if (main.sound && main.paused) return Unpause();
    // SetPlaybackTime(5) on a stopped source makes Play start at 5; Play on one that is sounding
    // starts over from 0.
    const float start = main.sound ? 0 : main.time;
    main = World<Audio>().Start(clip);
    main.time = start;
}

void AudioSource::PlayOnce(Ref<Sound> sound, float volumeScale) {
    if (!sound || !IsActiveAndEnabled()) return;
    const Voice voice = World<Audio>().Start(sound);
    oneShots.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    main = {};
    oneShots.clear();
}

void AudioSource::Pause() {
    main.paused = true;
    for (OneShot& shot : oneShots) shot.voice.paused = true;
}

void AudioSource::Unpause() {
    main.paused = false;
    for (OneShot& shot : oneShots) shot.voice.paused = false;
}

bool AudioSource::IsPlaying() const {
    return (main.sound && !main.paused) ||
           std::ranges::any_of(oneShots, [](const OneShot& shot) { return !shot.voice.paused; });
}

void AudioSource::SetPlaybackTime(float seconds) {
    main.time = clip ? Clamp(seconds, 0, clip->Length()) : 0;
    main.id = World<Audio>().NewVoiceId();
}

void AudioSource::OnEnable() {
    World<Audio>().sources.emplace_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(World<Audio>().sources, Ref(this));
}

void AudioSource::Advance(float realSeconds, std::vector<Voice>& sounding) {
    if (main.sound) {
        // Copied every frame, so changes to the source reach a clip that is already playing.
        // One-shots below take the pitch but not the loop.
        main.loop = loop;
        main.pitch = pitch;
        // Added before it advances, so that the last stretch of a sound is still heard. Paused
        // voices are added too.
        sounding.push_back(WithSettings(main, 1));
        if (!main.Advance(realSeconds)) main = {};
    }
    for (OneShot& shot : oneShots) {
        shot.voice.pitch = pitch;
        sounding.push_back(WithSettings(shot.voice, shot.volumeScale));
        // Only marked here, and erased after the loop, which must not lose elements while it runs.
        if (!shot.voice.Advance(realSeconds)) shot.voice.sound = {};
    }
    std::erase_if(oneShots, [](const OneShot& shot) { return !shot.voice.sound; });
}

Voice AudioSource::WithSettings(Voice voice, float volumeScale) const {
    // A muted voice is still handed on at volume 0 and keeps its time, so unmuting picks it up at
    // the place it has reached.
    voice.volume = mute ? 0 : volume * volumeScale;
    voice.group = group;
    voice.spatial = spatial;
    voice.position = Position();
    voice.minDistance = minDistance;
    voice.maxDistance = maxDistance;
    return voice;
}

}  // namespace pundo
