#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace pundo {

// A way over the walkable surface. It tests false when there is none.
struct NavPath {
    explicit operator bool() const { return !corners.empty(); }
    float Length() const;

    std::vector<Vec3> corners;  // the start and the end included
    bool complete = false;      // false when it only leads as near as one can get
};

// Questions about the walkable surface. That is baked from the solid colliders that have no RigidBody, NavAgent or
// NavObstacle at or above them, and follows within a few frames when they come, go or move.
struct Navigation {
    static std::optional<Vec3> NearestPoint(Vec3 point, float reach);
    static NavPath FindPath(Vec3 from, Vec3 to);
    // Brings the surface up to date at once.
    static void Bake();
    // For a scene that fills with many obstacles over some frames: they are carved out of the surface together when
    // the last hold is let go, and meanwhile walked round as obstacles that are not carved.
    static void HoldCarving();
    static void ReleaseCarving();

    // How many tiles this run has baked, and how many it found baked already: kept from an earlier run, or shipped
    // with the game.
    struct TileCounts {
        int baked = 0;
        int found = 0;
    };
    static TileCounts Tiles();
};

}  // namespace pundo
