/*
 * Turns the move axes and buttons into velocity changes on the player's rigid body. Frames handle
 * button presses, posture, the glides on and off a ladder, and water. Physics steps read the body
 * and the input, ease speed and height, act on the ground state, and then either move or climb.
 * The two sides meet in shared state such as jumping, crouched and yVelocity: a jump starts in a
 * frame, and the steps after it carry it on. Both do nothing while the player cannot control the
 * figure.
 */
#include "game/player/controller/movement/PlayerMovement.h"

#include "engine/animation/Animator.h"
#include "game/framework/input/InputManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/view/CameraBobAnims.h"
#include "game/player/controller/view/SmoothLook.h"

namespace pundo {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kMaxVelocityChange = 5;  // metres a second, in one step along one axis
constexpr float kAcceleration = 15;      // metres a second squared
constexpr float kSwimInputLerpSpeed = 3;
constexpr float kHardLanding = 2;  // metres

// Within 0.1 of the target the speed is left as it is, so it may rest slightly off. The slowing
// rate applies only above the target; speeding up always uses kAcceleration.
float Ramp(float speed, float target, float slowing = kAcceleration) {
    if (std::abs(speed - target) <= 0.1f) return speed;
    return MoveTowards(speed, target, (speed > target ? slowing : kAcceleration) * kStep);
}

// Lets a speed factor sink to its bound while something slows the player, and rise back to 1 afterwards.
void EaseFactor(float& factor, bool slowed, float bound) {
    // The factor changes by 1 a second, so sinking from 1 to a crouch bound of 0.55 takes 0.45 s.
    // This holds only if it runs once per physics step.
    factor = MoveTowards(factor, slowed ? bound : 1, kStep);
}

}  // namespace

void PlayerMovement::Describe(Type<PlayerMovement>& type) {
    type.Field("capsule", &PlayerMovement::capsule).Required();
    type.Field("debug", &PlayerMovement::debug);
    type.Field("inputLerpSpeed", &PlayerMovement::inputLerpSpeed);
    type.Field("gravityMultiplier", &PlayerMovement::gravityMultiplier);
    type.Field("gravityMax", &PlayerMovement::gravityMax);
    type.Field("airSpeedMultiplier", &PlayerMovement::airSpeedMultiplier);
    type.Field("walkSpeed", &PlayerMovement::walkSpeed);
    type.Field("diagonalStrafeAmt", &PlayerMovement::diagonalStrafeAmt);
    type.Field("backwardSpeedPercentage", &PlayerMovement::backwardSpeedPercentage);
    type.Field("strafeSpeedPercentage", &PlayerMovement::strafeSpeedPercentage);
    type.Field("standingCamHeight", &PlayerMovement::standingCamHeight);
    type.Field("standingCapsuleHeight", &PlayerMovement::standingCapsuleHeight);
    type.Field("movementDisabled", &PlayerMovement::movementDisabled);
    type.Field("crouchSpeedMult", &PlayerMovement::crouchSpeedMult);
    type.Field("crouchCooldown", &PlayerMovement::crouchCooldown);
    type.Field("crouchingCamHeight", &PlayerMovement::crouchingCamHeight);
    type.Field("crouchCapsuleHeight", &PlayerMovement::crouchCapsuleHeight);
    type.Field("allowJumping", &PlayerMovement::allowJumping);
    type.Field("jumpSpeed", &PlayerMovement::jumpSpeed);
    type.Field("antiBunnyHopFactor", &PlayerMovement::antiBunnyHopFactor);
    type.Field("allowFallDamage", &PlayerMovement::allowFallDamage);
    type.Field("fallDamageThreshold", &PlayerMovement::fallDamageThreshold);
    type.Field("fallDamageMultiplier", &PlayerMovement::fallDamageMultiplier);
    DescribeGround(type);
    DescribeGaits(type);
    DescribeWater(type);
    DescribeClimbing(type);
}

void PlayerMovement::Stop() {
    dashActive = moving = sprint = false;
    velocity = Vec3(0);
}

// Call it once the body is at its new place, since it reads Position(). Ending the fall keeps the
// change of height from counting as fall depth, and resetting playerMiddlePos keeps ShownPosition
// from blending across from the old place.
void PlayerMovement::Relocated() {
    if (IsClimbing()) Unclimb();
    SetFalling(false);
    yVelocity = 0;
    playerMiddlePos = Position();
    camPos = Position() + kUp * midPos;
}

Vec3 PlayerMovement::ShownPosition() const {
    // On its way onto a ladder and off it the body is moved by the frame.
    if (!rigidbody || rigidbody->IsKinematic()) return Position();
    return Lerp(playerMiddlePos, Position(), Time::PhysicsBlend());
}

void PlayerMovement::OnEnable() {
    player = Get<Player>();
    rigidbody = Get<RigidBody>();
    // The yaw is set from the look in OnLateFrame, so physics must not turn the body.
    rigidbody->SetFreeze(Freeze::Rotation);
    inputManager = InputManager::Instance();
    midPos = standingCamHeight;
    playerMiddlePos = Position();
}

void PlayerMovement::OnFirstFrame() {
    capsule->SetHeight(standingCapsuleHeight);
}

void PlayerMovement::OnFrame() {
    if (!Player::CanControl()) return;
    if (allowCrouch) UpdateCrouch();
    if (!crouchRisen && player->cameraRoot->Position().y > Position().y + crouchingCamHeight / 2) {
        crouchRisen = true;
        camDampSpeed = 0.1f;
    }
    // A dash counts as moving even with the stick at rest.
    moving = std::abs(inputX) > 0.01f || std::abs(inputY) > 0.01f || dashActive;
    UpdateJump();
    if (!inputManager->interactInputAction->Held()) climbInteract = false;
    // Only the glides run by the frame; the climb in between, Grabbed, runs in the physics step.
    if (climbingState == ClimbingState::Grabbing || climbingState == ClimbingState::Releasing) Climbing();
    if (inWater) UpdateWater();
}

void PlayerMovement::OnLateFrame() {
    if (Player::CanControl()) Object()->SetRotation(AngleAxis(player->smoothLook->Object()->Euler().y, kUp));
}

void PlayerMovement::OnPhysicsStep() {
    if (!Player::CanControl()) return;
    // UpdateJump ends a jump only on the ground, which a swimmer may not touch.
    if (swimming) jumping = false;
    ReadBodyAndInput();
    UpdateSpeed();
    UpdateHeight();
    UpdateGroundState();
    if (grounded || IsClimbing()) UpdateLean();
    UpdateBreath();
    // The direction has to be fresh before the ground check, which looks along it, and Move then
    // uses what that check found.
    moveDirection = InputDirection();
    CheckGround(Normalized(moveDirection));
    if (!IsClimbing())
        Move();
    else if (climbingState == ClimbingState::Grabbed)
        Climbing();
    // This lasts one step at most, so it has to be set again for as long as the ladder is faced.
    hoverClimbable = false;
}

void PlayerMovement::UpdateCrouch() {
    // Jump clears the crouch without raising OnCrouch. This runs before UpdateJump in the same
    // frame, so listeners still hear of it.
    if (crouched && inputManager->jumpInputAction->Pressed()) SetCrouched(false);

    if (!inputManager->crouchInputAction->Pressed() || swimming || IsClimbing()) {
        crouchState = false;
        const bool mustStand = sprint || IsClimbing() || swimming || dashActive;
        if (crouched && mustStand && HasHeadRoom()) {
            crouched = false;
            camDampSpeed = 0.2f;
        }
        return;
    }
    // A press during the cooldown is dropped, not kept: after a crouch at 10 s, one at 10.4 s does
    // nothing and one at 10.6 s can stand up.
    if (crouchState || Time::Now() <= lastCrouchTime + crouchCooldown) return;
    crouchState = true;
    if (!crouched && crouchRisen) {
        camDampSpeed = 0.1f;
        sprint = false;
        SetCrouched(true);
    } else if (HasHeadRoom()) {
        camDampSpeed = 0.2f;
        SetCrouched(false);
    }
}

void PlayerMovement::SetCrouched(bool on) {
    crouched = on;
    lastCrouchTime = Time::Now();
    OnCrouch.Raise(on);
}

bool PlayerMovement::HasHeadRoom() const {
    // The feet are HalfHeight() below the position, so this is the centre of the top sphere of a
    // standing body on the same feet, whatever the capsule's present height.
    const Vec3 head = Position() + kUp * (standingCapsuleHeight - HalfHeight() - CheckRadius());
    return Physics::OverlapCapsule(Position() + kUp * 0.75f, head, 0.9f * CheckRadius(), groundMask, Triggers::Ignore)
        .empty();
}

void PlayerMovement::UpdateJump() {
    const InputAction& button = *inputManager->jumpInputAction;
    const bool wanted = allowJumping && button.Pressed() && !belowWater && canWaterJump;
    if (!grounded) {
        if (wanted && swimming) Jump();
    } else if (jumping) {
        // Just after take-off the ground may still be in reach; without this wait the jump would
        // count as landed at once.
        if (Time::Now() <= jumpTimer + 0.1f) return;
        Land();
        jumping = jumpBtn = false;
    } else if (allowJumping && Time::Now() > landStartTime + antiBunnyHopFactor) {
        // After a jump lands, jumpBtn stays false until the button is let go, so holding it down
        // does not jump again.
        if (wanted && jumpBtn && (slopeAngle < static_cast<float>(slopeLimit) || inWater)) Jump();
        if (!button.Held()) jumpBtn = true;
    }
}

void PlayerMovement::Jump() {
    crouched = false;
    jumpTimer = Time::Now();
    if (CameraBobAnims::IsHeadBobOn()) player->cameraAnimator->SetTrigger("Jump");
    const Ref<PlayerScript> hub = PlayerScript::Existing();
    // This stays the vertical speed that Move aims for, and SteerInAir lowers it step by step.
    yVelocity = jumpSpeed * (1 + (hub ? hub->jumpHeightIncrease : 0) / 100);
    rigidbody->AddForce(kUp * std::sqrt(-2 * Physics::Gravity().y * yVelocity), Push::VelocityChange);
    jumping = true;
    OnJump.Raise();
}

void PlayerMovement::Land() {
    if (CameraBobAnims::IsHeadBobOn()) player->cameraAnimator->SetTrigger("Land");
    OnLand.Raise();
}

void PlayerMovement::ReadBodyAndInput() {
    playerMiddlePos = Position();
    playerBottomPos = Position() + kDown * HalfHeight();
    velocity = rigidbody->Velocity();

    const Vec2 input = inputManager->GetMovementInput();
    inputY = input.y;
    inputX = input.x;
    // Sprinting makes the sideways axis all or nothing: 0.3 becomes 0 and 0.6 becomes 1.
    if (sprint) inputX = std::abs(input.x) > 0.4f ? Sign(input.x) : 0;
    inputSmoothed =
        Lerp(inputSmoothed, Vec2(inputX, inputY), kStep * (swimming ? kSwimInputLerpSpeed : inputLerpSpeed));
}

void PlayerMovement::UpdateSpeed() {
    if (sprintActive)
        speed = Ramp(speed, sprintSpeed);
    else if (!swimming)
        speed = Ramp(speed, walkSpeed);
    // With sprintActive set, the ramp above has already pulled towards the sprint speed in this
    // step; the doubled slowing outweighs it.
    if (swimming) speed = Ramp(speed, swimSpeed, 2 * kAcceleration);
}

void PlayerMovement::UpdateHeight() {
    // The pace is that of a figure 2.24 m tall changing by 4 m a second.
    const float change = kStep * 4 * standingCapsuleHeight / 2.24f;
    const float height = capsule->Height();
    if (swimming) {
        midPos = swimmingCamHeight;
        // A capsule taller than the swimming height shrinks in a single step: from 2 m, min()
        // gives 1.25 at once. Only growth is gradual.
        capsule->SetHeight(std::min(height + change, swimmingCapsuleHeight));
    } else if (crouched) {
        midPos = crouchingCamHeight;
        capsule->SetHeight(std::max(height - change, crouchCapsuleHeight));
    } else {
        midPos = standingCamHeight;
        capsule->SetHeight(std::min(height + 0.9f * change, standingCapsuleHeight));
    }
    camPos = Position() + kUp * midPos;
}

// Acts on what the last step's ground check found.
void PlayerMovement::UpdateGroundState() {
    if (grounded) {
        if (falling) EndFall();
        UpdateSlowWalk();
        UpdateSprint();
        UpdateSpeedFactors();
    } else if (!swimming && !IsClimbing()) {
        // The level is taken once, where the ground was lost, so a jump's fall is measured from
        // take-off and not from its peak.
        if (!falling) fallStartLevel = Position().y;
        falling = true;
        fallingDistance = fallStartLevel - Position().y;
    }
}

void PlayerMovement::EndFall() {
    landStartTime = Time::Now();
    playerAirVelocity = Vec3(0);
    const float depth = fallStartLevel - Position().y;
    if (depth > kHardLanding) Land();
    // The threshold only decides whether there is damage and is not subtracted: with the defaults
    // 5 m does none, and 6.3 m gives 12.6, cut to 12. A multiplier below 1 turns damage off.
    if (allowFallDamage && depth > fallDamageThreshold && !inWater && fallDamageMultiplier >= 1)
        OnFallDamage.Raise(TruncateToInt(depth * fallDamageMultiplier));
    PushGround();
    SetFalling(false);
}

void PlayerMovement::UpdateSpeedFactors() {
    EaseFactor(crouchSpeedAmt, crouched || midPos < standingCamHeight, crouchSpeedMult);
    EaseFactor(speedAmtY, inputY < 0, backwardSpeedPercentage);
    // Sideways slowing needs inputY to be 0, so a backward diagonal is slowed by the backward
    // factor alone.
    EaseFactor(speedAmtX, inputY == 0 && inputX != 0, strafeSpeedPercentage);
}

Vec3 PlayerMovement::InputDirection() const {
    if (movementDisabled) return Vec3(0);
    // With both axes at 1 the direction would be 1.41 long; 0.7071 brings it back to 1.
    const float limit = std::abs(inputX) > 0.5f && std::abs(inputY) > 0.5f ? diagonalStrafeAmt : 1;
    // Swimmers move in the camera's frame, so looking down and pushing forward leads downwards.
    const Ref<SceneObject> frame = swimming ? player->cameraAnimator->Object() : Object();
    return frame->DirectionToWorld(Vec3(inputSmoothed.x, 0, inputSmoothed.y) * limit);
}

void PlayerMovement::Move() {
    ChooseMaterial();
    const bool canStep = CanStep(Normalized(moveDirection));
    if (!grounded) {
        SteerInAir();
    } else if (!swimming) {
        // While jumping is set the upward speed survives the steps in which the ground is still
        // found.
        if (!jumping) yVelocity = 0;
        FollowSurface();
    }
    if (belowWater) SlowUnderWater();
    TryDash();

    const float pace = CurrentSpeed(canStep);
    // From here on moveDirection is a velocity in metres a second, no longer a direction.
    moveDirection = moveDirection * pace + kUp * yVelocity;
    // Sideways, a gap of 9 metres a second closes in two steps, 5 and then 4. The vertical part is
    // unlimited, so the body follows yVelocity directly, and a dash skips the limit.
    const Vec3 limit(kMaxVelocityChange, kInfinity, kMaxVelocityChange);
    const Vec3 change =
        dashActive ? DashVelocity(pace) - velocity : glm::clamp(moveDirection - velocity, -limit, limit);
    if (!GameUtils::IsZero(change)) rigidbody->AddForce(change, Push::VelocityChange);

    AnimateHands();
    if (swimming) SwimVertically();
    if (grounded) FollowGround();
    if (!GameUtils::IsZero(offProp)) SlideOffProp();
}

void PlayerMovement::SteerInAir() {
    if (!swimming)
        yVelocity = Clamp(yVelocity + kStep * Physics::Gravity().y * gravityMultiplier, -gravityMax, gravityMax);
    if (inWater) return;
    // Despite its name this is still a direction scaled by 0.5, which Move multiplies by the pace:
    // 4 metres a second become 2. Without input it fades out instead of stopping dead.
    playerAirVelocity = GameUtils::IsZero(moveDirection) ? Lerp(playerAirVelocity, Vec3(0), 5 * kStep)
                                                         : moveDirection * airSpeedMultiplier;
    moveDirection = playerAirVelocity;
}

float PlayerMovement::CurrentSpeed(bool canStep) const {
    float pace = speed * speedAmtX * speedAmtY * crouchSpeedAmt * speedMult;
    // Where the body cannot step up, the slope sets the pace: 20 degrees with a limit of 40 reads
    // the curve at 0.5, and a slope it cannot take stops it.
    if (grounded && !swimming && !canStep)
        pace *= CanMoveToSlope() ? slopeSpeed.Evaluate(slopeAngle / static_cast<float>(slopeLimit)) : 0;
    // Crouching has its own factor, so the two do not stack.
    if (slowWalking && !sprint && !crouched) pace *= slowWalkSpeedMult;
    return pace;
}

void PlayerMovement::AnimateHands() {
    const Ref<PlayerScript> hub = PlayerScript::Existing();
    if (!hub || !hub->mainPlayerHandAnimator) return;
    const bool running = sprint && (inputX != 0 || inputY != 0) && !movementDisabled;
    hub->mainPlayerHandAnimator->SetInt("State", running ? 1 : 0);
}

void PlayerMovement::SetFalling(bool on) {
    falling = on;
    fallingDistance = 0;
}

float PlayerMovement::HalfHeight() const {
    // The capsule's height is local, so the object's scale turns it into world metres.
    return capsule->Height() / 2 * Object()->WorldScale().y;
}

float PlayerMovement::Radius() const {
    return capsule->Radius() * Object()->WorldScale().x;
}

}  // namespace pundo
