/*
 * Builds the matrices that carry flat pictures from an object's plane into the world, and tests
 * whether such a picture can be in view.
 */
#include "engine/ui/paint/WorldPlane.h"

#include "engine/render/Camera.h"

namespace pundo {

Mat4 ReadablePlane(const SceneObject& object, Vec3 eye, float unit) {
    Mat4 matrix = object.WorldMatrix();
    // The cross product points away from an eye in front; when it points towards the eye, negating
    // the x axis undoes the mirroring.
    const bool seenFromBehind = Dot(Cross(matrix[0], matrix[1]), object.Position() - eye) < 0;
    matrix[0] *= seenFromBehind ? -unit : unit;
    matrix[1] *= unit;
    return matrix;
}

Mat4 FacingPlane(const SceneObject& object, const Camera& camera, float unit) {
    Mat4 matrix = object.WorldMatrix();
    const Vec3 scale = object.WorldScale() * unit;
    matrix[0] = Vec4(camera.Object()->Right() * scale.x, 0);
    matrix[1] = Vec4(camera.Object()->Up() * scale.y, 0);
    return matrix;
}

bool IsPlaneSeen(const SceneObject& object, const Camera& camera, float radius, float range) {
    const Mat4& matrix = object.WorldMatrix();
    const Vec3 center = matrix[3];
    if (!camera.Sees(object.Layer()) || Distance(center, camera.Position()) > range) return false;
    const float scale = std::max(Length(Vec3(matrix[0])), Length(Vec3(matrix[1])));
    // A cube, so that the test holds however the object is turned.
    return scale > 0 && camera.Sees(Bounds::Around(center, Vec3(2 * radius * scale)));
}

}  // namespace pundo
