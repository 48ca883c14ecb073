#include "engine/core/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace pundo {
namespace {

// A ball dropped from 1 that lands at t = 1 for the last time, each bounce a quarter as high as the one before.
float BounceHeight(float t) {
    const float fall = t * 2.75f;
    if (fall < 1) return 1 - fall * fall;
    const float half = fall < 2 ? 0.5f : fall < 2.5f ? 0.25f : 0.125f;
    const float fromTop = fall - (3 - 3 * half);
    return half * half - fromTop * fromTop;
}

// The "In" form of each family, in the order of the enum. The other two forms are made from it.
using Family = float (*)(float);
constexpr Family kFamilies[] = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return BounceHeight(1 - t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
    switch (ease) {
        case Ease::Spring: return 1 - (1 - t) * std::exp(-4 * t) * std::cos(5 * kPi * t);
        case Ease::Shake: return (1 - t) * std::sin(6 * kPi * t);
        case Ease::Punch: return 1.75f * (1 - t) * std::exp(-3 * t) * std::sin(3 * kPi * t);
        default: break;
    }
    if (ease < Ease::InQuad || ease > Ease::InOutElastic) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const Family in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace pundo
