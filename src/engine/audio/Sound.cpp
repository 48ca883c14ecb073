/*
 * Turns a sound's layers into a score of notes with absolute times, each layer becoming one line.
 * The length of a loop is fixed by the steps of its layers before any notes are laid out, while a
 * one-shot's length can be read only from the finished lines.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Score.h"
#include "engine/data/Type.h"

namespace pundo {
namespace {

constexpr float kReverbTail = 0.7f;  // seconds

Score::Line ComposeLine(const SoundLayer& layer, float step, int repeats) {
    // The timbre is copied, so a layer's own decay leaves the shared instrument as it was. The
    // instrument must be set, which Compose checks before calling.
    Score::Line line{.timbre = *layer.play, .glide = layer.glide, .notes = {}};
    line.timbre.decay = layer.decay.value_or(line.timbre.decay);
    for (int round = 0; round < repeats; ++round) {
        for (const Phrase::Note& note : layer.notes.notes) {
            // In the second round of an 8-step phrase, the note at step 2 comes 10 steps after the
            // layer's start.
            const auto stepsBefore = static_cast<float>(round * layer.notes.steps + note.step);
            line.notes.push_back(
                {.start = layer.at + stepsBefore * step + static_cast<float>(note.placeInChord) * layer.strum,
                 .held = static_cast<float>(note.heldSteps) * step,
                 .frequency = note.frequency * std::exp2(layer.transpose / 12),
                 .gain = note.gain * layer.gain});
        }
    }
    return line;
}

// Looks at all notes, since an early one that rings long can outlast the last to start.
float EndOfLastNote(const Score& score) {
    float end = 0;
    for (const Score::Line& line : score.lines)
        for (const Score::Note& note : line.notes)
            end = std::max(end, note.start + line.timbre.SoundingTime(note.held));
    return end;
}

}  // namespace

void SoundLayer::Describe(Type<SoundLayer>& type) {
    type.Field("play", &SoundLayer::play).Required();
    type.Field("notes", &SoundLayer::notes).Required();
    type.Field("step", &SoundLayer::step);
    type.Field("at", &SoundLayer::at);
    type.Field("repeat", &SoundLayer::repeat);
    type.Field("gain", &SoundLayer::gain);
    type.Field("transpose", &SoundLayer::transpose);
    type.Field("glide", &SoundLayer::glide);
    type.Field("strum", &SoundLayer::strum);
    type.Field("decay", &SoundLayer::decay);
}

void Sound::Describe(Type<Sound>& type) {
    type.Field("layers", &Sound::layers).Required();
    type.Field("step", &Sound::step);
    type.Field("loop", &Sound::loop);
    type.Field("level", &Sound::level);
    type.Field("reverb", &Sound::reverb);
}

// Composes the score on the first call and keeps the result, so later calls are cheap.
float Sound::Length() const {
    if (!length) length = Compose().length;
    return *length;
}

Score Sound::Compose() const {
    const auto phraseTime = [this](const SoundLayer& layer) {
        return static_cast<float>(layer.notes.steps) * layer.step.value_or(step);
    };
    // A layer with no repeat count of its own counts once here; it is fitted to the loop below.
    float loopTime = 0;
    for (const SoundLayer& layer : layers)
        loopTime = std::max(loopTime, phraseTime(layer) * static_cast<float>(layer.repeat.value_or(1)));

    Score score{.lines = {}, .length = loopTime, .loop = loop, .level = level, .reverb = reverb};
    for (const SoundLayer& layer : layers) {
        // A phrase without length is skipped, as it would divide by zero when the repeats are
        // worked out.
        if (!layer.play || phraseTime(layer) <= 0) continue;
        // In a loop of 3.2 s a phrase of 0.8 s is played 4 times. A phrase that does not fit
        // evenly is rounded to the nearest count, so 1.2 s is played 3 times and runs past the
        // end.
        const int repeats = layer.repeat.value_or(loop ? RoundToInt(loopTime / phraseTime(layer)) : 1);
        score.lines.push_back(ComposeLine(layer, layer.step.value_or(step), repeats));
    }
    // A loop keeps the length of its steps, so that it repeats in time; a one-shot lasts until its
    // notes and the reverb have died away.
    if (!loop) score.length = EndOfLastNote(score) + (reverb > 0 ? kReverbTail : 0);
    return score;
}

}  // namespace pundo
