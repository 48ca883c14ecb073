#pragma once

#include "engine/physics/simulation/ColliderIndex.h"

class btRigidBody;

namespace pundo {

// The last step of a body so fast that it could have sunk deep into fixed scenery, or crossed it. Both corrections
// leave the velocity alone, so that the next step finds an ordinary contact and bounces.
class FastMove {
public:
    // `from` is where the body's middle began the step; its pose is that at the end.
    FastMove(const ColliderIndex& colliders, const btRigidBody& body, float innerRadius, Vec3 from)
        : colliders(colliders), body(body), innerRadius(innerRadius), from(from) {}

    // Holds the middle back so that the body only grazes the surface that it is heading for.
    Vec3 KeepShallow(Vec3 to) const;
    // Slides the middle along whatever it would have crossed.
    Vec3 KeepMiddleOut(Vec3 to) const;

private:
    std::optional<Impact> Sweep(Vec3 start, Vec3 direction, float reach) const;
    float Extent(Vec3 direction) const;

    const ColliderIndex& colliders;
    const btRigidBody& body;
    float innerRadius;
    Vec3 from;
};

}  // namespace pundo
