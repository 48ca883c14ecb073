/*
 * Holds a sound's clip with the ranges its volume and pitch come from. Each getter draws anew at
 * every call when its flag is set and otherwise returns the range's x, so a caller that needs one
 * steady value must keep it. The random row changes only the choice of clip.
 */
#include "game/framework/audio/AudioData.h"

#include "engine/core/Random.h"
#include "engine/data/Type.h"

namespace pundo {

void AudioData::Describe(Type<AudioData>& type) {
    type.Field("AudioName", &AudioData::AudioName).Required();
    type.Field("SoundClip", &AudioData::SoundClip);
    type.Field("IsRandomizeVolume", &AudioData::IsRandomizeVolume);
    type.Field("VolumeRange", &AudioData::VolumeRange);
    type.Field("IsRandomizePitch", &AudioData::IsRandomizePitch);
    type.Field("PitchRange", &AudioData::PitchRange);
}

// A null clip gives an empty name, and a range left out becomes (1, 1). IsRandomizePitch stays
// false here, so GetPitch returns pitchRange.x unless the flag is set afterwards.
AudioData::AudioData(Ref<Sound> clip, bool isRandomizeVolume, std::optional<Vec2> volumeRange,
                     std::optional<Vec2> pitchRange)
    : AudioName(clip ? clip->Name() : ""),
      SoundClip(clip),
      IsRandomizeVolume(isRandomizeVolume),
      VolumeRange(volumeRange.value_or(Vec2(1))),
      PitchRange(pitchRange.value_or(Vec2(1))) {}

float AudioData::GetVolume() const {
    return IsRandomizeVolume ? Random::Real(VolumeRange) : VolumeRange.x;
}

float AudioData::GetPitch() const {
    return IsRandomizePitch ? Random::Real(PitchRange) : PitchRange.x;
}

void AudioDataRandomClip::Describe(Type<AudioDataRandomClip>& type) {
    type.Base<AudioData>();
    type.Field("SoundClips", &AudioDataRandomClip::SoundClips).Required();
}

Ref<Sound> AudioDataRandomClip::GetSoundClip() const {
    // The inherited SoundClip plays no part here.
    return Random::Pick(SoundClips);
}

void AudioClass::Describe(Type<AudioClass>& type) {
    type.Field("AudioClip", &AudioClass::AudioClip);
    type.Field("AudioVolume", &AudioClass::AudioVolume);
}

}  // namespace pundo
