/*
 * Turns the movement state into three things each frame: a field of view, a trigger for the bob's
 * animator, and the strength and pace of the bob. Trigger and pace go to the animator held by
 * CameraRootAnimations, and CameraControl multiplies what its clips write by the strengths kept
 * here. The field of view is eased before the gait is chosen, so a new gait reaches the view one
 * frame later. With the head bob switched off, the triggers and the strengths are left alone while
 * the field of view still follows the gait.
 */
#include "game/player/controller/view/CameraBobAnims.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/framework/input/InputManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/controller/view/CameraControl.h"
#include "game/player/controller/view/CameraRootAnimations.h"
#include "game/player/controller/view/SmoothLook.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

constexpr float kFovSmoothSpeed = 0.18f;  // seconds

}  // namespace

void CameraBobAnims::Describe(Type<CameraBobAnims>& type) {
    type.Field("defaultFov", &CameraBobAnims::defaultFov);
    type.Field("sprintFov", &CameraBobAnims::sprintFov);
    type.Field("walkPositionBob", &CameraBobAnims::walkPositionBob);
    type.Field("sprintPositionBob", &CameraBobAnims::sprintPositionBob);
    type.Field("crouchPositionBob", &CameraBobAnims::crouchPositionBob);
    type.Field("walkAngleBob", &CameraBobAnims::walkAngleBob);
    type.Field("sprintAngleBob", &CameraBobAnims::sprintAngleBob);
    type.Field("crouchAngleBob", &CameraBobAnims::crouchAngleBob);
    type.Field("walkBobSpeed", &CameraBobAnims::walkBobSpeed);
    type.Field("sprintBobSpeed", &CameraBobAnims::sprintBobSpeed);
    type.Field("crouchBobSpeed", &CameraBobAnims::crouchBobSpeed);
    type.Field("swimBobSpeedFactor", &CameraBobAnims::swimBobSpeedFactor);
    type.Field("sprintStrafeRoll", &CameraBobAnims::sprintStrafeRoll);
    type.Field("walkStrafeRoll", &CameraBobAnims::walkStrafeRoll);
    type.Field("lookRoll", &CameraBobAnims::lookRoll);
    type.Field("swimLookRoll", &CameraBobAnims::swimLookRoll);
    type.Field("side", &CameraBobAnims::side);
    type.Field("rollReturnSpeed", &CameraBobAnims::rollReturnSpeed);
    type.Field("rollReturnSpeedSwim", &CameraBobAnims::rollReturnSpeedSwim);
}

bool CameraBobAnims::IsHeadBobOn() {
    const Ref<OfflineDataManager> save = OfflineDataManager::Existing();
    // Without save data the bob counts as on.
    return !save || save->headBob;
}

void CameraBobAnims::OnCreate() {
    player = Get<Player>();
    // defaultFov is a described field and may differ from the 75 that nextFov starts with.
    nextFov = defaultFov;
}

void CameraBobAnims::OnFrame() {
    EaseFieldOfView();
    ChooseGait();
    // SmoothLook scales its input by sensitivityAmt, so any other value written there lasts until
    // this line next runs.
    player->smoothLook->sensitivityAmt = player->smoothLook->currentSensitivity;
    if (IsHeadBobOn()) EaseStrengths();
}

void CameraBobAnims::PlayAnim(std::string_view trigger) {
    if (!IsHeadBobOn()) return;
    Animator& animator = *player->cameraRootAnimations->animator;
    // One trigger is set and the others are reset, so that two gaits are not asked for at once. A
    // gait for which the animator has no parameter is passed over.
    for (const std::string_view gait : {"Idle", "Walk", "Sprint", "Climbing"}) {
        if (!GameUtils::HasParameter(animator, gait)) continue;
        if (gait == trigger)
            animator.SetTrigger(gait);
        else
            animator.ResetTrigger(gait);
    }
}

void CameraBobAnims::EaseFieldOfView() {
    // dampFOV carries the speed of the change from frame to frame, and a frame without time must
    // not disturb it.
    if (Time::Delta() <= 0) return;
    float& fov = player->playerCamera->fieldOfView;
    fov = SmoothDamp(fov, nextFov, dampFOV, kFovSmoothSpeed, Time::Delta());
    for (const Ref<Camera>& camera : player->cameraControl->additionalCameras)
        if (camera) camera->fieldOfView = fov;
}

void CameraBobAnims::ChooseGait() {
    const PlayerMovement& body = *player->controller;
    const bool going = body.moving && !body.movementDisabled;
    // A drop of less than 0.75 still counts as sprinting, so a small step down does not narrow the
    // view. A jump or a crouch ends the sprint here at once.
    const bool sprinting =
        going && (body.sprint || body.dashActive) && !body.crouched && body.fallingDistance < 0.75f && !body.jumping;
    // With forwardSprintOnly set, a pure strafe (inputY at 0) can play the sprint clip but keeps
    // defaultFov.
    nextFov = sprinting && (body.inputY != 0 || !body.forwardSprintOnly) ? sprintFov : defaultFov;

    // Climbing is tested before the ground, because a climber who is not grounded would otherwise
    // get the idle clip.
    if (going && !sprinting && body.IsClimbing())
        PlayClimbingAnim();
    else if (!going || !body.grounded)
        PlayIdleAnim();
    else if (sprinting)
        PlaySprintAnim();
    else
        PlayWalkAnim();
}

bool CameraBobAnims::WantsSprintBob() const {
    const PlayerMovement& body = *player->controller;
    // A diagonal counts from an inputY of 0.75 in either direction: input (0.6, 0.8) passes,
    // (0.71, 0.71) does not.
    const bool ahead = body.inputY != 0 && (body.inputX == 0 || std::abs(body.inputY) >= 0.75f);
    // The eye must also be back at standing height after a crouch, and holding fire drops the bob
    // to the walk's strength.
    return (body.sprint || body.dashActive) && (body.forwardSprintOnly ? ahead : body.moving) && !body.crouched &&
           body.midPos >= body.standingCamHeight && !InputManager::Instance()->fireInputAction->Held();
}

void CameraBobAnims::EaseStrengths() {
    const PlayerMovement& body = *player->controller;
    const float push =
        body.sprintActive || body.dashActive ? 1 : std::max(std::abs(body.inputX), std::abs(body.inputY));
    // At 3.5 a second, going from rest to a full push takes about 0.29 seconds.
    moveInputAmt = MoveTowards(moveInputAmt, std::min(push, 1.f), 3.5f * Time::Delta());

    const float step = 16 * Time::Delta();
    float& speed = player->cameraRootAnimations->animator->speed;
    const auto ease = [&](Vec2 position, Vec3 angle, float fromSpeed, float toSpeed) {
        camPositionBobAmt = MoveTowards(camPositionBobAmt, position, step);
        camAngleBobAmt = MoveTowards(camAngleBobAmt, angle, step);
        speed = MoveTowards(fromSpeed, toSpeed, step);
    };
    if (WantsSprintBob()) {
        ease(sprintPositionBob, sprintAngleBob, speed * moveInputAmt, sprintBobSpeed);
    } else if (body.crouched) {
        ease(crouchPositionBob, crouchAngleBob, speed * moveInputAmt, crouchBobSpeed);
    } else {
        // A factor of 0.6 slows the clip to 0.6 of its pace and divides the roll strength by 0.6,
        // so 1 becomes about 1.67. The floor of 0.01 keeps that division away from zero.
        const float swim = body.swimming ? std::max(swimBobSpeedFactor, 0.01f) : 1;
        // Standing still ends up here too. The target pace is then 0 once moveInputAmt has run
        // out, and CameraRootAnimations switches the animator off when the speed gets there.
        ease(walkPositionBob, walkAngleBob / Vec3(1, 1, swim), speed, walkBobSpeed * swim * moveInputAmt);
    }
}

}  // namespace pundo
