// Ladders, and leaning round corners.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/framework/input/InputManager.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/extras/Ladder.h"
#include "game/player/controller/movement/PlayerMovement.h"
#include "game/player/controller/view/SmoothLook.h"

namespace pundo {
namespace {

constexpr std::string_view kClimbable = "Climbable";
constexpr float kGrabOffset = 0.4f;  // metres away from the nearer end, so that a grab is not at once a release
// Must stay below kGrabOffset. A grab at the very end of the path puts the feet 0.4 in from it,
// which is more than 0.2, so ClimbAlong does not let go in the next frame.
constexpr float kEndReach = 0.2f;

}  // namespace

void PlayerMovement::DescribeClimbing(Type<PlayerMovement>& type) {
    type.Field("allowClimbing", &PlayerMovement::allowClimbing);
    type.Field("climbOnInteract", &PlayerMovement::climbOnInteract);
    type.Field("climbingSpeed", &PlayerMovement::climbingSpeed);
    type.Field("angleToClimb", &PlayerMovement::angleToClimb);
    type.Field("grabbingTime", &PlayerMovement::grabbingTime);
    type.Field("clampClimbingCameraRotate", &PlayerMovement::clampClimbingCameraRotate);
    type.Field("clampClimbingCameraAngle", &PlayerMovement::clampClimbingCameraAngle);
    type.Field("rotateClibbingCamera", &PlayerMovement::rotateClibbingCamera);
    type.Field("climbingAudioSource", &PlayerMovement::climbingAudioSource);
    type.Field("allowLeaning", &PlayerMovement::allowLeaning);
    type.Field("leanDistance", &PlayerMovement::leanDistance);
    type.Field("standLeanAmt", &PlayerMovement::standLeanAmt);
    type.Field("crouchLeanAmt", &PlayerMovement::crouchLeanAmt);
    type.Field("rotationLeanAmt", &PlayerMovement::rotationLeanAmt);
    type.Operation("StopClimbing", &PlayerMovement::StopClimbing);
}

// With climbOnInteract off, touching the trigger is enough to grab. With it on, the grab is left
// to OnTriggerStay, since the press may come at any moment inside the trigger.
void PlayerMovement::OnTriggerEnter(Collider& other) {
    if (!IsActiveAndEnabled()) return;
    if (allowClimbing && !IsClimbing() && !climbOnInteract && other.HasTag(kClimbable))
        TryClimbing(other.Get<Ladder>());
    else if (GameUtils::IsLayer(*other.Object(), Layers::Index("Water")))
        EnterWater(other);
}

// While climbInteract is set, nothing happens here. The buttons are read with Held(), which stays
// true over many calls, so without this latch one long press would grab and let go by turns.
void PlayerMovement::OnTriggerStay(Collider& other) {
    if (!IsActiveAndEnabled() || climbInteract || !other.HasTag(kClimbable)) return;
    if (!IsClimbing()) {
        if (climbOnInteract) TryClimbing(other.Get<Ladder>());
    } else if (climbingState == ClimbingState::Grabbed &&
               (inputManager->interactInputAction->Held() || inputManager->jumpInputAction->Held())) {
        // Set before letting go, so that the button still held does not grab the same ladder
        // again.
        climbInteract = true;
        Unclimb();
    }
}

// Ends a climb only between the two glides. During Grabbing or Releasing it does nothing, and the
// glide runs to its end.
void PlayerMovement::StopClimbing() {
    if (climbingState == ClimbingState::Grabbed) Unclimb();
}

// Compares the level direction to the middle of the ladder with the way the body faces. If
// angleToClimb is 45, a ladder 60 degrees to the side is refused.
void PlayerMovement::TryClimbing(Ref<Ladder> ladder) {
    if (!ladder || Angle(Flat(ladder->centerPoint->Position() - Position()), Object()->Forward()) >= angleToClimb)
        return;
    if (climbOnInteract) {
        // Set before the button is read, so it is also on for a player who faces the ladder and
        // has not pressed yet.
        hoverClimbable = true;
        if (!inputManager->interactInputAction->Held()) return;
        climbInteract = true;
    }
    Climb(ladder);
}

// Only sets up the glide: the state, the clock and both ends of the way. Climbing then moves the
// body frame by frame, and FinishGrab hands it over to ClimbAlong.
void PlayerMovement::Climb(Ref<Ladder> ladder) {
    activeLadder = ladder;
    climbingState = ClimbingState::Grabbing;
    ladderTime = 0;

    const Ref<SceneObject> end = ladder->GetClosestPointByPosition(playerBottomPos);
    // From the top end the way in is down the ladder, from the other end up. On an upright ladder
    // from 0 to 3 with the feet at 2.9, the top is nearer, so the feet are sent to 2.5 and the
    // body's middle half its height above that.
    const Vec3 inwards = ladder->Object()->Up() * (end == ladder->topPoint ? -1.f : 1.f);
    ladderStartPosition = Position();
    ladderTargetPosition = ladder->ClosestPointOnPath(playerBottomPos) + inwards * kGrabOffset + kUp * HalfHeight();
    ladderStartRotation = player->smoothLook->Object()->Rotation();
    ladderTargetRotation = end->Rotation();

    // Gravity stays off until Unclimb, so the body hangs still without input. Kinematic lasts only
    // for the glide, which sets positions itself; FinishGrab ends it because ClimbAlong moves the
    // body by velocity.
    rigidbody->SetGravity(false);
    rigidbody->SetKinematic(true);
    capsule->material = flyPhysMaterial;
    if (clampClimbingCameraRotate) player->smoothLook->maxXAngle = clampClimbingCameraAngle;
    if (rotateClibbingCamera) player->smoothLook->SetEnabled(false);
    jumping = sprintActive = false;
    yVelocity = 0;
    SetFalling(false);
    SetSwimming(false);
    Stop();

    if (GameUtils::HasParameter(*player->cameraAnimator, "Climb")) player->cameraAnimator->SetTrigger("Climb");
    if (!climbingAudioSource || !ladder->climbSound) return;
    // A fade left from the last Unclimb would go on lowering the volume and stop the source at its
    // end, cutting off this sound.
    climbingFade.Stop();
    climbingAudioSource->volume = 1;
    climbingAudioSource->PlayOnce(ladder->climbSound, GameUtils::Random(0.5f, 1));
}

// One frame of the climb. Without a ladder it ends at once, before activeLadder is read. Both
// glides share Glide, and the state tells at its end whether the body has arrived or is leaving.
void PlayerMovement::Climbing() {
    if (!activeLadder) return Unclimb();
    if (climbingState == ClimbingState::Grabbed) return ClimbAlong();
    if (!Glide()) return;
    if (climbingState == ClimbingState::Grabbing)
        FinishGrab();
    else
        Unclimb();
}

// A frame of the way onto the ladder or off it. True at its end.
bool PlayerMovement::Glide() {
    ladderTime += Time::Delta();
    // A grabbingTime of 0 goes straight to 1 and is never divided by. With 0.4, a ladderTime of
    // 0.1 gives 0.25.
    const float progress = ladderTime < grabbingTime ? ladderTime / grabbingTime : 1;
    Object()->SetPosition(Lerp(ladderStartPosition, ladderTargetPosition, progress));
    playerMiddlePos = Position();
    // Only the grab turns the view. On the way off, the stored rotations are still those of the
    // grab and would swing it back.
    if (rotateClibbingCamera && climbingState == ClimbingState::Grabbing)
        player->smoothLook->Object()->SetRotation(Lerp(ladderStartRotation, ladderTargetRotation, progress));
    return progress >= 1;
}

void PlayerMovement::FinishGrab() {
    climbingState = ClimbingState::Grabbed;
    rigidbody->SetKinematic(false);
    if (rotateClibbingCamera) {
        player->Rotate(ladderTargetRotation);
        player->smoothLook->SetEnabled(true);
    }
    if (!climbingAudioSource || !activeLadder->climbingSound) return;
    climbingAudioSource->SetClip(activeLadder->climbingSound);
    climbingAudioSource->loop = true;
    climbingAudioSource->volume = 0;
    // Started silent and paused at once, so that ClimbAlong needs only the volume and Unpause to
    // make it heard.
    climbingAudioSource->Play();
    climbingAudioSource->Pause();
}

void PlayerMovement::ClimbAlong() {
    const Ref<SceneObject> end = activeLadder->GetClosestPointByPosition(playerBottomPos);
    // Both points are taken on the path, so a body that hangs beside the ladder's line is not
    // counted as farther from the end.
    const float left =
        Distance(activeLadder->ClosestPointOnPath(playerBottomPos), activeLadder->ClosestPointOnPath(end->Position()));
    if (left <= kEndReach) {
        climbingState = ClimbingState::Releasing;
        ladderTime = 0;
        ladderStartPosition = Position();
        // The feet go to the end object itself, which need not lie on the path. Kinematic is set
        // again because Glide takes over.
        ladderTargetPosition = end->Position() + kUp * HalfHeight();
        rigidbody->SetKinematic(true);
        return;
    }

    const float push = movementDisabled ? 0 : inputY;
    // Forward input climbs towards the ladder's up, whichever way the player looks. No push gives
    // zero velocity and stops the body. With a step of 0.02, a climbingSpeed of 150 makes 3 metres
    // a second.
    rigidbody->SetVelocity(activeLadder->Object()->Up() * push * climbingSpeed * Time::kPhysicsStep);
    if (!climbingAudioSource || !activeLadder->climbingSound) return;
    float& volume = climbingAudioSource->volume;
    // Moves a share of the remaining gap each frame: at 0.02 seconds a fifth, so 0, 0.2, 0.36 and
    // on. The loop pauses only once it is silent, and so keeps its place.
    volume = Lerp(volume, GameUtils::IsZero(push) ? 0 : 1, 10 * Time::Delta());
    if (GameUtils::IsZero(volume))
        climbingAudioSource->Pause();
    else
        climbingAudioSource->Unpause();
}

// Gives back what Climb took, from whichever state the climb is in. The fade is kept in
// climbingFade so that the next grab can stop it.
void PlayerMovement::Unclimb() {
    climbingState = ClimbingState::None;
    rigidbody->SetKinematic(false);
    rigidbody->SetGravity(true);
    if (clampClimbingCameraRotate) player->smoothLook->RestoreYawLimit();
    if (rotateClibbingCamera) player->smoothLook->SetEnabled(true);
    if (climbingAudioSource)
        climbingFade =
            GameUtils::SmoothVolume(this, climbingAudioSource, 0, 0.5f, {climbingAudioSource, &AudioSource::Stop});
}

void PlayerMovement::UpdateLean() {
    if (allowLeaning && leanDistance <= 0) return;
    // The target jumps, while leanPos follows it smoothly. leanState therefore turns off as soon
    // as the lean ends, with leanPos still on its way back.
    leanAmt = allowLeaning ? LeanTarget() : 0;
    leanState = leanAmt != 0;
    if (allowLeaning) leanPos = SmoothDamp(leanPos, leanAmt, leanVel, 0.1f, Time::Delta());
}

float PlayerMovement::LeanTarget() const {
    const bool left = inputManager->leanLeftInputAction->Held();
    // Equal means both buttons or neither, and either way the body stays upright.
    if (left == inputManager->leanRightInputAction->Held()) return 0;
    if (player->Age() <= 0.5f || player->dead || sprint || std::abs(inputY) >= 0.2f || !grounded) return 0;

    const float radius = CheckRadius();
    const float side = left ? -1 : 1;
    // The result is signed, left being negative: a leanDistance of 1 with a crouchLeanAmt of 0.5
    // gives -0.5 for a crouched lean to the left.
    const float distance = leanDistance * (crouched ? crouchLeanAmt : standLeanAmt);
    const Vec3 chest = Position() + kUp * (crouched ? 0 : radius);
    const Vec3 head = Position() + kUp * (HalfHeight() - radius);
    // Sweeps the upper body over the whole distance. Anything in the way cancels the lean; it is
    // not shortened to fit.
    const bool blocked = static_cast<bool>(Physics::CapsuleCast(
        chest, head, radius * (left ? 0.8f : 0.5f), Object()->Right() * side, distance, groundMask, Triggers::Ignore));
    return blocked ? 0 : side * distance;
}

}  // namespace pundo
