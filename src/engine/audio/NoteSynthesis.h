#pragma once

#include <vector>

namespace pundo {

struct Timbre;

inline constexpr int kSampleRate = 32000;

// The samples of a single note. The glide is in semitones.
std::vector<float> SynthesiseNote(const Timbre& timbre, float frequency, float heldSeconds, float glide);

}  // namespace pundo
