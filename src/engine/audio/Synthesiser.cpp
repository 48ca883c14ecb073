/*
 * Renders a score into one mono buffer of fixed length. The notes of each line are added into it,
 * then the reverb is applied in place, and levelling comes last because it must measure notes and
 * echoes together; until then samples may run past 1. In a loop, whatever rings beyond the end
 * wraps round to the start, while a one-shot sound is cut off there.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

#include "engine/audio/Score.h"

namespace pundo {
namespace {

using Samples = std::vector<float>;

std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(std::max(seconds, 0.0f) * kSampleRate);
}

// A small room: damped echoes side by side, smeared by two all-pass stages.
class Reverb {
public:
    float Process(float input) {
        float sum = 0;
        for (Delay& echo : echoes) {
            float& cell = echo.Advance();
            sum += cell;
            echo.damped += 0.55f * (cell - echo.damped);
            // The damped echo feeds back at 0.78 of its strength, below 1 so that it dies away,
            // and the damping makes high frequencies fade first.
            cell = input + 0.78f * echo.damped + kFloor;
        }
        for (Delay& diffuser : diffusers) {
            float& cell = diffuser.Advance();
            const float delayed = cell;
            cell = sum + 0.5f * delayed;
            sum = delayed - 0.5f * cell;
        }
        return sum / 4;
    }

private:
    static constexpr float kFloor = 1e-12f;  // keeps a dying echo out of the slow denormal numbers

    struct Delay {
        explicit Delay(std::size_t length) : cells(length) {}
        float& Advance() {
            if (++place == cells.size()) place = 0;
            return cells[place];
        }

        Samples cells;
        std::size_t place = 0;
        float damped = 0;
    };

    // The lengths, in samples, are different primes, so the echoes seldom fall together.
    std::array<Delay, 4> echoes{Delay(953), Delay(1187), Delay(1321), Delay(1489)};
    std::array<Delay, 2> diffusers{Delay(163), Delay(401)};
};

void MixLine(Samples& out, const Score::Line& line, bool loop) {
    std::map<std::pair<float, float>, Samples> made;
    for (const Score::Note& note : line.notes) {
        // Notes of equal frequency and held time share one rendering; gain is not in the key
        // because it is applied while mixing.
        Samples& samples = made[{note.frequency, note.held}];
        if (samples.empty()) samples = SynthesiseNote(line.timbre, note.frequency, note.held, line.glide);

        std::size_t place = SampleAt(note.start);
        for (float sample : samples) {
            // A start beyond the end wraps as well: in a loop of 100 samples, place 250 becomes
            // 50. An empty buffer would divide by zero here, so Synthesise returns before mixing
            // into one.
            if (place >= out.size()) {
                if (!loop) break;
                place %= out.size();
            }
            out[place++] += sample * note.gain;
        }
    }
}

void AddReverb(Samples& samples, float amount, bool loop) {
    Reverb reverb;
    // A loop's start must already hold the echo of its end.
    const std::size_t lead = loop ? std::min(samples.size(), SampleAt(2)) : 0;
    for (std::size_t i = samples.size() - lead; i < samples.size(); ++i) reverb.Process(samples[i]);
    for (float& sample : samples) sample += amount * reverb.Process(sample);
}

// Holds down the loudest stretch as well as the peak, so that a long tone is no louder to the ear than a click.
void SetLevel(Samples& samples, float level) {
    constexpr float kPeakOverLoudness = 3;
    constexpr std::size_t kWindow = kSampleRate / 10;
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (std::size_t start = 0; start < samples.size(); start += kWindow) {
        const float* first = samples.data() + start;
        const float energy = std::inner_product(first, first + std::min(kWindow, samples.size() - start), first, 0.0f);
        // A steady tone at 1 has a root mean square of 1 and counts as 3, so it ends at a third of
        // the level. A short last window is still divided by the full length, so a brief click
        // there is not taken for a long tone.
        loudest = std::max(loudest, kPeakOverLoudness * std::sqrt(energy / kWindow));
    }
    if (loudest == 0) return;
    for (float& sample : samples) sample *= level / loudest;
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    Samples samples(SampleAt(score.length));
    if (samples.empty()) return samples;
    for (const Score::Line& line : score.lines) MixLine(samples, line, score.loop);
    if (score.reverb > 0) AddReverb(samples, score.reverb, score.loop);
    SetLevel(samples, score.level);
    return samples;
}

}  // namespace pundo
