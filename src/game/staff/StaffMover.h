#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace pundo {

class Component;
class NavAgent;
class NPCAnimatorControllerScript;
class SceneObject;

// How a member of staff, or its special ability, walks: it follows a target on the navigation mesh, refreshing the
// destination every half second, and settles on a spot.
struct StaffMover {
    static constexpr float REFRESH_DELAY = 0.5f;  // seconds
    static constexpr float SNAP_DUR = 0.25f;      // seconds

    void Fetch(Component& owner);
    // Stops the last walk first.
    void SetDestinationToTarget(Component& owner, Ref<SceneObject> target, float speed, bool isRunning,
                                bool isRandomAnim, int notRandomAnimType);
    void StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType);
    // A negative duration is the usual quarter second.
    static void SnapToPosition(Ref<SceneObject> self, Ref<SceneObject> position, float customDur);
    void TeleportToPos(Ref<SceneObject> self, Ref<SceneObject> position) const;
    static void RotateToFaceDirection(Ref<SceneObject> self, Ref<SceneObject> target);

    Ref<NPCAnimatorControllerScript> anim;
    Ref<NavAgent> agent;
    Ref<SceneObject> target;
    RoutineHandle refresher;
};

}  // namespace pundo
