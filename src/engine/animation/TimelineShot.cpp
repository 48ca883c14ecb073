/*
 * Works out what the camera sees at a given point of a shot: the view of its virtual camera if it
 * has one, or else an eased move between two positions and two aims.
 */
#include "engine/animation/TimelineShot.h"

#include "engine/animation/VirtualCamera.h"

namespace pundo {

void TimelineShot::Describe(Type<TimelineShot>& type) {
    type.Field("camera", &TimelineShot::camera);
    type.Field("at", &TimelineShot::at);
    type.Field("to", &TimelineShot::to);
    type.Field("look", &TimelineShot::look);
    type.Field("lookTo", &TimelineShot::lookTo);
    type.Field("watch", &TimelineShot::watch);
    type.Field("fieldOfView", &TimelineShot::fieldOfView);
    type.Field("blend", &TimelineShot::blend);
}

CameraView TimelineShot::View(const SceneObject& space, float progress) const {
    if (camera) return camera->View();
    const float t = SmoothStep(0, 1, progress);
    const Vec3 position = space.PointToWorld(Lerp(at, to.value_or(at), t));
    const Vec3 aim = Lerp(look, lookTo.value_or(look), t);
    // The watched object's position is in world space already, so the offset is only turned into
    // it, not moved as a point would be.
    const Vec3 target = watch ? watch->Position() + space.DirectionToWorld(aim) : space.PointToWorld(aim);
    return {position, LookRotation(target - position), fieldOfView};
}

}  // namespace pundo
