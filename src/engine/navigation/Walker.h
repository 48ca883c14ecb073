#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableArea.h"

namespace pundo {

// An enabled agent's place on the surface, its path and its motion.
class Walker {
public:
    Walker(NavAgent& agent, WalkableArea& area);

    void HeadFor(Vec3 point);
    void Halt();
    bool Warp(Vec3 point);
    // Takes in outside moves and changes to the surface. False when there is no surface to stand on.
    bool Locate();
    bool WantsPlan() const { return onSurface && goal && plannedVersion != area.surface.Version(); }
    void Plan();
    // Plans now if the path can no longer be walked.
    void MendPath();

    bool HasGoal() const { return goal.has_value(); }
    bool HasPath() const { return hasPath; }
    Vec3 Destination() const;
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }
    Disc AsDisc() const;

    void Walk(float seconds, const Disc& self, std::span<const Disc> everyone);
    // Moves and turns the object to match.
    void Show(float seconds);

private:
    // The next stretch of the path.
    struct Leg {
        Vec3 direction{0};
        float distanceLeft = 0;  // until it is time to stop; infinite while that is not in view
    };

    NavSpot Here() const;
    bool StandNear(Vec3 point);
    void MoveTo(Vec3 point);
    void WatchProgress(float seconds);
    Leg LookAhead(float seconds);

    NavAgent& agent;
    WalkableArea& area;
    dtPathCorridor corridor;
    bool onSurface = false;
    int locatedVersion = -1;  // of the surface

    std::optional<Vec3> goal;
    bool hasPath = false;
    int plannedVersion = -1;
    float untilShortcut = 0;  // seconds

    Vec3 checkpoint{0};
    float effort = 0;     // metres that it has tried to walk since the checkpoint
    float shoveLeft = 0;  // seconds

    Vec3 heading{0};  // no longer than 1
    float pace = 0;   // metres a second
    Vec3 velocity{0};
    Vec3 shown{0};        // where the object was last put
    Vec3 ground{0};       // under the walker
    bool moved = false;   // since the ground was found
    bool jumped = false;  // the object must not glide to its new height
};

}  // namespace pundo
