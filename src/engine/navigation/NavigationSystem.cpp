/*
 * Runs navigation once a frame: it updates the area, locates the walkers, plans for a few of them,
 * moves them in short strides and then shows the result.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

namespace pundo {
namespace {

constexpr int kTilesPerFrame = 1;
constexpr int kPlansPerFrame = 6;
constexpr float kLongestStride = 0.05f;  // seconds

}  // namespace

void NavigationSystem::Run(Phase) {
    if (walkers.empty() && !area.IsInUse()) return;
    area.Update(kTilesPerFrame);
    for (Walker* walker : walkers) walker->Locate();
    Replan();

    const float seconds = Time::Delta();
    // A frame of 0.12 s makes three strides of 0.04 s. A frame of no length makes none, so the
    // division below is not reached.
    const int strides = CeilToInt(seconds / kLongestStride);
    for (int i = 0; i < strides; ++i) Walk(seconds / strides);
    for (Walker* walker : walkers) walker->Show(seconds);
}

void NavigationSystem::Replan() {
    int plans = 0;
    for (size_t looked = 0; looked < walkers.size() && plans < kPlansPerFrame; ++looked) {
        // Goes on after the last walker looked at, so all get their turn. The modulo also brings
        // the index back into range after walkers have left.
        nextToPlan = (nextToPlan + 1) % walkers.size();
        if (!walkers[nextToPlan]->WantsPlan()) continue;
        walkers[nextToPlan]->Plan();
        ++plans;
    }
}

void NavigationSystem::Walk(float seconds) {
    discs.clear();
    for (const Walker* walker : walkers) discs.push_back(walker->AsDisc());
    for (const WalkableArea::Obstacle& obstacle : area.Obstacles()) {
        if (obstacle.carved) continue;
        const Bounds bounds = obstacle.shape.WorldBounds();
        const Vec3 foot(bounds.Center().x, bounds.min.y, bounds.Center().z);
        discs.push_back({foot, Vec3(0), std::max(bounds.Extents().x, bounds.Extents().z), Disc::kNeverYields});
    }
    // All discs were taken before anyone moves, and disc i belongs to walker i.
    for (size_t i = 0; i < walkers.size(); ++i) walkers[i]->Walk(seconds, discs[i], discs);
}

}  // namespace pundo
