/*
 * Tells how long a note stays audible, and lists for the type system the timbre fields that an
 * instrument inherits.
 */
#include "engine/audio/Instrument.h"

#include <algorithm>

#include "engine/data/Type.h"

namespace pundo {

float Timbre::SoundingTime(float held) const {
    if (decay <= 0) return held + release;
    // The decay starts after the attack, and a release can only cut it short: attack 0.1, decay 1
    // and release 0.2 give 0.7 s for a note held 0.5 s, but 1.1 s with release 0.
    return release > 0 ? std::min(attack + decay, held + release) : attack + decay;
}

void Instrument::Describe(Type<Instrument>& type) {
    type.Field("source", &Timbre::source);
    type.Field("partials", &Timbre::partials);
    type.Field("attack", &Timbre::attack);
    type.Field("decay", &Timbre::decay);
    type.Field("release", &Timbre::release);
    type.Field("brightness", &Timbre::brightness);
    type.Field("resonance", &Timbre::resonance);
    type.Field("formant", &Timbre::formant);
    type.Field("grains", &Timbre::grains);
    type.Field("breath", &Timbre::breath);
    type.Field("beating", &Timbre::beating);
    type.Field("vibrato", &Timbre::vibrato);
    type.Field("tremolo", &Timbre::tremolo);
    type.Field("drop", &Timbre::drop);
}

}  // namespace pundo
