#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace pundo {

class Player;

// Fits the head bob's clip, strength and pace to the gait, and widens the view for a sprint. It sits beside the hub.
class CameraBobAnims : public Component {
public:
    static void Describe(Type<CameraBobAnims>& type);
    // The player's setting.
    static bool IsHeadBobOn();

    void PlayIdleAnim() { PlayAnim("Idle"); }
    void PlayWalkAnim() { PlayAnim("Walk"); }
    void PlaySprintAnim() { PlayAnim("Sprint"); }
    void PlayClimbingAnim() { PlayAnim("Climbing"); }

    float defaultFov = 75;          // degrees
    float sprintFov = 85;           // degrees
    float sprintStrafeRoll = 2;     // degrees
    float walkStrafeRoll = 1;       // degrees
    float lookRoll = 1;             // degrees
    float swimLookRoll = 1;         // degrees
    float side = 0;                 // weighs the look roll
    float rollReturnSpeed = 4;      // per second
    float rollReturnSpeedSwim = 2;  // per second

    // The strengths in effect.
    Vec2 camPositionBobAmt{0};
    Vec3 camAngleBobAmt{0};

private:
    void OnCreate() override;
    void OnFrame() override;

    void PlayAnim(std::string_view trigger);
    void EaseFieldOfView();
    void ChooseGait();
    bool WantsSprintBob() const;
    void EaseStrengths();

    Vec2 walkPositionBob{1}, sprintPositionBob{1}, crouchPositionBob{1};
    Vec3 walkAngleBob{1}, sprintAngleBob{1}, crouchAngleBob{1};
    float walkBobSpeed = 1;           // times the bob's plain pace, as are the sprint's and the crouch's
    float sprintBobSpeed = 1;         // times the bob's plain pace
    float crouchBobSpeed = 1;         // times the bob's plain pace
    float swimBobSpeedFactor = 0.6f;  // fraction of the walking bob's pace while swimming

    Ref<Player> player;
    float nextFov = 75;      // degrees, vertical
    float dampFOV = 0;       // of the field of view, in degrees a second
    float moveInputAmt = 0;  // how hard the player moves, 0..1
};

}  // namespace pundo
