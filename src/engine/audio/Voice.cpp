/*
 * Moves a voice along its sound and works out how far distance quietens it.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

#include "engine/audio/Sound.h"

namespace pundo {

bool Voice::Advance(float realSeconds) {
    if (paused) return true;
    const float length = sound->Length();
    time += realSeconds * std::max(pitch, 0.0f);
    if (loop && length > 0) time = Repeat(time, length);
    return loop || time < length;
}

float Voice::Falloff(float distance) const {
    if (!spatial || distance <= minDistance) return 1;
    // Inverse distance alone never reaches silence, so a linear fade finishes it: with 3 and 30,
    // 16.5 metres gives 3 / 16.5 * 0.5, about 0.09.
    return minDistance / distance * (1 - InverseLerp(minDistance, maxDistance, distance));
}

}  // namespace pundo
