/*
 * Places the camera in two steps each frame. Follow smooths the body's position and eye height,
 * adds the bob, lets KeptClear pull the result away from obstacles and moves the parent object
 * there. Sway then turns the camera itself, relative to that parent, by the clips' angles and the
 * rolls. The bob's strengths and roll settings come from CameraBobAnims, and the raw offsets from
 * CameraRootAnimations. Smoothing keeps its state between frames, and an unsmoothed Follow resets
 * it.
 */
#include "game/player/controller/view/CameraControl.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/controller/view/CameraBobAnims.h"
#include "game/player/controller/view/CameraRootAnimations.h"

namespace pundo {
namespace {

constexpr float kQuickReturn = 64;    // per second
constexpr float kClipAngleRate = 75;  // clips give their angles for a 75th of a second

}  // namespace

void CameraControl::Describe(Type<CameraControl>& type) {
    type.Field("additionalCameras", &CameraControl::additionalCameras);
    type.Field("camSmoothSpeed", &CameraControl::camSmoothSpeed);
    type.Field("clearOf", &CameraControl::clearOf);
    type.Field("eyeRadius", &CameraControl::eyeRadius);
    type.Field("clearAhead", &CameraControl::clearAhead);
    type.Field("headHeight", &CameraControl::headHeight);
    type.Field("mostSetBack", &CameraControl::mostSetBack);
    type.Field("setBackSpeed", &CameraControl::setBackSpeed);
    type.Field("CameraAnglesAnim", &CameraControl::CameraAnglesAnim);
    type.Operation("SetSmoothing", &CameraControl::SetSmoothing);
}

void CameraControl::Snap() {
    // The player is looked up in OnCreate, so a call before that does nothing.
    if (player) Follow(false);
}

void CameraControl::OnCreate() {
    mainCamera = Get<Camera>();
    player = GetInParents<Player>();
}

void CameraControl::OnFrame() {
    if (!Player::Inited() || !Player::CanControl()) return;
    // These angles are added as a rate every frame, so a last value left by a finished clip would
    // go on turning the view.
    if (player->cameraAnimator->StateProgress() > 0.99f) CameraAnglesAnim = Vec3(0);
    // For the first 0.75 seconds the smoothing time is held at 0. After that it grows by one
    // second a second, reaching a camSmoothSpeed of 0.075 in 0.075 seconds.
    lerpSpeedAmt = player->Age() < 0.75f ? 0 : MoveTowards(lerpSpeedAmt, camSmoothSpeed, Time::Delta());
    Follow(smooth);
    Sway();
}

void CameraControl::Follow(bool smoothly) {
    const PlayerMovement& controller = *player->controller;
    const Vec3 right = player->Object()->Right();
    const Vec3 target = controller.ShownPosition() + right * controller.leanPos;
    if (!smoothly) {
        tempLerpPos = target;
        dampOrg = controller.midPos;
        // Starting from the body's own velocity lets a later smoothed frame carry on at its pace
        // instead of from rest.
        dampVel = controller.velocity;
        dampVelocity = 0;
    } else if (Time::Delta() > 0) {
        tempLerpPos = SmoothDamp(tempLerpPos, target, dampVel, lerpSpeedAmt, Time::Delta());
        dampOrg = SmoothDamp(dampOrg, controller.midPos, dampVelocity, controller.camDampSpeed, Time::Delta());
    }
    // Just the sideways and upward parts of the clip's offset are used; its third component is
    // dropped.
    const Vec2 bob = Vec2(player->cameraRootAnimations->camPosAnim) * player->cameraBobAnims->camPositionBobAmt;
    Object()->Parent()->SetPosition(KeptClear(tempLerpPos + right * bob.x + kUp * (dampOrg + bob.y), smoothly));
    // The parent carries the whole offset, so the camera has to sit exactly on it.
    Object()->SetLocalPosition(Vec3(0));
}

Vec3 CameraControl::KeptClear(Vec3 eye, bool smoothly) {
    const Vec3 body = player->controller->ShownPosition();
    const Vec3 middle{body.x, eye.y, body.z};

    // Out to where the bob and the lean carry it, as far as nothing is in the way; the cast starts inside the body,
    // which it therefore misses.
    const Vec3 out = eye - middle;
    // The check on reach avoids dividing by zero when the eye is right above the body. With an eye
    // carried 0.4 out and a hit at 0.25, the eye stops 0.25 from the middle.
    if (const float reach = Length(out); reach > 1e-4f) {
        const RayHit hit = Physics::SphereCast({middle, out / reach}, eyeRadius, reach, clearOf, Triggers::Ignore);
        if (hit) eye = middle + out / reach * hit.distance;
    }
    if (clearAhead <= 0) return eye;

    // Back from what lies ahead, where there is room behind.
    float wanted = 0;
    // Looking almost straight up or down leaves no usable horizontal direction. backwards then
    // keeps its last value and setBack runs down to 0 along it.
    if (const Vec3 ahead = Flat(Object()->Forward()); Length(ahead) > 1e-3f) {
        backwards = -Normalized(ahead);
        // From the chest up, so that a head below the eye, whose hat rises past the body it stands on, counts too.
        const Vec3 chest = middle - kUp * headHeight;
        const RayHit front =
            Physics::CapsuleCast(chest, middle, eyeRadius, -backwards, clearAhead, clearOf, Triggers::Ignore);
        if (front) {
            const RayHit behind =
                Physics::CapsuleCast(chest, middle, eyeRadius, backwards, mostSetBack, clearOf, Triggers::Ignore);
            // With clearAhead at 0.4 and a wall 0.25 ahead, the eye wants to go back 0.15. A wall
            // 0.1 behind would cut that to 0.1.
            wanted = std::min({clearAhead - front.distance, mostSetBack, behind ? behind.distance : mostSetBack});
        }
    }
    setBack = smoothly && Time::Delta() > 0 ? MoveTowards(setBack, wanted, setBackSpeed * Time::Delta()) : wanted;
    return eye + backwards * setBack;
}

// The animated angles are rates of turn, which the return to rest keeps small.
void CameraControl::Sway() {
    const CameraBobAnims& bob = *player->cameraBobAnims;
    const PlayerMovement& controller = *player->controller;
    float returnSpeed = controller.belowWater ? bob.rollReturnSpeedSwim : bob.rollReturnSpeed;
    // At 60 frames a second, 64 / 60 is clamped to 1 below, so the old sway is gone within one
    // frame.
    if (player->Age() < 0.5f || !smooth) returnSpeed = kQuickReturn;
    const float returned = Clamp01(Time::Delta() * returnSpeed);

    const Vec3 clip = player->cameraRootAnimations->camAngleAnim * bob.camAngleBobAmt;
    Vec3 angles = smooth ? ToEuler(Slerp(Object()->LocalRotation(), kNoRotation, returned)) : Vec3(0);
    // The clip holds yaw first and Euler angles hold pitch first, hence the swap of x and y. A
    // rate of 1 turns the view 75 degrees a second, or 1.25 degrees in a sixtieth.
    angles += (CameraAnglesAnim - Vec3(clip.y, clip.x, clip.z)) * kClipAngleRate * Clamp01(Time::Delta());
    // The rolls are scaled by the same fraction that the return takes away, so the roll settles at
    // minus this sum at any frame rate. An inputX of 1 with a strafe roll of 1 settles at -1
    // degree.
    angles.z -= (3 * controller.leanAmt + controller.inputX * StrafeRoll() + bob.side * LookRoll()) * returned;
    Object()->SetLocalEuler(angles);
}

float CameraControl::StrafeRoll() const {
    const PlayerMovement& controller = *player->controller;
    // Turning the head bob off removes the strafe roll but leaves the roll from leaning and
    // looking.
    if (!CameraBobAnims::IsHeadBobOn() || controller.movementDisabled) return 0;
    const CameraBobAnims& bob = *player->cameraBobAnims;
    return controller.sprint || controller.dashActive ? bob.sprintStrafeRoll : bob.walkStrafeRoll;
}

float CameraControl::LookRoll() const {
    const PlayerMovement& controller = *player->controller;
    const float slowness = 1 - Time::Scale();
    // At normal time scale a sprint has no look roll. At half speed it gives 0.5 * -1000 = -500,
    // where a walk above water gives -250.
    if (controller.sprint || controller.dashActive) return slowness * -1000;
    if (controller.belowWater) return player->cameraBobAnims->swimLookRoll * -100;
    return slowness > 0 ? slowness * -500 : player->cameraBobAnims->lookRoll * -100;
}

}  // namespace pundo
