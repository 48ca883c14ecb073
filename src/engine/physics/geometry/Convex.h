#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace pundo {

// A convex volume placed in the world: a box, the hull of some points, or all that lies within a radius of a segment
// (a capsule, a sphere or a point).
struct Convex {
    enum class Kind { Round, Box, Hull };

    static Convex Sphere(Vec3 center, float radius);
    static Convex Capsule(Vec3 from, Vec3 to, float radius);
    static Convex Box(Vec3 center, Vec3 size, Quat rotation);
    static Convex Hull(Vec3 origin, Quat rotation, std::span<const Vec3> points);

    Bounds WorldBounds() const;
    // The radius of a sphere that fits inside; an estimate for a hull.
    float InnerRadius() const;

    Kind kind = Kind::Round;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};     // Box and Hull
    Vec3 half{0};                  // Box: half its size. Round: from the centre to one end of the segment
    float radius = 0;              // Round
    std::span<const Vec3> points;  // Hull: in its own frame, owned elsewhere
};

// Where two volumes are nearest to each other.
struct Gap {
    float distance;  // metres; negative when they overlap
    Vec3 point;      // on the second volume
    Vec3 normal;     // from the second towards the first
};

// Where a moving volume first touches another.
struct Impact {
    float distance;  // metres travelled
    Vec3 point;
    Vec3 normal;
};

Gap MeasureGap(const Convex& round, const Convex& other);
// Volumes that merely touch, as a box standing on the floor does, do not overlap.
bool Overlaps(const Convex& first, const Convex& second);
// Moves a round volume along a unit direction. Misses a target that it starts inside.
std::optional<Impact> Sweep(const Convex& round, Vec3 direction, float reach, const Convex& target);

}  // namespace pundo
