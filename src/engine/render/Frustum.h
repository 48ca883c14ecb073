#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace pundo {

// The part of space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May answer true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;
    // Whether any of a flat convex polygon lies between the four sides, however near or far.
    bool SidesTouch(std::span<const Vec3> polygon) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace pundo
