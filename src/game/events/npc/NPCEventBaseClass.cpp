/*
 * Moves an event's walker by nav agent or by tween and matches the animation to it.
 * SetDestinationToTarget() switches the agent on and starts the FollowTarget() routine, which
 * keeps feeding it the position of _target until StopMoving() ends the routine and switches the
 * agent off again. Arrival is not tested here, so a derived kind has to measure the distance and
 * call StopMoving() itself. The components found in OnCreate() may be absent, and the movement
 * methods skip what is missing.
 */
#include "game/events/npc/NPCEventBaseClass.h"

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "game/customers/presentation/NPCAnimationEvent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/core/EventDice.h"

namespace pundo {

void NPCEventBaseClass::Describe(Type<NPCEventBaseClass>& type) {
    type.Field("walkSpeed", &NPCEventBaseClass::walkSpeed);
    type.Field("runSpeed", &NPCEventBaseClass::runSpeed);
}

void NPCEventBaseClass::OnCreate() {
    _anim = Get<NPCAnimatorControllerScript>();
    _nmAgent = Get<NavAgent>();
    _audioSource = Get<AudioSource>();
    _animEvent = Get<NPCAnimationEvent>();
    if (_nmAgent) {
        _nmAgent->avoidancePriority = EventDice::Int(0, 99);
        _nmAgent->SetEnabled(false);  // only on while travelling
    }
}

void NPCEventBaseClass::SetDestinationToTarget(Ref<SceneObject> target, bool isRunning, bool isRandomAnim,
                                               int notRandomAnimType) {
    // Stored before the routine starts, because FollowTarget() reads this member and takes no
    // parameter.
    _target = target;
    if (_nmAgent) {
        _nmAgent->SetEnabled(true);
        // The virtual getters let a kind replace the field's speed. The speed is read once per
        // call, so a later change counts from the next call.
        _nmAgent->speed = isRunning ? RunSpeed() : WalkSpeed();
    }
    // The old routine ends first, so that two of them never refresh the same agent.
    _setDestinationRoutine.Stop();
    _setDestinationRoutine = StartRoutine(FollowTarget());
    if (!_anim) return;
    if (isRunning) {
        _anim->PlayRunning(isRandomAnim, notRandomAnimType);
    } else {
        _anim->PlayWalking(isRandomAnim, notRandomAnimType);
    }
}

Routine NPCEventBaseClass::FollowTarget() {
    while (_target && _nmAgent) {
        // The position is read afresh each round, so the agent lags by up to one delay: a target
        // moving at 3 m/s can be 1.5 m further on.
        _nmAgent->SetDestination(_target->Position());
        co_await Seconds(CONTINOUS_SET_DEST_DELAY);
    }
}

void NPCEventBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    // Stopped before the agent goes off, so no further destination is sent to a disabled agent.
    // _target is kept, and CurrentTarget() still returns it after the stop.
    _setDestinationRoutine.Stop();
    if (_nmAgent) _nmAgent->SetEnabled(false);
    if (!_anim) return;
    if (isSitting) {
        _anim->PlayIdleSitting(isRandomAnim, static_cast<float>(notRandomAnimType));
    } else {
        _anim->PlayIdleStanding(isRandomAnim, notRandomAnimType);
    }
}

void NPCEventBaseClass::SnapToPosition(Ref<SceneObject> position, float customDur) {
    if (!position) return;
    const float duration = customDur == -1 ? TWEEN_TO_IDLE_POS_DUR : customDur;
    // Earlier tweens on this object would otherwise go on pulling it towards their own ends.
    Tween::CancelAll(Object());
    Tween::Move(Object(), position->Position(), duration);
    Tween::Rotate(Object(), position->Euler(), duration);
}

void NPCEventBaseClass::RotateToFaceDirection(Ref<SceneObject> positionToFace) {
    if (!positionToFace) return;
    float yaw = Yaw(positionToFace->Position() - Position());
    // Brings a negative angle into the range from 0 to 360: -90 becomes 270. Pitch and roll are
    // turned to 0, so the walker ends upright.
    if (yaw < 0) yaw += 360;
    Tween::Rotate(Object(), {0, yaw, 0}, TWEEN_TO_IDLE_POS_DUR);
}

void NPCEventBaseClass::TeleportToPos(Ref<SceneObject> position) {
    if (!position) return;
    // An enabled agent is moved by Warp(). The object's position is set directly when there is no
    // agent, when it is off or when the warp fails. The rotation is set in each case, since Warp()
    // is given a position alone.
    if (!_nmAgent || !_nmAgent->IsEnabled() || !_nmAgent->Warp(position->Position())) {
        Object()->SetPosition(position->Position());
    }
    Object()->SetRotation(position->Rotation());
}

float NPCEventBaseClass::DistanceTo(const SceneObject& point) const {
    return Distance(Position(), point.Position());
}

float NPCEventBaseClass::FlatDistanceTo(const SceneObject& point) const {
    return FlatDistance(Position(), point.Position());
}

}  // namespace pundo
