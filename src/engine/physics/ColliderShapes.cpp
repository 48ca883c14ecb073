/*
 * Turns each shape's local fields, together with its object's position, rotation and scale, into a
 * Volume in world space. The volume is built anew at each call and nothing is cached here. The
 * setters end in OnFieldsChanged, through which a live proxy is reshaped.
 */
#include "engine/physics/ColliderShapes.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/physics/geometry/Volume.h"

namespace pundo {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

Volume BoxCollider::WorldVolume() const {
    const SceneObject& holder = *Object();
    return Volume(Convex::Box(holder.PointToWorld(Center()), size * holder.WorldScale(), holder.Rotation()));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

Volume SphereCollider::WorldVolume() const {
    // A scale of (1, -3, 2) makes a radius of 0.5 into 1.5.
    const Vec3 scale = glm::abs(Object()->WorldScale());
    return Volume(Convex::Sphere(Object()->PointToWorld(Center()), radius * std::max({scale.x, scale.y, scale.z})));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("axis", &CapsuleCollider::axis);
}

Volume CapsuleCollider::WorldVolume() const {
    const SceneObject& holder = *Object();
    const Vec3 scale = glm::abs(holder.WorldScale());
    const int along = static_cast<int>(axis);
    // The radius follows the larger scale of the two axes across the capsule: for Y, which is 1,
    // these are 2 and 0.
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 half(0);
    // The height includes both round ends, so a height of 2 with a radius of 0.5 leaves a half
    // length of 0.5 between the end centres. A height under twice the radius leaves 0, which is a
    // sphere.
    half[along] = std::max(height * scale[along] / 2 - worldRadius, 0.0f);
    return Volume(
        Convex{.center = holder.PointToWorld(Center()), .half = holder.DirectionToWorld(half), .radius = worldRadius});
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("points", &MeshCollider::points).Required();
    type.Field("triangles", &MeshCollider::triangles);
}

void MeshCollider::SetMesh(std::vector<Vec3> localPoints, std::vector<int> corners) {
    points = std::move(localPoints);
    triangles = std::move(corners);
    OnFieldsChanged();
}

Volume MeshCollider::WorldVolume() const {
    const SceneObject& holder = *Object();
    const Vec3 origin = holder.PointToWorld(Center());
    // Checked before any corner is used as an index below. A mesh that fails is logged and shrinks
    // to a single point.
    const bool cornersExist = std::ranges::all_of(triangles, [this](int corner) { return HasIndex(points, corner); });
    if (!cornersExist || triangles.size() % 3 != 0) {
        Log::Error("{}: the triangles do not fit the points", Path());
        return Volume(Convex::Sphere(origin, 0));
    }
    if (points.empty()) return Volume(Convex::Sphere(origin, 0));

    // A hull takes the points as they are. A surface has its triangles written out corner by
    // corner, so 4 points shared by 2 triangles become 6 entries.
    std::vector<Vec3> scaled = IsConvex() ? points : std::vector<Vec3>();
    for (const int corner : triangles) scaled.push_back(points[corner]);
    // Only the scale is applied here, since the origin and the rotation are handed over
    // separately.
    for (Vec3& point : scaled) point *= holder.WorldScale();
    return {origin, holder.Rotation(), std::move(scaled), !IsConvex()};
}

}  // namespace pundo
