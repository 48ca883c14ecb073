#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"

namespace pundo {

enum class ToneSource {
    Partials,  // sine waves: bars, bells, gongs, flutes and beeps
    String,    // a plucked string
    Buzz,      // a sawtooth through a resonance: voices, reeds and motors
    Noise,     // noise around the note's pitch
};

// How one note sounds.
struct Timbre {
    // How long a note that is held this long can be heard, in seconds.
    float SoundingTime(float held) const;

    ToneSource source = ToneSource::Partials;
    std::vector<Vec3> partials{{1, 1, 1}};  // each a ratio to the pitch, a gain, and how much faster it dies
    float attack = 0.003f;                  // seconds
    float decay = 0;                        // seconds to die away; 0 lasts while the note is held
    float release = 0;                      // seconds to fade after the note ends; 0 lets a decaying note ring
    float brightness = 0.5f;                // of a string, 0..1
    float resonance = 1;                    // sharpness of the filter of a buzz or noise
    float formant = 900;                    // Hz; where a buzz resonates
    float grains = 0;                       // crackles a second that chop a noise; 0 is smooth
    float breath = 0;                       // noise mixed into a pitched note, 0..1
    float beating = 0;                      // Hz between two slightly detuned copies of the partials
    Vec2 vibrato{};                         // Hz and semitones
    Vec2 tremolo{};                         // Hz and depth in 0..1
    float drop = 0;                         // semitones from which the pitch falls at the strike
};

// A named timbre that sounds share.
class Instrument : public Asset, public Timbre {
public:
    static void Describe(Type<Instrument>& type);
};

}  // namespace pundo
