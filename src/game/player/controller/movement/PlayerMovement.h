#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace pundo {

class AudioSource;
class InputManager;
class Ladder;
class Player;
class Sound;

// Moves the player's capsule: each physics step turns the input into the velocity that the body should have. Ground,
// gaits, water and ladders each have a source file of their own. Lengths are in metres, times in seconds.
class PlayerMovement : public Component {
public:
    // Hold sprints while the stick is at its edge, Toggle from one push to the next; Both tells them by the push's
    // length.
    enum class sprintType { Hold, Toggle, Both };
    enum class ClimbingState { None, Grabbing, Grabbed, Releasing };

    static void Describe(Type<PlayerMovement>& type);

    // Forgets the motion, and leaves the body alone.
    void Stop();
    // After the body was put somewhere else: ends a fall or a climb.
    void Relocated();
    void StopClimbing();
    bool IsClimbing() const { return climbingState != ClimbingState::None; }
    // Where the body is at this frame's moment between two physics steps.
    Vec3 ShownPosition() const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Event<bool> OnWater;
    Event<> OnJump;
    Event<> OnLand;
    Event<bool> OnCrouch;
    Event<int> OnFallDamage;

    // Settings that others read or change.
    Ref<CapsuleCollider> capsule;
    LayerMask groundMask = LayerMask::Only(0);
    float walkSpeed = 4;              // metres a second, as is sprintSpeed
    float sprintSpeed = 9;            // metres a second
    float speedMult = 1;              // a multiplier of both speeds
    float standingCamHeight = 0.89f;  // above the capsule's middle, as are all camera heights
    float leanDistance = 0.75f;       // metres
    float rotationLeanAmt = 20;       // degrees of roll for each metre of lean
    bool movementDisabled = false;
    bool allowJumping = true;
    bool allowCrouch = true;
    bool forwardSprintOnly = true;

    // State that others read.
    Vec3 velocity{0};  // the body's, as the last step began
    float inputX = 0;  // the move axes, each from -1 to 1
    float inputY = 0;  // -1 to 1
    bool moving = false;
    bool grounded = false;
    RayHit groundHitInfo;
    Vec3 lastOnGroundPosition{0};
    bool crouched = false;
    bool jumping = false;
    bool falling = false;
    float fallingDistance = 0;  // metres below where the fall began
    float midPos = 0.9f;        // the camera height that the posture asks for, in metres
    float camDampSpeed = 0;     // seconds the camera takes to get there
    bool sprint = false;        // the wish; sprintActive is the effect
    bool sprintActive = true;
    bool slowWalking = false;
    bool dashActive = false;
    bool inWater = false;
    bool swimming = false;
    bool belowWater = false;
    bool holdingBreath = false;
    bool canWaterJump = true;
    bool drowning = false;
    ClimbingState climbingState = ClimbingState::None;
    bool hoverClimbable = false;  // facing a ladder that "Interact" would grab
    bool leanState = false;
    float leanAmt = 0;  // to the right
    float leanPos = 0;  // the same, smoothed

private:
    static void DescribeGround(Type<PlayerMovement>& type);
    static void DescribeGaits(Type<PlayerMovement>& type);
    static void DescribeWater(Type<PlayerMovement>& type);
    static void DescribeClimbing(Type<PlayerMovement>& type);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    void UpdateCrouch();
    void SetCrouched(bool on);
    bool HasHeadRoom() const;
    void UpdateJump();
    void Jump();
    void Land();
    void ReadBodyAndInput();
    void UpdateSpeed();
    void UpdateHeight();
    void UpdateGroundState();
    void EndFall();
    void UpdateSpeedFactors();
    Vec3 InputDirection() const;
    void Move();
    void SteerInAir();
    float CurrentSpeed(bool canStep) const;
    void AnimateHands();
    void SetFalling(bool on);
    float HalfHeight() const;
    float Radius() const;
    float CheckRadius() const { return 0.9f * Radius(); }

    void CheckGround(Vec3 dir);
    void SnapDown(float gap);
    void CheckSlope(Vec3 dir);
    bool IsSteepFace(const RayHit& hit) const;
    Vec3 GetMoveDir(Vec3 dir, const RayHit& surface) const;
    void FollowSurface();
    bool CanStep(Vec3 dir) const;
    bool CanMoveToSlope() const;
    bool IsWalkable(Vec3 normal) const;
    RayHit CastDown(Vec3 origin, float reach) const;
    void ChooseMaterial();
    void FollowGround();
    void PushGround();
    Vec3 WayOffProp() const;
    void SlideOffProp();

    void UpdateSlowWalk();
    void UpdateSprint();
    void FollowSprintPush(bool pushed);
    void TryDash();
    Routine Dash();
    Vec3 DashVelocity(float baseSpeed) const;

    void EnterWater(Collider& volume);
    void LeaveWater();
    void UpdateWater();
    void SetSwimming(bool on);
    void SetBelowWater(bool on);
    void SetHoldingBreath(bool on);
    void SetStroking(bool on);
    void UpdateBreath();
    void SlowUnderWater();
    void SwimVertically();

    void TryClimbing(Ref<Ladder> ladder);
    void Climb(Ref<Ladder> ladder);
    void Climbing();
    bool Glide();
    void FinishGrab();
    void ClimbAlong();
    void Unclimb();
    void UpdateLean();
    float LeanTarget() const;

    Ref<Player> player;
    Ref<RigidBody> rigidbody;
    Ref<InputManager> inputManager;
    bool debug = false;

    // Walking
    float inputLerpSpeed = 90;             // per second
    float diagonalStrafeAmt = 0.7071f;     // a fraction of each axis when both are held
    float backwardSpeedPercentage = 0.6f;  // a fraction of the speed, not a percentage: walking backwards
    float strafeSpeedPercentage = 0.8f;    // a fraction of the speed, not a percentage: walking sideways
    float standingCapsuleHeight = 2;       // metres
    Vec2 inputSmoothed{0};
    Vec3 moveDirection{0};
    Vec3 playerBottomPos{0};
    Vec3 playerMiddlePos{0};
    Vec3 camPos{0};
    float speed = 0;      // metres a second, before the factors below
    float speedAmtX = 1;  // fraction of the speed while strafing, as is Y's for walking back
    float speedAmtY = 1;  // a fraction of the speed

    // Crouching
    float crouchSpeedMult = 0.55f;      // fraction of the speed kept while crouched
    float crouchCooldown = 0.57f;       // seconds
    float crouchingCamHeight = 0.45f;   // metres
    float crouchCapsuleHeight = 1.25f;  // metres
    float crouchSpeedAmt = 1;           // a fraction of the speed
    float lastCrouchTime = 0;           // by Time::Now(), in seconds
    bool crouchRisen = false;           // the camera has reached its height once
    bool crouchState = false;           // the last frame handled a press

    // Jumping and falling
    float jumpSpeed = 4;              // metres a second, upwards
    float antiBunnyHopFactor = 0.1f;  // seconds after a landing without a jump
    float gravityMultiplier = 2;      // times the world's gravity
    float gravityMax = 30;            // metres a second
    float airSpeedMultiplier = 0.5f;  // a multiplier of the speed in the air
    bool allowFallDamage = true;
    float fallDamageThreshold = 5.5f;  // metres of fall that do no harm
    float fallDamageMultiplier = 2;    // health points for each metre of the fall
    bool jumpBtn = true;               // released since the last landing
    float jumpTimer = 0;               // by Time::Now(), in seconds, as is the landing
    float landStartTime = -999;        // seconds
    float fallStartLevel = 0;          // metres, the height a fall began at
    float yVelocity = 0;               // metres a second
    Vec3 playerAirVelocity{0};

    // Ground
    Ref<PhysicsMaterial> groundedPhysMaterial, stayPhysMaterial, flyPhysMaterial;
    int slopeLimit = 40;                       // degrees
    Curve slopeSpeed{{{0, 1}, {1, 0}}, true};  // by the uphill angle as a part of the limit
    float maxStepHeight = 0.8f;                // metres
    float stepHeightRadius = 1.6f;             // how many radii the step test looks ahead
    Vec3 futureDirection{0};                   // of the movement, along the surface
    float slopeAngle = 0;                      // of that direction, in degrees uphill
    Vec3 steepFace{0};                         // level and away from a slope at the feet that is too steep; else zero
    Vec3 offProp{0};  // level and off a small thing that walkers may not use, under the body; else zero
    float lastOnGroundPositionTime = 0;  // by Time::Now(): when the spot on the ground is next kept

    // Sprinting, slow walking and dashing
    bool allowSprinting = true;
    bool jumpCancelsSprint = false;
    sprintType sprintMode = sprintType::Both;
    bool allowSlowWalking = true;
    float slowWalkSpeedMult = 0.55f;  // fraction of the speed kept while walking slowly
    bool allowDash = false;
    float dashSpeed = 15;  // metres a second, added at the dash's start
    Curve dashSpeedCurve{{{0, 1}, {1, 0}}, true};
    float dashTime = 1;            // seconds, as are the next two
    float dashActiveTime = 0.75f;  // seconds
    float dashCooldown = 1;        // seconds
    std::vector<Ref<Sound>> dashSounds;
    float dashSoundVolume = 0.5f;   // 0 to 1
    float sprintStart = -2;         // by Time::Now(), in seconds
    bool sprintStartState = false;  // the stick is at its edge
    bool dashState = false;         // a dash or its cooldown is running
    float dashCurrentForce = 0;     // metres a second, added to the pace
    Vec3 dashDirection{0};

    // Water
    float swimSpeed = 4;                  // metres a second
    float holdBreathDuration = 15;        // seconds
    float drownDamage = 7;                // health points, only logged
    float swimmingCamHeight = -0.2f;      // metres
    float swimmingCapsuleHeight = 1.25f;  // metres
    Ref<AudioSource> underwaterAudioSource, swimmingAudioSource;
    Ref<Sound> swimOnSurfaceSound, swimUnderSurfaceSound, fallInDeepWaterSound;
    std::vector<Ref<Sound>> fallInWaterSounds, divingInSounds, divingOutSounds;
    Ref<SceneObject> underwaterTint;  // shown while the eyes are under water
    Ref<Collider> currentWaterCollider;
    std::vector<Ref<Collider>> allWaterColliders;
    float enterWaterTime = 0;         // by Time::Now(), in seconds, as is the dive
    float diveStartTime = 0;          // seconds
    float drownStartTime = 0;         // by Time::Now(): the next drowning comes no sooner
    float swimmingVerticalSpeed = 0;  // metres a second, upwards
    bool stroking = false;
    RoutineHandle strokeFade;

    // Ladders
    bool allowClimbing = true;
    bool climbOnInteract = true;
    float climbingSpeed = 5;     // fiftieths of a metre a second
    float angleToClimb = 45;     // degrees
    float grabbingTime = 0.25f;  // seconds
    bool clampClimbingCameraRotate = true;
    float clampClimbingCameraAngle = 45;  // degrees of yaw to either side
    bool rotateClibbingCamera = true;
    Ref<AudioSource> climbingAudioSource;
    Ref<Ladder> activeLadder;
    bool climbInteract = false;  // the press in progress has already grabbed or let go
    float ladderTime = 0;        // seconds on the ladder
    Vec3 ladderStartPosition{0}, ladderTargetPosition{0};
    Quat ladderStartRotation = kNoRotation, ladderTargetRotation = kNoRotation;
    RoutineHandle climbingFade;

    // Leaning
    bool allowLeaning = true;
    float standLeanAmt = 1;   // fraction of leanDistance, as is the crouched one
    float crouchLeanAmt = 1;  // a fraction of leanDistance
    float leanVel = 0;        // of the lean, in its parts a second
};

}  // namespace pundo
