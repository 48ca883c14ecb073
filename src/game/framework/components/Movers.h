#pragma once

#include <string>

#include "engine/scene/Component.h"

// Small components that move or animate their object.
namespace pundo {

class Animator;

// Copies chosen parts of another object's position and rotation.
class FollowObjectScript : public Component {
public:
    enum class AxisFollowEnum { none, X, Y, Z };

    static void Describe(Type<FollowObjectScript>& type);

    Ref<SceneObject> objectToFollow;

private:
    void OnFrame() override;

    bool followPosX = false;
    bool followPosY = false;
    bool followPosZ = false;
    // Which of the other object's Euler angles each of this one's takes.
    AxisFollowEnum ThisRotXFollowObjRot = AxisFollowEnum::none;
    AxisFollowEnum ThisRotYFollowObjRot = AxisFollowEnum::none;
    AxisFollowEnum ThisRotZFollowObjRot = AxisFollowEnum::none;
};

// Turns its object smoothly to face the way another one does.
class RotateGameobjectScript : public Component {
public:
    static void Describe(Type<RotateGameobjectScript>& type);

    void SetRotInPlaceDur(float dur) { rotInPlaceDur = dur; }
    void RotateInPlace(Ref<SceneObject> target, std::optional<float> dur = {});

private:
    float rotInPlaceDur = 0.25f;  // seconds
};

// Gives an animator a random speed, so that copies of one thing do not move in step.
class AnimatorRandomSpeed : public Component {
public:
    enum class BeginningExecutionEnum { Created, FirstFrame, Enabled };

    static void Describe(Type<AnimatorRandomSpeed>& type);

    void RandomSpeed();

private:
    void OnCreate() override { DrawIfDue(BeginningExecutionEnum::Created); }
    void OnFirstFrame() override { DrawIfDue(BeginningExecutionEnum::FirstFrame); }
    void OnEnable() override { DrawIfDue(BeginningExecutionEnum::Enabled); }
    void DrawIfDue(BeginningExecutionEnum moment);

    Vec2 _randomSpeedMultiplier{1, 1};
    BeginningExecutionEnum _startOn = BeginningExecutionEnum::Enabled;
    bool _allowZeroSpeed = false;
    float _minimumRandomSpeed = 0.1f;  // times the clip's speed, in either direction
    std::string _animatorSpeedMultParameterName = "Speed";
    Ref<Animator> _animator;
};

}  // namespace pundo
