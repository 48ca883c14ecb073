#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class RigidBody;

// Lets a character's limbs fall as bodies, and takes them back. The caller stops and starts the animator.
class RagdollController : public Component {
public:
    static void Describe(Type<RagdollController>& type);

    // With a source, the body is pushed away from it. A character without limbs ignores the call.
    void SetRagdoll(bool on, Ref<SceneObject> forceSource = {}, float forceValue = 0);
    // Grows with the distance from the source.
    Vec3 RagdollForceDirection(const SceneObject& source, float force) const;
    Ref<RigidBody> BodyRigid() const { return bodyRigid; }

private:
    void OnCreate() override { SetRagdoll(false); }

    std::vector<Ref<Collider>> ragdollCollider;
    std::vector<Ref<RigidBody>> ragdollRigid;
    Ref<RigidBody> bodyRigid;
};

}  // namespace pundo
