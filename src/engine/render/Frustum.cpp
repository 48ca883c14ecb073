/*
 * Takes the six clip planes out of a view-projection matrix and tests boxes and polygons against
 * them. A point is inside a plane when its dot product with it is not negative; the planes are not
 * normalised, so only signs and ratios of these values have meaning.
 */
#include "engine/render/Frustum.h"

#include <vector>

namespace pundo {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A row times a point gives one clip coordinate, so `rows[3] + rows[0]` is w + x, which is at
    // least 0 right of the left side. The four sides must stay first, as `SidesTouch` uses planes
    // 0 to 3.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    for (const Vec4& plane : planes) {
        // The corner furthest along the plane's normal: if even that is behind the plane, the
        // whole box is.
        const Vec4 furthest(plane.x > 0 ? bounds.max.x : bounds.min.x, plane.y > 0 ? bounds.max.y : bounds.min.y,
                            plane.z > 0 ? bounds.max.z : bounds.min.z, 1);
        if (glm::dot(plane, furthest) < 0) return false;
    }
    return true;
}

bool Frustum::SidesTouch(std::span<const Vec3> polygon) const {
    // Cuts the polygon by one side after another and sees whether anything is left. The points
    // must go around its edge in order.
    std::vector<Vec3> kept(polygon.begin(), polygon.end()), next;
    for (size_t side = 0; side < 4 && !kept.empty(); ++side) {
        const Vec4& plane = planes[side];
        auto height = [&](Vec3 point) { return glm::dot(plane, Vec4(point, 1)); };
        next.clear();
        for (size_t i = 0; i < kept.size(); ++i) {
            const Vec3 from = kept[i], to = kept[(i + 1) % kept.size()];
            const float a = height(from), b = height(to);
            if (a >= 0) next.push_back(from);
            // The edge crosses the plane here: heights 3 and -1 give 3 / 4, three quarters of the
            // way. The signs differ, so the divisor is not 0.
            if ((a >= 0) != (b >= 0)) next.push_back(glm::mix(from, to, a / (a - b)));
        }
        std::swap(kept, next);
    }
    return !kept.empty();
}

}  // namespace pundo
