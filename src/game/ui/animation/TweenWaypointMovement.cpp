/*
 * Sends an object round its waypoints without end: enabling puts it on the first one, and each
 * finished move starts the next, until disabling cancels its tweens and so breaks the chain.
 */
#include "game/ui/animation/TweenWaypointMovement.h"

#include "engine/core/Lists.h"

namespace pundo {

void TweenWaypoint::Describe(Type<TweenWaypoint>& type) {
    type.Field("target", &TweenWaypoint::target).Required();
    type.Field("duration", &TweenWaypoint::duration);
    type.Field("easing", &TweenWaypoint::easing);
    type.Field("alsoRotateToTarget", &TweenWaypoint::alsoRotateToTarget);
}

void TweenWaypointMovement::Describe(Type<TweenWaypointMovement>& type) {
    type.Field("waypoints", &TweenWaypointMovement::waypoints).Required();
}

void TweenWaypointMovement::OnEnable() {
    currWaypointIdx = 0;
    const Ref<SceneObject> first = waypoints.at(0).target;
    Object()->SetPose(first->Position(), first->Rotation());
    MoveOn();
}

void TweenWaypointMovement::MoveOn() {
    const TweenWaypoint& leg = waypoints.at(currWaypointIdx);
    // A leg takes its duration, easing and turning from the waypoint it leaves, so that one is
    // read before the index advances. With three waypoints the index runs 0, 1, 2, 0.
    currWaypointIdx = (currWaypointIdx + 1) % Count(waypoints);
    const Ref<SceneObject> next = waypoints.at(currWaypointIdx).target;
    if (leg.alsoRotateToTarget) Tween::Rotate(Object(), next->Euler(), leg.duration).With(leg.easing);
    Tween::Move(Object(), next->Position(), leg.duration)
        .With(leg.easing)
        .OnComplete({this, &TweenWaypointMovement::MoveOn});
}

}  // namespace pundo
