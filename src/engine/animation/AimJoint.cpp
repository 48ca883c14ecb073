/*
 * Turns a joint towards the weighted sum of the directions to its targets. While enabled, the
 * component is registered with the AnimationSystem. Pose limits the aim in the parent's space and
 * blends it over the joint's unaimed rotation.
 */
#include "engine/animation/AimJoint.h"

#include "engine/animation/AnimationSystem.h"

namespace pundo {
namespace {

// Degrees. The aim lets go of a target that passes behind, instead of whipping round to the other side.
constexpr float kLetGoFrom = 110;
constexpr float kLetGoBy = 160;

}  // namespace

void AimJoint::Target::Describe(Type<Target>& type) {
    type.Field("object", &Target::object);
    type.Field("weight", &Target::weight);
}

void AimJoint::Describe(Type<AimJoint>& type) {
    type.Field("targets", &AimJoint::targets);
    type.Field("weight", &AimJoint::weight);
    type.Field("maxYaw", &AimJoint::maxYaw);
    type.Field("maxPitch", &AimJoint::maxPitch);
    type.Field("eyeHeight", &AimJoint::eyeHeight);
}

void AimJoint::OnEnable() {
    World<AnimationSystem>().aimJoints.Add(*this);
}

void AimJoint::OnDisable() {
    World<AnimationSystem>().aimJoints.Remove(*this);
}

Vec3 AimJoint::AimDirection() const {
    Vec3 sum(0);
    for (const Target& target : targets) {
        if (target.object) sum += target.weight * Normalized(target.object->Position() - Position() - kUp * eyeHeight);
    }
    const Ref<SceneObject> parent = Object()->Parent();
    return parent ? parent->DirectionToLocal(sum) : sum;
}

void AimJoint::Pose() {
    if (weight <= 0 && !aimed) return;
    SceneObject& joint = *Object();
    // Any rotation other than the one written last time was set from elsewhere and becomes the new
    // base. Otherwise the old base stays, so the aim never builds on itself.
    if (aimed != joint.LocalRotation()) unaimed = joint.LocalRotation();

    const Vec3 direction = weight > 0 ? AimDirection() : Vec3(0);
    if (direction == Vec3(0)) {
        joint.SetLocalRotation(unaimed);
        aimed.reset();
        return;
    }
    const float yaw = DeltaAngle(0, Yaw(direction));
    const float pitch = Degrees(std::atan2(-direction.y, Length(Flat(direction))));
    // Full up to a yaw of 110 degrees and nothing from 160: at 135 the factor is 0.5. Targets on
    // opposite sides shorten the sum, which weakens the aim too.
    const float strength = weight * Clamp01(Length(direction)) * InverseLerp(kLetGoBy, kLetGoFrom, std::abs(yaw));
    const Quat aim = FromEuler(Clamp(pitch, -maxPitch, maxPitch), Clamp(yaw, -maxYaw, maxYaw), 0);
    joint.SetLocalRotation(Slerp(unaimed, aim, strength));
    aimed = joint.LocalRotation();
}

}  // namespace pundo
