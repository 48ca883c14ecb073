#pragma once

#include <array>

#include "engine/core/Math.h"

namespace pundo {

// The part of space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May answer true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace pundo
