#include "engine/render/Frustum.h"

namespace pundo {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    for (const Vec4& plane : planes) {
        const Vec4 furthest(plane.x > 0 ? bounds.max.x : bounds.min.x, plane.y > 0 ? bounds.max.y : bounds.min.y,
                            plane.z > 0 ? bounds.max.z : bounds.min.z, 1);
        if (glm::dot(plane, furthest) < 0) return false;
    }
    return true;
}

}  // namespace pundo
