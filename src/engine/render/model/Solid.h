#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace pundo {

struct Shape;

// A shape's bare form before it is placed and coloured: corners, and convex faces that turn outwards.
struct Solid {
    using Face = std::vector<int>;

    // Points outwards; its length is twice the face's area.
    glm::vec3 AreaNormal(const Face& face) const;

    std::vector<glm::vec3> corners;
    std::vector<Face> faces;
};

// Round shapes take their sides as written, or as suits their size; with a tolerance, no more of those than keep each
// round outline within that many metres of the true one.
Solid MakeSolid(const Shape& shape, float tolerance = 0);

}  // namespace pundo
