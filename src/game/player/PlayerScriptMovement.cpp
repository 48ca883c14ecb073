/*
 * Passes requests about the player's body on to the movement controller and the view scripts:
 * teleports, scale, movement lock, speed and field of view. Speed works from base values taken by
 * CaptureBaseSpeeds plus a list of percentages by ID, and RecalculateMoveSpeed derives the
 * controller's speeds from both. CaptureBaseSpeeds has to run while the controller still has its
 * unmodified speeds, or a bonus would become part of the base.
 */
#include "game/player/PlayerScript.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/controller/view/CameraBobAnims.h"
#include "game/player/controller/view/CameraControl.h"
#include "game/player/controller/view/SmoothLook.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/skills/SkillManager.h"

namespace pundo {

// What the hub asks of the controller: holding still, teleports, speed and the field of view.

namespace {

constexpr float kSprintFovGain = 5;       // degrees
constexpr float kGroundRayStart = 0.25f;  // metres above the point
// Counted from the raised start, so the ray reaches 5 - 0.25 = 4.75 metres below the point.
constexpr float kGroundRayLength = 5;

}  // namespace

Ref<SceneObject> PlayerScript::Body() const {
    return playerMovementScript->Object();
}

void PlayerScript::ApplyPlayerCanMove(bool canMove) {
    playerMovementScript->controller->allowJumping = canMove;
    playerMovementScript->controller->movementDisabled = !canMove;
}

void PlayerScript::FollowMovement() {
    const PlayerMovement& movement = *playerMovementScript->controller;
    if (!overrideDisableNavObstacle && !movement.grounded) navMeshObsctacle->SetEnabled(false);
    if (crouchIcon) crouchIcon->SetColor(movement.crouched ? crouchSprintIconActiveColor : kWhite);
    if (sprintIcon) sprintIcon->SetColor(movement.sprint ? crouchSprintIconActiveColor : kWhite);
}

void PlayerScript::TeleportPlayer(Vec3 pos, Vec3 rot, bool setRotation, bool fixStandingHeight) {
    const Player& player = *playerMovementScript;
    const Ray down{pos + kUp * kGroundRayStart, kDown};
    const RayHit ground =
        fixStandingHeight ? Physics::Raycast(down, kGroundRayLength, player.controller->groundMask, Triggers::Ignore)
                          : RayHit();
    // The position is the middle of the capsule, so it goes half a scaled height above the ground.
    // With ground at 10, a height of 2 and a scale of 0.5, y becomes 10.5. Without a hit, the
    // given height is kept.
    if (ground) pos.y = ground.point.y + player.capsule->Height() / 2 * Body()->LocalScale().y;
    playerMovementScript->Teleport(pos);
    if (setRotation) player.smoothLook->SetRotation(rot.x, rot.y);
}

void PlayerScript::SetPlayerScale(float scale) {
    Body()->SetLocalScale(Vec3(scale));
}

RayHit PlayerScript::GetRaycastHitInFrontOfPlayer(float customRaycastDist, bool checkTrigger) const {
    // The ray starts at the camera but runs along the body's forward, not along the camera's own
    // direction.
    return Physics::Raycast({playerCamera->Position(), Body()->Forward()}, customRaycastDist,
                            pickupScript->raycastLayerMask, checkTrigger ? Triggers::Hit : Triggers::Ignore);
}

void PlayerScript::SetMainCamFov(float value) {
    playerMovementScript->cameraBobAnims->defaultFov = value;
    playerMovementScript->cameraBobAnims->sprintFov = value + kSprintFovGain;
}

void PlayerScript::ResetCamSmoothSpeed() {
    StartRoutine(ResumeSmoothing());
}

Routine PlayerScript::ResumeSmoothing() {
    // Smoothing comes back at the end of the frame, so a view change made earlier in it with
    // smoothing off is not smoothed.
    co_await EndOfFrame();
    playerMovementScript->cameraControl->SetSmoothing(true);
}

void PlayerScript::CaptureBaseSpeeds() {
    walkSpeed = playerMovementScript->controller->walkSpeed;
    sprintSpeed = playerMovementScript->controller->sprintSpeed;
}

void PlayerScript::AddMoveSpeedModifierPercentage(float modifier, const std::string& id, bool recalculate) {
    // One entry per ID: adding the same ID again replaces its value instead of stacking.
    moveSpeedModifierPercentageList[id] = modifier;
    if (recalculate) RecalculateMoveSpeed();
}

void PlayerScript::RemoveMoveSpeedModifierPercentage(const std::string& id, bool recalculate) {
    moveSpeedModifierPercentageList.erase(id);
    if (recalculate) RecalculateMoveSpeed();
}

void PlayerScript::RecalculateMoveSpeed() {
    // A zero base means there is nothing to scale yet. The entries stay in the list and count at
    // the next recalculation.
    if (walkSpeed == 0 || sprintSpeed == 0) return;
    float sum = 0;
    // Percentages are added, not multiplied: 20 and 10 on a base of 4 give 4 + 0.3 * 4 = 5.2.
    // Starting from the base each time keeps repeated calls from building up.
    for (const auto& [id, percentage] : moveSpeedModifierPercentageList) sum += percentage;
    playerMovementScript->controller->walkSpeed = walkSpeed + sum / 100 * walkSpeed;
    playerMovementScript->controller->sprintSpeed = sprintSpeed + sum / 100 * sprintSpeed;
}

void PlayerScript::RecalculateSkillBuff() {
    const auto skills = SkillManager::Existing();
    const auto percent = [&](SkillStatBuffTypeEnum type) {
        // Without a SkillManager both bonuses become 0, which also overwrites an earlier
        // "buff-skill" entry.
        return skills ? skills->BuffValue(type, SkillStatBuffValueType::Percentage) : 0;
    };
    AddMoveSpeedModifierPercentage(percent(SkillStatBuffTypeEnum::MovementSpeed), "buff-skill");
    jumpHeightIncrease = percent(SkillStatBuffTypeEnum::BuffPlayerJump);
}

}  // namespace pundo
