#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class Sound;

// Effects and music both pass through the master group.
enum class MixerGroup { Master, Effects, Music };

// A sound on its way through the speakers, whether or not there are any.
struct Voice {
    // False once the sound has ended.
    bool Advance(float realSeconds);
    // The share of its volume that reaches a listener this many metres away.
    float Falloff(float distance) const;

    std::uint64_t id = 0;  // a new one whenever playback starts or jumps
    Ref<Sound> sound;
    float time = 0;  // seconds into the sound
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    MixerGroup group = MixerGroup::Effects;

    bool spatial = false;
    Vec3 position{};
    float minDistance = 3;   // metres within which it is at full volume
    float maxDistance = 30;  // metres beyond which it is silent
};

}  // namespace pundo
