/*
 * Counts the interval down frame by frame, plays the effect when it runs out and starts over; a
 * count that begins at 0 or below never gets going.
 */
#include "game/customisation/particles/ParticleLoopInterval.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace pundo {

void ParticleLoopInterval::Describe(Type<ParticleLoopInterval>& type) {
    type.Field("particle", &ParticleLoopInterval::particle).Required();
    type.Field("interval", &ParticleLoopInterval::interval);
}

void ParticleLoopInterval::OnFrame() {
    if (_counter <= 0) return;
    _counter -= Time::Delta();
    if (_counter > 0) return;
    _counter = interval;
    particle->Play();
}

}  // namespace pundo
