#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Phrase.h"
#include "engine/data/Asset.h"

namespace pundo {

class Instrument;
struct Score;

// One instrument's share of a sound.
struct SoundLayer {
    static void Describe(Type<SoundLayer>& type);

    Ref<Instrument> play;
    Phrase notes;
    std::optional<float> step;  // seconds; the sound's by default
    float at = 0;               // seconds before the first step
    std::optional<int> repeat;  // times played; by default once, or as often as a loop has room for
    float gain = 1;
    float transpose = 0;         // semitones
    float glide = 0;             // semitones that each note slides while it sounds
    float strum = 0;             // seconds between the notes of a chord
    std::optional<float> decay;  // seconds; in place of the instrument's
};

// An effect or a piece of music, as a recipe. It is synthesised only when a device first plays it.
class Sound : public Asset {
public:
    static void Describe(Type<Sound>& type);

    float Length() const;  // seconds
    bool IsLoop() const { return loop; }
    Score Compose() const;

private:
    std::vector<SoundLayer> layers;
    float step = 0.1f;   // seconds
    bool loop = false;   // as long as the longest layer's steps, with what rings past the end heard at the start
    float level = 0.5f;  // loudness, 0..1
    float reverb = 0;    // 0..1
    mutable std::optional<float> length;
};

}  // namespace pundo
