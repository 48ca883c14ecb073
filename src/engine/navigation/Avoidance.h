#pragma once

#include <span>

#include "engine/core/Math.h"

namespace pundo {

// Someone or something that walkers keep clear of.
struct Disc {
    static constexpr int kNeverYields = -1;

    Vec3 position;  // on the ground
    Vec3 velocity;
    float radius;
    int priority;  // of two, the higher number makes more way
};

// Bends a walker's direction to step round the others, of which `self` is one. The answer is no longer than 1 and
// always has a part along the wanted direction, so that no crowd can hold a walker up for good.
Vec3 SteerClear(const Disc& self, Vec3 direction, float speed, float distanceLeft, std::span<const Disc> everyone);

}  // namespace pundo
