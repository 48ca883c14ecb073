#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class Camera;
class Player;

// Carries the camera after the body, and sways it with the bob, the lean, strafing and landings. It sits on the camera.
// The eye keeps out of what the body walks into: it stays a little way back from a wall or a head ahead of it, so that
// the view shows the thing rather than a screenful of its texture, and never swings into one with the bob or the lean.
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
    // Where the eye goes instead of the point that it is carried to, from the body's middle at the same height.
    Vec3 KeptClear(Vec3 eye, bool smoothly);
    void Sway();
    float StrafeRoll() const;
    float LookRoll() const;

    float camSmoothSpeed = 0.075f;           // seconds
    LayerMask clearOf = LayerMask::Only(0);  // what the eye keeps out of
    float eyeRadius = 0.12f;                 // metres; a ball round the eye that holds the near plane's corners
    float clearAhead = 0;                    // metres kept between the eye and what lies straight ahead; 0 for none
    float headHeight = 0.5f;                 // metres below the eye down to which what lies ahead counts
    float mostSetBack = 0.3f;                // metres that the eye may go back from the body's middle for it
    float setBackSpeed = 2;                  // metres a second
    Vec3 CameraAnglesAnim{0};                // written by the camera's clips; degrees for each 75th of a second

    Ref<Player> player;
    float lerpSpeedAmt = 0;  // the smoothing time in effect, in seconds
    Vec3 tempLerpPos{0};     // the smoothed place of the body
    Vec3 dampVel{0};
    float dampOrg = 0;         // the smoothed height above it
    float dampVelocity = 0;    // metres a second
    float setBack = 0;         // metres that the eye stands back from where it is carried
    Vec3 backwards{0, 0, -1};  // the way it stands back, away from the view
};

}  // namespace pundo
