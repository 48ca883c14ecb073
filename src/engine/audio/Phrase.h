#pragma once

#include <vector>

namespace pundo {

struct Node;

// Notes on a grid of equal steps, written as words: "C4 F#4 Bb3" are pitches and "440" is one in Hz, "C4+E4" a
// chord, "." a rest, "-" holds the note before, and a "_" after a word plays it softly. "|" is only for the eye.
struct Phrase {
    struct Note {
        int step = 0;
        int heldSteps = 1;
        int placeInChord = 0;
        float frequency = 0;  // Hz
        float gain = 1;
    };

    static Phrase FromNode(const Node& node);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace pundo
