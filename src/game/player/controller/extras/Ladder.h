#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Sound;

// The path that a climber's feet follow. It sits on a trigger volume tagged "Climbable".
class Ladder : public Component {
public:
    static void Describe(Type<Ladder>& type);

    Vec3 ClosestPointOnPath(Vec3 position) const;
    // 0 at the bottom point and 1 at the top point.
    float PathPosition(Vec3 position) const;
    // Both answer the top point when the two are equally far.
    Ref<SceneObject> GetClosestPointByPosition(Vec3 position) const;
    Ref<SceneObject> GetFarthestPointByPosition(Vec3 position) const;

    // Where the climber stands after leaving, turned the way he faces on the ladder.
    Ref<SceneObject> topPoint, bottomPoint;
    Ref<SceneObject> centerPoint;  // what he must face to grab it
    Ref<Sound> climbSound;         // of the grab
    Ref<Sound> climbingSound;      // a loop

private:
    // Metres by which the top point is further from the position's place on the path than the bottom point.
    float TopsExtraDistance(Vec3 position) const;

    float pathLength = 10;  // metres along the object's up axis
    Vec3 pathOffset{0, 0, -0.5f};
};

}  // namespace pundo
