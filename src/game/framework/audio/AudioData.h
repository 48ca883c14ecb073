#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Math.h"

namespace pundo {

// One row of the table of effects or of music.
class AudioData {
public:
    static void Describe(Type<AudioData>& type);

    AudioData() = default;
    // A row named after its clip.
    explicit AudioData(Ref<Sound> clip, bool isRandomizeVolume = false, std::optional<Vec2> volumeRange = {},
                       std::optional<Vec2> pitchRange = {});
    virtual ~AudioData() = default;

    virtual Ref<Sound> GetSoundClip() const { return SoundClip; }
    float GetVolume() const;
    float GetPitch() const;

    std::string AudioName;
    Ref<Sound> SoundClip;
    bool IsRandomizeVolume = false;
    Vec2 VolumeRange{1, 1};  // without randomising, x is the volume
    bool IsRandomizePitch = false;
    Vec2 PitchRange{1, 1};
};

// A row that plays one of several clips.
class AudioDataRandomClip : public AudioData {
public:
    static void Describe(Type<AudioDataRandomClip>& type);

    Ref<Sound> GetSoundClip() const override;

    std::vector<Ref<Sound>> SoundClips;
};

// A clip with its volume.
struct AudioClass {
    static void Describe(Type<AudioClass>& type);

    float AudioVolume = 0.75f;  // 0 to 1
    Ref<Sound> AudioClip;
};

}  // namespace pundo
