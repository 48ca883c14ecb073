/*
 * Evaluates a curve by finding the first key later than the given time and blending from the key
 * before it, either straight or with slopes matched at the keys.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace pundo {
namespace {

// Flat at the ends and at turning points; elsewhere the harmonic mean of the two sides, which cannot overshoot.
float SlopeAt(const std::vector<Curve::Key>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const auto side = [&](std::size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    };
    const float before = side(index - 1), after = side(index);
    // Sides of 1 and 3 give 1.5, nearer the gentler one. Opposite or flat sides give 0, which also
    // avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key &from = keys[i - 1], &to = keys[i];
        if (time >= to.time) continue;
        const float t = InverseLerp(from.time, to.time, time);
        if (!smooth) return Lerp(from.value, to.value, t);
        const float bend = SlopeAt(keys, i - 1) * (1 - t) - SlopeAt(keys, i) * t;
        // SmoothStep is flat at both keys; the added term is zero there but contributes each key's
        // slope, so neighbouring stretches join without a corner.
        return SmoothStep(from.value, to.value, t) + bend * t * (1 - t) * (to.time - from.time);
    }
    return keys.back().value;
}

}  // namespace pundo
