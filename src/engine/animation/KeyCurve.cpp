/*
 * Reads a value off a row of keys, in steps, lines or cubic pieces. The constructor closes a loop
 * and finds all slopes once, so that Evaluate only has to find the piece and work it out.
 */
#include "engine/animation/KeyCurve.h"

#include <cmath>

namespace pundo {
namespace {

float Secant(const KeyCurve::Key& from, const KeyCurve::Key& to) {
    return (to.value - from.value) / (to.phase - from.phase);
}

// The harmonic mean is flat at a peak and small beside a plateau, which rules out overshoot.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 6 / 4 = 1.5.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

KeyCurve::KeyCurve(std::vector<Key> newKeys, Style style, bool loops)
    : keys(std::move(newKeys)), style(style), loops(loops) {
    if (keys.size() == 1) return;
    // Keys at 0 and 0.5 get a copy of the first at 1, for the way back.
    if (loops && keys.back().phase < keys.front().phase + 1)
        keys.push_back({keys.front().phase + 1, keys.front().value});
    FindSlopes();
}

void KeyCurve::FindSlopes() {
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        keys[i].slope = SlopeBetween(Secant(keys[i - 1], keys[i]), Secant(keys[i], keys[i + 1]));
    }
    if (loops) {
        // Both ends of a loop share a slope, so the seam is smooth; other curves keep 0 there.
        keys[0].slope = keys[last].slope = SlopeBetween(Secant(keys[last - 1], keys[last]), Secant(keys[0], keys[1]));
    }
}

float KeyCurve::Evaluate(float phase) const {
    if (keys.size() == 1) return keys.front().value;
    if (loops) {
        phase += shift;
        // Brings the phase to within one turn of the first key: with that at 0.2, 0.1 becomes 1.1.
        phase -= std::floor(phase - keys.front().phase);
    }
    if (phase <= keys.front().phase) return keys.front().value;
    if (phase >= keys.back().phase) return keys.back().value;

    // The two returns above ensure that this search stops inside the keys and that a key lies
    // before it.
    const Key* to = keys.data();
    while (to->phase <= phase) ++to;
    const Key* from = to - 1;
    if (style == Style::Step) return from->value;

    const float span = to->phase - from->phase;
    const float t = (phase - from->phase) / span;
    const float rise = to->value - from->value;
    if (style == Style::Linear) return from->value + rise * t;
    // Bends the line so that it meets both slopes; the bend is 0 where they match the line's own.
    const float bend = (1 - t) * (from->slope * span - rise) - t * (to->slope * span - rise);
    return from->value + rise * t + t * (1 - t) * bend;
}

KeyCurve KeyCurve::Negated() const {
    KeyCurve negated = *this;
    for (Key& key : negated.keys) key = {key.phase, -key.value, -key.slope};
    return negated;
}

KeyCurve KeyCurve::Opposite() const {
    KeyCurve opposite = *this;
    opposite.shift += 0.5f;
    return opposite;
}

}  // namespace pundo
