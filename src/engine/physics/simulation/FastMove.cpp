/*
 * Corrects where a body's middle ends a step by sweeping spheres from where it began. KeepShallow
 * limits how deep the whole shape sinks into a surface, and KeepMiddleOut keeps the middle itself
 * from crossing one. Both go through Sweep and follow surfaces for at most three hits.
 */
#include "engine/physics/simulation/FastMove.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/scene/Layers.h"

namespace pundo {
namespace {

constexpr float kGraze = 0.005f;  // metres
constexpr float kSkin = 0.001f;
constexpr int kMostSlides = 3;

}  // namespace

Vec3 FastMove::KeepShallow(Vec3 to) const {
    const float reach = Distance(from, to) + body.getCollisionShape()->getAngularMotionDisc();
    Vec3 start = from, direction = Normalized(to - from);
    // What skims the floor is heading for the wall beyond it too.
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const auto impact = Sweep(start, direction, reach);
        if (!impact) break;
        // For a floor at y = 0, a middle ending at 0.1 and an extent of 0.5, the depth is 0.4, and
        // the middle rises by 0.395. The clamp never lifts it past the height where it began.
        const float depth = Dot(impact->point - to, impact->normal) + Extent(-impact->normal);
        to += impact->normal * Clamp(depth - kGraze, 0, std::max(Dot(from - to, impact->normal), 0.0f));
        start += direction * impact->distance + impact->normal * kSkin;
        direction = Normalized(ProjectOnPlane(direction, impact->normal));
    }
    return to;
}

Vec3 FastMove::KeepMiddleOut(Vec3 to) const {
    Vec3 reached = from;
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const Vec3 direction = Normalized(to - reached);
        const auto impact = Sweep(reached, direction, Distance(reached, to));
        if (!impact) return to;
        reached += direction * impact->distance + impact->normal * kSkin;
        to = reached + ProjectOnPlane(to - reached, impact->normal);
    }
    // The slides are used up with the rest of the way unchecked, so the middle stays at the last
    // point reached.
    return reached;
}

std::optional<Impact> FastMove::Sweep(Vec3 start, Vec3 direction, float reach) const {
    const LayerMask meets{static_cast<std::uint32_t>(body.getBroadphaseHandle()->m_collisionFilterMask)};
    // Parts of dynamic bodies, this one's included, have no fixedActor and are passed over.
    const auto blocks = [&](const ColliderProxy& other) { return other.fixedActor && meets.Has(other.layer); };
    // The smaller sphere catches what the larger one starts inside.
    for (const float share : {0.8f, 0.2f}) {
        const Convex sphere = Convex::Sphere(start, innerRadius * share);
        if (const auto hit = colliders.Cast(sphere, direction, reach, blocks)) return hit->impact;
    }
    return std::nullopt;
}

float FastMove::Extent(Vec3 direction) const {
    // Turning the direction onto the x axis lets the box's high x give the shape's reach that way
    // from its middle.
    const btTransform turned(shortestArcQuat(ToBullet(direction), {1, 0, 0}) * body.getOrientation());
    btVector3 low, high;
    body.getCollisionShape()->getAabb(turned, low, high);
    return high.x();
}

}  // namespace pundo
