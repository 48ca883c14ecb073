#pragma once

#include "engine/navigation/Walker.h"
#include "engine/scene/System.h"

namespace pundo {

// Navigation's turn in the frame. Baking and planning are rationed by count rather than by time, so that a run is
// the same on every machine.
class NavigationSystem : public System {
public:
    NavigationSystem() : System({Phase::Navigation}) {}

    void Run(Phase phase) override;

    WalkableArea area;
    std::vector<Walker*> walkers;

private:
    void Replan();
    void Walk(float seconds);

    size_t nextToPlan = 0;
    std::vector<Disc> discs;  // the walkers' first, then those of obstacles that are not carved
};

}  // namespace pundo
