/*
 * Stores local poses and derives world poses from them. The local setters mark the object and
 * those below it stale, and the getters bring it up to date by way of its parents. The world
 * setters convert into the parent's space and then use the local ones.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// The world pose is worked out on demand. Below an object whose pose is stale, all are.
namespace pundo {

void SceneObject::MarkMoved() {
    // If it is stale already, so are those below, and the walk can stop. OnMoved therefore comes
    // once until the pose is next read, however often the object moves in between.
    if (std::exchange(poseStale, true)) return;
    for (SceneObject* child : children) child->MarkMoved();
    if (!watched) return;
    for (Component* component : components) {
        if (component->watchesMoves) component->OnMoved();
    }
}

void SceneObject::TellLocalPoseChanged() {
    for (Component* component : components) {
        if (component->watchesLocalPose && component->woken) component->OnLocalPoseChanged();
    }
}

void SceneObject::UpdateWorldPose() const {
    if (!std::exchange(poseStale, false)) return;
    // Counts recalculations, not moves: three moves between two reads raise it by one.
    ++poseVersion;
    worldMatrix = glm::mat4_cast(localRotation);
    // Scales the columns of the rotation, so that scale acts before rotation and the position
    // comes last.
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] *= localScale[axis];
    worldMatrix[3] = Vec4(localPosition, 1);
    worldRotation = localRotation;
    if (parent) {
        // WorldMatrix updates the parent first, which is what lets the next line read its
        // worldRotation directly.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) == position) return;
    MarkMoved();
    if (poseWatched) TellLocalPoseChanged();
}

// A rotation that is not of unit length is normalized: (2, 0, 0, 0) has a dot product of 4 and
// becomes (1, 0, 0, 0).
void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // A unit rotation is kept bit for bit, so that a saved pose comes back the same.
    localRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    MarkMoved();
    if (poseWatched) TellLocalPoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) == scale) return;
    MarkMoved();
    if (poseWatched) TellLocalPoseChanged();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    UpdateWorldPose();
    return worldMatrix;
}

unsigned SceneObject::PoseVersion() const {
    UpdateWorldPose();
    return poseVersion;
}

Vec3 SceneObject::Position() const {
    return Vec3(WorldMatrix()[3]);
}

Quat SceneObject::Rotation() const {
    UpdateWorldPose();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    // Multiplies axis by axis without regard to rotation: 2 under 3 gives 6.
    return parent ? parent->WorldScale() * localScale : localScale;
}
void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::PointToWorld(Vec3 localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

// An axis that is scaled to nothing maps every point to 0.
Vec3 SceneObject::PointToLocal(Vec3 worldPoint) const {
    // Undoes the parents first, then position, rotation and scale. Unturned, at 4 with scale 2,
    // world 10 becomes (10 - 4) / 2 = 3.
    Vec3 point = Inverse(localRotation) * ((parent ? parent->PointToLocal(worldPoint) : worldPoint) - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

}  // namespace pundo
