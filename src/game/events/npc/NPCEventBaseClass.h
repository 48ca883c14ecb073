#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AudioSource;
class NavAgent;
class NPCAnimationEvent;
class NPCAnimatorControllerScript;

// The walking people that events bring: it walks or runs to a target, refreshing the way twice a second so that a
// target that moves is followed, and stops, snaps onto a spot, turns and teleports. Each kind adds its states.
class NPCEventBaseClass : public Component {
public:
    static constexpr float CONTINOUS_SET_DEST_DELAY = 0.5f;  // seconds
    static constexpr float DIST_TO_TARGET = 1.25f;           // metres, back at the spawn point
    static constexpr float TWEEN_TO_IDLE_POS_DUR = 0.25f;    // seconds

    static void Describe(Type<NPCEventBaseClass>& type);

    virtual float WalkSpeed() const { return walkSpeed; }
    virtual float RunSpeed() const { return runSpeed; }
    virtual void Init() { InitFSM(); }

    void SetDestinationToTarget(Ref<SceneObject> target, bool isRunning = false, bool isRandomAnim = false,
                                int notRandomAnimType = 0);
    void StopMoving(bool isSitting, bool isRandomAnim = false, int notRandomAnimType = 0);
    // A duration of -1 takes the default.
    void SnapToPosition(Ref<SceneObject> position, float customDur = -1);
    void RotateToFaceDirection(Ref<SceneObject> positionToFace);
    void TeleportToPos(Ref<SceneObject> position);

    Ref<SceneObject> SpawnPoint() const { return _spawnPoint; }
    Ref<SceneObject> TargetPoint() const { return _targetPoint; }
    Ref<SceneObject> CurrentTarget() const { return _target; }
    bool IsFollowing() const { return _setDestinationRoutine.IsRunning(); }

    float walkSpeed = 1.5f;  // metres a second
    float runSpeed = 3.5f;   // metres a second

protected:
    void OnCreate() override;
    // Registers the kind's states, once.
    virtual void InitFSM() {}

    // Straight-line distances, as the kinds test arrival.
    float DistanceTo(const SceneObject& point) const;
    float FlatDistanceTo(const SceneObject& point) const;

    Ref<SceneObject> _spawnPoint;
    Ref<SceneObject> _targetPoint;
    Ref<NPCAnimatorControllerScript> _anim;
    Ref<AudioSource> _audioSource;
    Ref<NavAgent> _nmAgent;
    Ref<NPCAnimationEvent> _animEvent;
    Ref<SceneObject> _target;

private:
    Routine FollowTarget();

    RoutineHandle _setDestinationRoutine;
};

}  // namespace pundo
