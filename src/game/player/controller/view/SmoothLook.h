#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Player;

// Turns the first-person view by the look input, or towards a point. It sits on the camera root. Angles are in degrees.
class SmoothLook : public Component {
public:
    static void Describe(Type<SmoothLook>& type);

    // The view's Euler angles: pitch x, positive down, and yaw y.
    void SetRotation(float x, float y);
    // Makes this the rotation that the look is measured from, and looks along it.
    void Recentre(Quat rotation);
    void LookAt(Vec3 pos, float tweenDur, float startDelay = 0);
    void StopLookAtTween();
    void RestoreDefaults();
    void RestoreYawLimit() { maxXAngle = defaults.maxXAngle; }

    float sensitivityMouse = 0.2f;  // degrees a unit of mouse movement; the stick's, degrees a second before its curve
    float sensitivityGamepad = 2;   // degrees a second at full tilt, before the curve
    float verticalSensitivityMultiplier = 1;  // -1 inverts
    float sensitivityAmt = 4;                 // in effect; it follows currentSensitivity a frame later
    float currentSensitivity = 0;             // that of this frame's device
    float maxXAngle = 360;                    // degrees to either side
    float rotationX = 0;                      // to the right of originalRotation
    float rotationY = 0;                      // upwards
    Quat originalRotation = kNoRotation;
    bool smooth = true;

private:
    struct Settings {
        float maxXAngle, minimumYAngle, maximumYAngle;  // degrees
        float sensitivityMouse, sensitivityGamepad, smoothSpeedMouse,
            smoothSpeedGamepad;  // as the fields of the same names below
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void MeasureFromHere();
    Vec2 ScaledInput() const;
    Quat TargetRotation() const;
    void TurnTowards(Vec3 pos, float seconds);

    Curve sensitivityGamepadCurve{{{0, 0}, {1, 1}}, true};  // by the stick's value; counts between 1 and 10
    float minimumYAngle = -89;                              // degrees of pitch, as is the max
    float maximumYAngle = 89;                               // degrees
    float smoothSpeedMouse = 0.75f;   // the part of the way that the view goes in a sixtieth of a second
    float smoothSpeedGamepad = 0.6f;  // the same, for the stick

    Ref<Player> player;
    Settings defaults{};
    bool isGamepad = false;
    Tween lookAtXTweenId, lookAtYTweenId, lookAtDelayTweenId;
};

}  // namespace pundo
