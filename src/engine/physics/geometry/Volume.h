#pragma once

#include <vector>

#include "engine/physics/geometry/Convex.h"

namespace pundo {

// The space that one collider fills in the world: a convex volume, or a surface of triangles.
class Volume {
public:
    Volume() = default;
    explicit Volume(const Convex& convex);
    // With `isSurface` the points are triangles, three by three; otherwise the volume is their hull.
    Volume(Vec3 origin, Quat rotation, std::vector<Vec3> points, bool isSurface);
    Volume(Volume&&) = default;
    Volume& operator=(Volume&&) = default;

    // The volume itself, or the hull of a surface.
    const Convex& Whole() const { return whole; }
    bool IsSurface() const { return !triangles.empty(); }
    const Bounds& WorldBounds() const { return bounds; }

    bool Overlaps(const Convex& other) const;
    bool Overlaps(const Volume& other) const;
    std::optional<Impact> Sweep(const Convex& round, Vec3 direction, float reach) const;
    // The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    // Appends the outside, three corners to a triangle; coarsely for a round volume.
    void AppendTriangles(std::vector<Vec3>& corners) const;

private:
    std::span<const Convex> Pieces() const { return IsSurface() ? std::span(triangles) : std::span(&whole, 1); }

    std::vector<Vec3> points;  // what the hulls below refer to
    Convex whole;
    std::vector<Convex> triangles;
    Bounds bounds;
};

}  // namespace pundo
