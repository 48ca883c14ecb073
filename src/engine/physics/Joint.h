#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// Pins its object's RigidBody, at the object's origin, to the nearest body above it, as a limb hangs from a trunk.
// It holds while both are dynamic, and its limits count from the pose in which it took hold.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    float swing = 45;     // degrees that the limb may lean away from its axis
    float twist = 20;     // degrees that it may turn about it
    Vec3 axis{0, -1, 0};  // along the limb, in the object's frame
};

}  // namespace pundo
