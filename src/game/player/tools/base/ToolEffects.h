#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pundo {

class ParticleEmitter;

// Plays a tool's effect somewhere in the world. It leaves the tool for a moment, so that it does not follow the hand.
void PlayEffectAt(Ref<ParticleEmitter> effect, Vec3 position);

}  // namespace pundo
