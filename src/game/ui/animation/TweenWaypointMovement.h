#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pundo {

// A point of a loop, and how the way from it to the next one is travelled.
struct TweenWaypoint {
    static void Describe(Type<TweenWaypoint>& type);

    Ref<SceneObject> target;
    bool alsoRotateToTarget = true;
    float duration = 0;  // seconds
    Ease easing = Ease::InOutSine;
};

// Moves its object round a closed loop of points for as long as it is enabled.
class TweenWaypointMovement : public Component {
public:
    static void Describe(Type<TweenWaypointMovement>& type);

private:
    void OnEnable() override;
    void OnDisable() override { Tween::CancelAll(Object()); }
    void MoveOn();

    std::vector<TweenWaypoint> waypoints;
    int currWaypointIdx = 0;  // index into waypoints
};

}  // namespace pundo
