/*
 * Switches a character's limbs between falling freely and being held as kinematic bodies, and can
 * push the main body away from a source. Waking switches the ragdoll off, so a character starts
 * out held.
 */
#include "game/ui/animation/RagdollController.h"

#include "engine/physics/Physics.h"

namespace pundo {
namespace {

void Halt(RigidBody& limb) {
    if (limb.IsKinematic()) return;
    limb.SetVelocity(Vec3(0));
    limb.SetAngularVelocity(Vec3(0));
}

}  // namespace

void RagdollController::Describe(Type<RagdollController>& type) {
    type.Field("ragdollCollider", &RagdollController::ragdollCollider);
    type.Field("ragdollRigid", &RagdollController::ragdollRigid);
    type.Field("bodyRigid", &RagdollController::bodyRigid);
}

void RagdollController::SetRagdoll(bool on, Ref<SceneObject> forceSource, float forceValue) {
    if (ragdollCollider.empty() || ragdollRigid.empty()) return;
    bodyRigid->SetKinematic(!on);
    for (const auto& collider : ragdollCollider) collider->SetEnabled(on);
    for (const auto& limb : ragdollRigid) {
        // Halt skips a kinematic limb, so it is called on both sides of the switch: the first call
        // stops a limb that is about to be held, the second one that has just been let go.
        Halt(*limb);
        limb->SetKinematic(!on);
        Halt(*limb);
        limb->SetDetectCollisions(on);
    }
    // Pushed only after the switch above, since a kinematic body does not respond to forces.
    if (forceSource) bodyRigid->AddForce(RagdollForceDirection(*forceSource, forceValue));
}

Vec3 RagdollController::RagdollForceDirection(const SceneObject& source, float force) const {
    return (Position() - source.Position()) * force;
}

}  // namespace pundo
