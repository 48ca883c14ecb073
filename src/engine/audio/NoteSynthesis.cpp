/*
 * Builds a note in stages that work on the same number of samples: a curve of the pitch, a raw
 * tone that follows it, optional breath noise, and last the envelope. The tone stages leave the
 * common decay to the envelope and apply only the amount by which a single partial or harmonic
 * differs from it. One random stream serves the tone first and the breath after it, so the order
 * of these calls affects the noise.
 */
#include "engine/audio/NoteSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/Instrument.h"
#include "engine/core/Random.h"

namespace pundo {
namespace {

using Samples = std::vector<float>;

constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kTurn = 2 * kPi;
constexpr float kDecayDepth = 6;         // a decay ends at e to the minus this, about -52 dB
constexpr float kDropSpeed = 35;         // a second
constexpr float kHighestPitch = 11000;   // Hz; nothing is made above it
constexpr float kShortestFade = 0.006f;  // seconds; keeps a note's end from clicking

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) * kSampleTime;
}

// A two-pole band-pass filter that stays stable while its centre moves.
class BandPass {
public:
    explicit BandPass(float resonance) : damping(1 / resonance) {}

    // Both states are advanced from the same new band value, so that value must be found first. At
    // the centre the output is the input times the resonance.
    float Filter(float input, float centre) {
        if (centre != tunedTo) {
            tunedTo = centre;
            // The tangent is costly, so it is taken again only when the centre moves. The cap
            // keeps its argument well below a quarter turn, which it would reach at half the
            // sample rate, where the tangent has its pole.
            slope = std::tan(kPi * std::min(centre, kHighestPitch) * kSampleTime);
        }
        const float band = (bandState + slope * (input - lowState)) / (1 + slope * (slope + damping));
        lowState += 2 * slope * band;
        bandState = 2 * band - bandState;
        return band;
    }

private:
    float damping;
    float tunedTo = 0;
    float slope = 0;
    float bandState = 0;
    float lowState = 0;
};

// The pitch in Hz at every sample.
Samples PitchCurve(const Timbre& timbre, float frequency, float glide, std::size_t count) {
    Samples pitch(count, frequency);
    // A vibrato without depth has no effect whatever its rate, so only the depth is tested.
    if (glide == 0 && timbre.drop == 0 && timbre.vibrato.y == 0) return pitch;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = TimeOf(i);
        // The vibrato swells in over the first quarter of a second.
        const float vibrato = timbre.vibrato.y * std::sin(kTurn * timbre.vibrato.x * time) * Clamp01(time * 4);
        // The glide is spread over the whole audible length, release included, not just the held
        // part. The drop starts at its full size and has shrunk to about 3% after 0.1 s.
        const float semitones = glide * time / TimeOf(count) + timbre.drop * std::exp(-kDropSpeed * time) + vibrato;
        pitch[i] *= std::exp2(semitones / 12);
    }
    return pitch;
}

// Adds to what is already in the output. The decay rate is per second and comes on top of the
// envelope's; once the gain is inaudible the rest of the note is skipped.
void AddSine(Samples& out, const Samples& pitch, float ratio, float offset, float gain, float decayRate) {
    constexpr float kInaudible = 1e-4f;
    const float fade = std::exp(-decayRate * kSampleTime);
    float phase = 0;
    for (std::size_t i = 0; i < out.size() && gain > kInaudible; ++i, gain *= fade) {
        const float frequency = pitch[i] * ratio + offset;
        if (frequency < kHighestPitch) out[i] += gain * std::sin(kTurn * phase);
        // Summing the phase step by step keeps the wave continuous while the pitch moves. It also
        // advances while the sine is too high to be heard, and keeping only the fraction preserves
        // float precision in long notes.
        phase += frequency * kSampleTime;
        phase -= std::floor(phase);
    }
}

Samples Partials(const Timbre& timbre, const Samples& pitch) {
    Samples out(pitch.size());
    for (const Vec3& partial : timbre.partials) {
        // The envelope already decays everything at kDecayDepth / decay, so only the difference is
        // added here. With a decay of 2 s and a factor of 3 the envelope gives 3 a second and this
        // 6, together 9, three times as fast.
        const float extraDecay = timbre.decay > 0 ? (partial.z - 1) * kDecayDepth / timbre.decay : 0;
        AddSine(out, pitch, partial.x, 0, partial.y, extraDecay);
        // The offset is in Hz and not scaled by the ratio, so each partial beats at the same rate.
        if (timbre.beating > 0) AddSine(out, pitch, partial.x, timbre.beating, partial.y / 2, extraDecay);
    }
    return out;
}

// The harmonics of a string plucked near its end, the higher ones dying first.
Samples PluckedString(const Timbre& timbre, const Samples& pitch) {
    constexpr int kHarmonics = 10;
    constexpr float kPluckPoint = 0.18f;
    Samples out(pitch.size());
    for (int number = 1; number <= kHarmonics; ++number) {
        const auto harmonic = static_cast<float>(number);
        // Harmonics with a node near the plucking point come out weak, such as the fifth and sixth
        // here. Brightness lowers the exponent from 2.2 to 0.8, which leaves more of the high
        // ones.
        const float gain =
            std::abs(std::sin(kPi * harmonic * kPluckPoint)) / std::pow(harmonic, 2.2f - 1.4f * timbre.brightness);
        // The fundamental gets no decay of its own and dies only by the envelope.
        AddSine(out, pitch, harmonic, 0, 1.5f * gain, (harmonic - 1) * Lerp(7, 2, timbre.brightness));
    }
    return out;
}

Samples Buzz(const Timbre& timbre, const Samples& pitch) {
    Samples out(pitch.size());
    BandPass filter(timbre.resonance);
    // The sawtooth is zero at half a turn, so the note starts without a step.
    float phase = 0.5f;
    float smoothed = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float advance = pitch[i] * kSampleTime;
        // Spreading the jump over the samples beside it keeps the sawtooth from aliasing.
        const float afterJump = std::max(1 - phase / advance, 0.0f);
        const float beforeJump = std::max(1 - (1 - phase) / advance, 0.0f);
        // The corrections act only within one sample's advance of the jump and bring both sides to
        // zero there. At 320 Hz the advance is 0.01, so a phase of 0.005 gives -0.99 + 0.25 =
        // -0.74.
        const float saw = 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
        smoothed += 0.4f * (filter.Filter(saw, timbre.formant) - smoothed);
        out[i] = smoothed;
        phase += advance;
        phase -= std::floor(phase);
    }
    return out;
}

// About equally loud at any pitch and resonance.
Samples BandNoise(const Samples& pitch, float resonance, float grains, RandomStream& random) {
    constexpr float kGrainFade = 0.988f;
    Samples out(pitch.size());
    BandPass first(resonance);
    BandPass second(resonance);
    float grain = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Each sample has a chance of grains / kSampleRate to strike a new crackle, which
        // otherwise fades to about a third in 90 samples, some 3 ms.
        if (grains > 0)
            grain = random.Real(0, 1) < grains * kSampleTime ? random.Real(0.3f, 1) : grain * kGrainFade + 1e-6f;
        out[i] = second.Filter(first.Filter(random.Real(-1, 1) * grain, pitch[i]), pitch[i]);
    }
    const float power = std::inner_product(out.begin(), out.end(), out.begin(), 1e-9f) / static_cast<float>(out.size());
    // Scales the whole note to a fixed root mean square, 0.4 when smooth and 0.25 when chopped.
    // The tiny start value of the sum keeps silence from dividing by zero.
    const float gain = (grains > 0 ? 0.25f : 0.4f) / std::sqrt(power);
    for (float& sample : out) sample *= gain;
    return out;
}

Samples Tone(const Timbre& timbre, const Samples& pitch, RandomStream& random) {
    switch (timbre.source) {
        case ToneSource::Partials: return Partials(timbre, pitch);
        case ToneSource::String: return PluckedString(timbre, pitch);
        case ToneSource::Buzz: return Buzz(timbre, pitch);
        case ToneSource::Noise: return BandNoise(pitch, timbre.resonance, timbre.grains, random);
    }
    return {};
}

void ApplyEnvelope(Samples& samples, const Timbre& timbre, float held) {
    const float end = TimeOf(samples.size());
    // A per-sample factor that multiplies up to e to the minus kDecayDepth over the decay time;
    // without a decay it is 1 and the level holds.
    const float fade = timbre.decay > 0 ? std::exp(-kDecayDepth / timbre.decay * kSampleTime) : 1;
    float decayed = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = TimeOf(i);
        if (time > timbre.attack) decayed *= fade;
        // The last 6 ms run down to zero even if the decay or release has not got there.
        float gain = decayed * Clamp01((end - time) / kShortestFade);
        // Quarter sines, so that one note's release and the next one's attack add up to an even loudness.
        if (time < timbre.attack) gain *= std::sin(kPi / 2 * time / timbre.attack);
        // Without a release the end of the hold changes nothing, and a decaying note rings on.
        if (time > held && timbre.release > 0) gain *= std::cos(kPi / 2 * Clamp01((time - held) / timbre.release));
        if (timbre.tremolo.y > 0)
            gain *= 1 - timbre.tremolo.y * (0.5f - 0.5f * std::cos(kTurn * timbre.tremolo.x * time));
        samples[i] *= gain;
    }
}

}  // namespace

// Gives an empty result when the note has no sounding time.
std::vector<float> SynthesiseNote(const Timbre& timbre, float frequency, float heldSeconds, float glide) {
    const auto count = static_cast<std::size_t>(std::max(timbre.SoundingTime(heldSeconds), 0.0f) * kSampleRate);
    const Samples pitch = PitchCurve(timbre, frequency, glide, count);
    // Seeding from the pitch makes the same note come out with the same noise each time.
    RandomStream random(static_cast<std::uint64_t>(frequency * 16));

    Samples samples = Tone(timbre, pitch, random);
    if (timbre.breath > 0) {
        // The breath is centred an octave above the note's starting pitch and does not follow
        // glide, drop or vibrato. It is added before the envelope so that it fades with the tone.
        const Samples breath = BandNoise(Samples(count, frequency * 2), 1.5f, 0, random);
        for (std::size_t i = 0; i < count; ++i) samples[i] += timbre.breath * breath[i];
    }
    ApplyEnvelope(samples, timbre, heldSeconds);
    return samples;
}

}  // namespace pundo
