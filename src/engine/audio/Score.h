#pragma once

#include <vector>

#include "engine/audio/Instrument.h"

namespace pundo {

// A sound spelled out note by note. It refers to nothing, so another thread may synthesise it.
struct Score {
    struct Note {
        float start = 0;      // seconds
        float held = 0;       // seconds
        float frequency = 0;  // Hz
        float gain = 1;
    };

    struct Line {
        Timbre timbre;
        float glide = 0;  // semitones that each note slides while it sounds
        std::vector<Note> notes;
    };

    std::vector<Line> lines;
    float length = 0;  // seconds
    bool loop = false;
    float level = 1;
    float reverb = 0;
};

}  // namespace pundo
