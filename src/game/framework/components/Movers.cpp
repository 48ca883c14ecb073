/*
 * Holds three components that work independently of each other. FollowObjectScript recomputes its
 * object's pose on every frame, RotateGameobjectScript starts a tween when asked, and
 * AnimatorRandomSpeed draws a speed at one chosen moment of its life or on request.
 */
#include "game/framework/components/Movers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace pundo {

void FollowObjectScript::Describe(Type<FollowObjectScript>& type) {
    type.Field("objectToFollow", &FollowObjectScript::objectToFollow);
    type.Field("followPosX", &FollowObjectScript::followPosX);
    type.Field("followPosY", &FollowObjectScript::followPosY);
    type.Field("followPosZ", &FollowObjectScript::followPosZ);
    type.Field("ThisRotXFollowObjRot", &FollowObjectScript::ThisRotXFollowObjRot);
    type.Field("ThisRotYFollowObjRot", &FollowObjectScript::ThisRotYFollowObjRot);
    type.Field("ThisRotZFollowObjRot", &FollowObjectScript::ThisRotZFollowObjRot);
}

void FollowObjectScript::OnFrame() {
    if (!objectToFollow) return;
    // The mask picks per axis: true takes the followed object's coordinate, false keeps this
    // object's own.
    const Vec3 position =
        glm::mix(Position(), objectToFollow->Position(), glm::bvec3(followPosX, followPosY, followPosZ));

    const AxisFollowEnum sources[] = {ThisRotXFollowObjRot, ThisRotYFollowObjRot, ThisRotZFollowObjRot};
    const Vec3 followed = objectToFollow->Euler();
    Vec3 angles = Object()->Euler();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // The enum starts with none, so X, Y and Z are 1 to 3 and one less is the index of the
        // angle. With ThisRotYFollowObjRot set to Z, angles[1] takes followed[2]. The order of
        // AxisFollowEnum must therefore stay as it is. Axes set to none keep their own angle.
        if (sources[axis] != AxisFollowEnum::none) angles[axis] = followed[static_cast<int>(sources[axis]) - 1];
    }
    Object()->SetPose(position, FromEuler(angles));
}

void RotateGameobjectScript::Describe(Type<RotateGameobjectScript>& type) {
    type.Field("rotInPlaceDur", &RotateGameobjectScript::rotInPlaceDur);
    type.Operation("SetRotInPlaceDur", &RotateGameobjectScript::SetRotInPlaceDur);
    // A pointer to the method would carry no default argument, so the lambda offers the form with
    // a target alone, which lasts rotInPlaceDur.
    type.Operation("RotateInPlace",
                   [](RotateGameobjectScript& self, Ref<SceneObject> target) { self.RotateInPlace(target); });
}

// The target must exist. Its angles are read once, at the call, so turning it during the tween
// does not change where this object ends up.
void RotateGameobjectScript::RotateInPlace(Ref<SceneObject> target, std::optional<float> dur) {
    Tween::Rotate(Object(), target->Euler(), dur.value_or(rotInPlaceDur)).With(Ease::InOutCubic);
}

void AnimatorRandomSpeed::Describe(Type<AnimatorRandomSpeed>& type) {
    type.Field("randomSpeedMultiplier", &AnimatorRandomSpeed::_randomSpeedMultiplier);
    type.Field("startOn", &AnimatorRandomSpeed::_startOn);
    type.Field("allowZeroSpeed", &AnimatorRandomSpeed::_allowZeroSpeed);
    type.Field("minimumRandomSpeed", &AnimatorRandomSpeed::_minimumRandomSpeed);
    type.Field("animatorSpeedMultParameterName", &AnimatorRandomSpeed::_animatorSpeedMultParameterName);
    type.Field("animator", &AnimatorRandomSpeed::_animator);
    type.Operation("RandomSpeed", &AnimatorRandomSpeed::RandomSpeed);
}

// The creation, first-frame and enabling hooks all come through here, and only the one that
// matches _startOn draws.
void AnimatorRandomSpeed::DrawIfDue(BeginningExecutionEnum moment) {
    if (moment == _startOn) RandomSpeed();
}

// Draws again while the speed is too close to zero in either direction: with a smallest of 0.1,
// 0.05 is redrawn and -0.4 is kept. A range such as 0 to 0.05 can never satisfy that, so after 100
// redraws the last value is used as it is. If zero is allowed, the first draw stands.
void AnimatorRandomSpeed::RandomSpeed() {
    constexpr int maxRedraws = 100;
    if (!_animator) _animator = Get<Animator>();
    const float smallest = _allowZeroSpeed ? 0 : std::abs(_minimumRandomSpeed);
    float speed = Random::Real(_randomSpeedMultiplier);
    for (int i = 0; i < maxRedraws && std::abs(speed) < smallest; ++i) speed = Random::Real(_randomSpeedMultiplier);
    if (_animator) _animator->SetFloat(_animatorSpeedMultParameterName, speed);
}

}  // namespace pundo
