/*
 * Walks a character by joining a navigation agent, an animator and a repeating routine, and places
 * or turns it with tweens. Fetch comes first, as walking and stopping use the agent and animator
 * it finds; without an agent no walk starts. A walk runs until StopMoving, a new destination or
 * the loss of the target ends its routine.
 */
#include "game/staff/StaffMover.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"

namespace pundo {
namespace {

// Stops by itself once the target is gone, so that the state that walks there sees it gone and acts.
Routine FollowTarget(StaffMover* mover) {
    // The target is read anew on each pass, so a moving one is followed. The routine holds a bare
    // pointer, so the mover must stay at its address while this runs.
    while (mover->target) {
        mover->agent->SetDestination(mover->target->Position());
        co_await Seconds(StaffMover::REFRESH_DELAY);
    }
}

}  // namespace

void StaffMover::Fetch(Component& owner) {
    anim = owner.Get<NPCAnimatorControllerScript>();
    agent = owner.Get<NavAgent>();
}

void StaffMover::SetDestinationToTarget(Component& owner, Ref<SceneObject> to, float speed, bool isRunning,
                                        bool isRandomAnim, int notRandomAnimType) {
    // Set before the routine starts, as FollowTarget ends at once when it finds no target.
    target = to;
    if (!agent) return;
    // StopMoving switches the agent off, so each walk has to switch it on again.
    agent->SetEnabled(true);
    refresher.Stop();
    refresher = owner.StartRoutine(FollowTarget(this));
    agent->speed = speed;
    if (!anim) return;
    if (isRunning) {
        anim->PlayRunning(isRandomAnim, notRandomAnimType);
    } else {
        anim->PlayWalking(isRandomAnim, notRandomAnimType);
    }
}

void StaffMover::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    refresher.Stop();
    if (agent) agent->SetEnabled(false);
    if (!anim) return;
    if (isSitting) {
        anim->PlayIdleSitting(isRandomAnim, static_cast<float>(notRandomAnimType));
    } else {
        anim->PlayIdleStanding(isRandomAnim, notRandomAnimType);
    }
}

void StaffMover::SnapToPosition(Ref<SceneObject> self, Ref<SceneObject> position, float customDur) {
    if (!position) return;
    const float duration = customDur < 0 ? SNAP_DUR : customDur;
    // Earlier tweens would otherwise go on pulling the object towards their own ends.
    Tween::CancelAll(self);
    Tween::Move(self, position->Position(), duration);
    Tween::Rotate(self, position->Euler(), duration);
}

void StaffMover::TeleportToPos(Ref<SceneObject> self, Ref<SceneObject> position) const {
    if (!position) return;
    // Warp is tried only with an enabled agent; if it fails, the position is set directly.
    if (!agent || !agent->IsEnabled() || !agent->Warp(position->Position())) self->SetPosition(position->Position());
    self->SetRotation(position->Rotation());
}

void StaffMover::RotateToFaceDirection(Ref<SceneObject> self, Ref<SceneObject> target) {
    // Only the yaw is taken, so a target higher or lower does not tilt the character.
    if (target) Tween::Rotate(self, {0, Yaw(target->Position() - self->Position()), 0}, SNAP_DUR);
}

}  // namespace pundo
