#pragma once

#include <vector>

#include "engine/audio/NoteSynthesis.h"

namespace pundo {

struct Score;

// The whole sound in mono at kSampleRate, peaking no higher than its level. Safe on any thread.
std::vector<float> Synthesise(const Score& score);

}  // namespace pundo
