/*
 * Measures how far convex volumes are apart, whether they overlap and where a moving one first
 * hits. A round volume is handled as a thin core, a point or a segment, and its radius is
 * subtracted from the distance between cores. MeasureGap picks a closed form by the kind of its
 * second volume and uses Bullet's GJK for hulls. Overlaps and Sweep build on it, except for pairs
 * of boxes and rays against boxes, which have their own tests. Rotations must be unit quaternions,
 * because the conjugate serves as the inverse.
 */
#include "engine/physics/geometry/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <array>

#include "engine/physics/geometry/BulletMath.h"

// Boxes and round volumes are measured in closed form: the general algorithm gives noisy normals against boxes the
// size of a street, and the player's movement follows those normals.

namespace pundo {
namespace {

constexpr float kTouchTolerance = 0.001f;  // metres
constexpr float kSweepTolerance = 0.0001f;
constexpr float kTiny = 1e-6f;

// Shows Bullet a volume without its radius, relative to an origin near by.
class CoreShape : public btConvexInternalShape {
public:
    CoreShape(const Convex& volume, Vec3 origin) : volume(volume), offset(volume.center - origin) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(offset + Furthest(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* furthest,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) furthest[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    // Finds the core's point furthest along a direction, which is what GJK asks of a shape. Boxes
    // and hulls choose a corner in their own frame and turn it back. A hull needs at least one
    // point, since the result of max_element is dereferenced.
    Vec3 Furthest(Vec3 direction) const {
        if (volume.kind == Convex::Kind::Round)
            return glm::dot(direction, volume.half) < 0 ? -volume.half : volume.half;
        const Vec3 local = glm::conjugate(volume.rotation) * direction;
        if (volume.kind == Convex::Kind::Box) {
            return volume.rotation * glm::mix(volume.half, -volume.half, glm::lessThan(local, Vec3(0)));
        }
        return volume.rotation *
               *std::ranges::max_element(volume.points, {}, [&](Vec3 point) { return glm::dot(point, local); });
    }

    // Held by reference, so a CoreShape must not outlive its volume.
    const Convex& volume;
    Vec3 offset;
};

// Moves both surfaces out from the nearest points of the cores: cores 1 m apart with radii 0.3 and
// 0.2 leave a gap of 0.5. Cores that coincide give no direction, so up is used.
Gap GapBetweenCores(Vec3 onFirst, Vec3 onSecond, float firstRadius, float secondRadius) {
    const float distance = glm::distance(onFirst, onSecond);
    const Vec3 normal = distance > kTiny ? (onFirst - onSecond) / distance : kUp;
    return {distance - firstRadius - secondRadius, onSecond + normal * secondRadius, normal};
}

// Both cores are placed relative to the first centre, which keeps coordinates small and floats
// precise far from the world's origin; the point is moved back at the end.
Gap GeneralGap(const Convex& first, const Convex& second) {
    const CoreShape firstCore(first, first.center), secondCore(second, first.center);
    const btTransform& identity = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&firstCore, identity, &secondCore, identity, {0, 1, 0}, result)) {
        // Distance gives no result when the cores themselves meet. The reported depth is then
        // nominal: even with both radii zero it is 2 mm, past the 1 mm that Overlaps lets pass.
        return {-first.radius - second.radius - 2 * kTouchTolerance, first.center, {0, 1, 0}};
    }
    Gap gap =
        GapBetweenCores(FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1]), first.radius, second.radius);
    gap.point += first.center;
    return gap;
}

// Where, from -1 to 1, a round volume's segment is nearest to a point.
float NearestAlong(const Convex& round, Vec3 point) {
    const float lengthSquared = glm::dot(round.half, round.half);
    if (lengthSquared < kTiny) return 0;
    return std::clamp(glm::dot(point - round.center, round.half) / lengthSquared, -1.0f, 1.0f);
}

// Finds the nearest points of two segments. It starts on the first where the endless lines come
// closest, or beside the second's centre when they are parallel and `skew` vanishes. Clamping to
// an end can shift the answer, so it then projects onto the second and back onto the first.
Gap RoundGap(const Convex& first, const Convex& second) {
    const Vec3 offset = second.center - first.center;
    const Vec3 across = glm::cross(first.half, second.half);
    const float skew = glm::dot(across, across);
    float along = NearestAlong(first, second.center);
    if (skew > kTiny * kTiny) along = std::clamp(glm::dot(glm::cross(offset, second.half), across) / skew, -1.0f, 1.0f);
    const Vec3 onSecond = second.center + second.half * NearestAlong(second, first.center + first.half * along);
    const Vec3 onFirst = first.center + first.half * NearestAlong(first, onSecond);
    return GapBetweenCores(onFirst, onSecond, first.radius, second.radius);
}

// The point of a segment that is nearest to a box around the origin. The distance is convex along the segment.
Vec3 NearestToBox(Vec3 from, Vec3 to, Vec3 half) {
    const Vec3 along = to - from;
    const auto slope = [&](Vec3 point) { return glm::dot(point - glm::clamp(point, -half, half), along); };
    if (slope(from) >= 0) return from;
    if (slope(to) <= 0) return to;
    // `from` keeps a negative slope and `to` one of zero or more, so the minimum stays between
    // them. Sixteen halvings narrow a 2 m segment to about 0.03 mm.
    for (int i = 0; i < 16; ++i) {
        const Vec3 middle = (from + to) * 0.5f;
        (slope(middle) < 0 ? from : to) = middle;
    }
    return to;
}

// The shortest way out for a segment that cuts a box around the origin.
Gap EscapeFromBox(Vec3 center, Vec3 reach, Vec3 inside, Vec3 half) {
    // How far the segment must move along each axis to clear the box. With half sizes of 1 and a
    // point at (0.8, 0, 0) the depths are 0.2, 1 and 1, so it leaves through +x with a distance of
    // -0.2.
    const Vec3 depths = half + glm::abs(reach) - glm::abs(center);
    const int axis = depths.y <= std::min(depths.x, depths.z) ? 1 : depths.x <= depths.z ? 0 : 2;
    Gap gap{-depths[axis], inside, Vec3(0)};
    gap.normal[axis] = center[axis] < 0 ? -1 : 1;
    gap.point[axis] = gap.normal[axis] * half[axis];
    return gap;
}

// Works in the box's frame, where its faces lie along the axes. Once the segment is within 0.1 mm
// of the box, the two nearest points no longer give a reliable direction, so the way out is taken
// from the faces.
Gap BoxGap(const Convex& round, const Convex& box) {
    const Quat toBox = glm::conjugate(box.rotation);
    const Vec3 center = toBox * (round.center - box.center);
    const Vec3 reach = toBox * round.half;
    const Vec3 onSegment = NearestToBox(center - reach, center + reach, box.half);
    const Vec3 onBox = glm::clamp(onSegment, -box.half, box.half);
    const Gap local = glm::distance(onSegment, onBox) > kSweepTolerance ? GapBetweenCores(onSegment, onBox, 0, 0)
                                                                        : EscapeFromBox(center, reach, onBox, box.half);
    return {local.distance - round.radius, box.center + box.rotation * local.point, box.rotation * local.normal};
}

// Two boxes are apart if their extents are apart along one of 15 axes: three face normals of each,
// and nine cross products of their edges.
bool BoxesOverlap(const Convex& first, const Convex& second) {
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation), secondAxes = glm::mat3_cast(second.rotation);
    const auto separates = [&](Vec3 axis) {
        const float length = glm::length(axis);
        const float reach =
            glm::dot(glm::abs(axis * firstAxes), first.half) + glm::dot(glm::abs(axis * secondAxes), second.half);
        // The axes are not normalised, so the tolerance is scaled by their length. Near-parallel
        // edges give a cross product close to zero, which can decide nothing and is skipped.
        return length > 0.001f &&
               std::abs(glm::dot(second.center - first.center, axis)) > reach - kTouchTolerance * length;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(firstAxes[i]) || separates(secondAxes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(firstAxes[i], secondAxes[j]))) return false;
        }
    }
    return true;
}

// Clips the ray against the three pairs of faces; the latest entry is the hit. From (-3, 0, 0)
// along +x against half sizes of 1, it enters at 2 and would leave at 4.
std::optional<Impact> RayOnBox(Vec3 origin, Vec3 direction, float reach, const Convex& box) {
    const Quat toBox = glm::conjugate(box.rotation);
    const Vec3 start = toBox * (origin - box.center), heading = toBox * direction;
    float entry = -kInfinity, exit = reach;
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(heading[axis]) < kTiny) {
            if (std::abs(start[axis]) > box.half[axis] + kSweepTolerance) return std::nullopt;
            continue;
        }
        const float side = heading[axis] > 0 ? -1 : 1;
        const float near = (side * box.half[axis] - start[axis]) / heading[axis];
        exit = std::min(exit, (-side * box.half[axis] - start[axis]) / heading[axis]);
        if (near > entry) {
            entry = near;
            normal = Vec3(0);
            normal[axis] = side;
        }
    }
    // A negative entry means that the ray starts inside the box or past it. As `exit` began at
    // `reach`, the second test also rejects a box that is too far away.
    if (entry < 0 || entry > exit) return std::nullopt;
    return Impact{entry, origin + direction * entry, box.rotation * normal};
}

}  // namespace

Convex Convex::Sphere(Vec3 center, float radius) {
    return {.center = center, .radius = radius};
}

Convex Convex::Capsule(Vec3 from, Vec3 to, float radius) {
    return {.center = (from + to) * 0.5f, .half = (to - from) * 0.5f, .radius = radius};
}

Convex Convex::Box(Vec3 center, Vec3 size, Quat rotation) {
    return {.kind = Kind::Box, .center = center, .rotation = rotation, .half = glm::abs(size) * 0.5f};
}

Convex Convex::Hull(Vec3 origin, Quat rotation, std::span<const Vec3> points) {
    return {.kind = Kind::Hull, .center = origin, .rotation = rotation, .points = points};
}

Bounds Convex::WorldBounds() const {
    if (kind == Kind::Hull) {
        Vec3 low(kInfinity), high(-kInfinity);
        for (const Vec3 point : points) {
            low = glm::min(low, rotation * point);
            high = glm::max(high, rotation * point);
        }
        return {center + low, center + high};
    }
    Vec3 reach = glm::abs(half) + radius;
    if (kind == Kind::Box) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    }
    return {center - reach, center + reach};
}

float Convex::InnerRadius() const {
    if (kind == Kind::Round) return radius;
    // A hull takes a quarter of its unrotated bounds, half of what a box of that size gets: bounds
    // of 4 by 2 by 2 yield 0.5.
    const Vec3 reach = kind == Kind::Box ? half : Hull(center, kNoRotation, points).WorldBounds().Size() * 0.25f;
    return std::min({reach.x, reach.y, reach.z});
}

// `round` must be of kind Round: the closed forms read its `half` as a segment and ignore its
// rotation.
Gap MeasureGap(const Convex& round, const Convex& other) {
    switch (other.kind) {
        case Convex::Kind::Round: return RoundGap(round, other);
        case Convex::Kind::Box: return BoxGap(round, other);
        case Convex::Kind::Hull: break;
    }
    return GeneralGap(round, other);
}

bool Overlaps(const Convex& first, const Convex& second) {
    if (first.kind == Convex::Kind::Box && second.kind == Convex::Kind::Box) return BoxesOverlap(first, second);
    const Gap gap = first.kind == Convex::Kind::Round    ? MeasureGap(first, second)
                    : second.kind == Convex::Kind::Round ? MeasureGap(second, first)
                                                         : GeneralGap(first, second);
    return gap.distance < -kTouchTolerance;
}

std::optional<Impact> Sweep(const Convex& round, Vec3 direction, float reach, const Convex& target) {
    const bool isRay = round.radius == 0 && round.half == Vec3(0);
    if (isRay && target.kind == Convex::Kind::Box) return RayOnBox(round.center, direction, reach, target);

    Convex mover = round;
    // The normal is read from the gap between the two cores, so some must remain.
    if (target.radius == 0) mover.radius = std::max(mover.radius, kTouchTolerance);

    // Advancing to the plane that separates the two never overshoots, and converges in a few rounds.
    float travelled = 0;
    for (int attempt = 0; attempt < 32; ++attempt) {
        mover.center = round.center + direction * travelled;
        const Gap gap = MeasureGap(mover, target);
        if (travelled == 0 && gap.distance < -kSweepTolerance) return std::nullopt;
        if (travelled > 0 && gap.distance < kSweepTolerance) return Impact{travelled, gap.point, gap.normal};
        // How fast the gap closes per metre travelled. At the start this is tested before contact,
        // so a volume resting on a floor can still slide along it or leave it.
        const float closing = -glm::dot(direction, gap.normal);
        if (closing < kSweepTolerance) return std::nullopt;
        if (gap.distance < kSweepTolerance) return Impact{0, gap.point, gap.normal};
        // A gap of 1 m that closes at 0.5 allows an advance of 2 m.
        travelled += gap.distance / closing;
        if (travelled > reach) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace pundo
