/*
 * Places positions on a straight path that starts at pathOffset and runs along the object's up
 * axis. ClosestPointOnPath does the projection, and the other queries measure from its result to
 * the top and bottom points.
 */
#include "game/player/controller/extras/Ladder.h"

#include "engine/audio/Sound.h"
#include "game/player/controller/GameUtils.h"

namespace pundo {

void Ladder::Describe(Type<Ladder>& type) {
    type.Field("pathLength", &Ladder::pathLength);
    type.Field("pathOffset", &Ladder::pathOffset);
    type.Field("topPoint", &Ladder::topPoint).Required();
    type.Field("bottomPoint", &Ladder::bottomPoint).Required();
    type.Field("centerPoint", &Ladder::centerPoint).Required();
    type.Field("climbSound", &Ladder::climbSound);
    type.Field("climbingSound", &Ladder::climbingSound);
}

Vec3 Ladder::ClosestPointOnPath(Vec3 position) const {
    const Vec3 bottom = Object()->PointToWorld(pathOffset);
    return GameUtils::GetClosestPointOnLine(position, bottom + Object()->Up() * pathLength, bottom);
}

float Ladder::PathPosition(Vec3 position) const {
    const Vec3 bottom = ClosestPointOnPath(bottomPoint->Position());
    // The scale runs between the places of the two points, not the path's own ends, and these must
    // differ. With them 1 and 9 metres up, a position 3 metres up gives 2 / 8 = 0.25.
    const float activeLength = Distance(bottom, ClosestPointOnPath(topPoint->Position()));
    return Distance(ClosestPointOnPath(position), bottom) / activeLength;
}

Ref<SceneObject> Ladder::GetClosestPointByPosition(Vec3 position) const {
    return TopsExtraDistance(position) > 0 ? bottomPoint : topPoint;
}

Ref<SceneObject> Ladder::GetFarthestPointByPosition(Vec3 position) const {
    return TopsExtraDistance(position) < 0 ? bottomPoint : topPoint;
}

float Ladder::TopsExtraDistance(Vec3 position) const {
    const Vec3 onPath = ClosestPointOnPath(position);
    // Positive means the bottom is nearer: 6 metres to the top and 2 to the bottom give 4.
    return Distance(onPath, topPoint->Position()) - Distance(onPath, bottomPoint->Position());
}

}  // namespace pundo
