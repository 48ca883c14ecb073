#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

class Camera;
class Player;

// Carries the camera after the body, and sways it with the bob, the lean, strafing and landings. It sits on the camera.
class CameraControl : public Component {
public:
    static void Describe(Type<CameraControl>& type);

    void SetSmoothing(bool isActive) { smooth = isActive; }
    // Goes to the body at once.
    void Snap();

    Ref<Camera> mainCamera;
    std::vector<Ref<Camera>> additionalCameras;  // they copy the field of view
    bool smooth = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Follow(bool smoothly);
    void Sway();
    float StrafeRoll() const;
    float LookRoll() const;

    float camSmoothSpeed = 0.075f;  // seconds
    Vec3 CameraAnglesAnim{0};       // written by the camera's clips; degrees for each 75th of a second

    Ref<Player> player;
    float lerpSpeedAmt = 0;  // the smoothing time in effect, in seconds
    Vec3 tempLerpPos{0};     // the smoothed place of the body
    Vec3 dampVel{0};
    float dampOrg = 0;  // the smoothed height above it
    float dampVelocity = 0;
};

}  // namespace pundo
