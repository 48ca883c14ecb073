/*
 * Turns a camera's pose, lens and viewport into matrices, and carries points between the world,
 * the viewport and the screen. HalfView sets the size of the view at a distance, and the
 * projection, the rays and the way back into the world all build on it, so they agree. The surface
 * is the target texture if there is one, else the screen, and the viewport cuts its part out of
 * that. ScreenProjection copies these values once and repeats the same sums for many points.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Graphics.h"

namespace pundo {

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("order", &Camera::order);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
    type.Field("viewport", &Camera::viewport);
    type.Field("antiAliasing", &Camera::antiAliasing);
    type.Field("textureSize", &Camera::textureSize);
    type.Field("studioLight", &Camera::studioLight);
    type.Field("refreshInterval", &Camera::refreshInterval);
}

void Camera::OnCreate() {
    // A target set beforehand is kept. With a textureSize of 0 none is made, and the camera draws
    // to the screen.
    if (!target && textureSize.x > 0) target = Texture::ForCamera(textureSize);
}

void Camera::OnEnable() {
    World<Graphics>().cameras.Add(*this);
}

void Camera::OnDisable() {
    World<Graphics>().cameras.Remove(*this);
}

// The tag wins at once, even for a camera with a target. Otherwise the lowest order wins and a tie
// goes to the one listed first: of orders 2, 0 and 0 it is the second camera.
Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : World<Graphics>().cameras.All()) {
        if (camera->Object()->Tag() == "MainCamera") return camera;
        if (!camera->target && (!first || camera->order < first->order)) first = camera;
    }
    return first;
}

Vec2 Camera::SurfaceSize() const {
    return target ? target->Size() : World<Graphics>().ScreenSize();
}

Vec2 Camera::PixelSize() const {
    return PixelSizeOn(SurfaceSize());
}

// At least one pixel each way, so that Aspect and ScreenToViewport do not divide by zero when the
// surface or viewport is empty.
Vec2 Camera::PixelSizeOn(Vec2 surface) const {
    return glm::max(surface * Vec2(viewport.z, viewport.w), 1.0f);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

// The inverse of the object's pose: a point is first moved by -Position and then turned back. The
// object's scale plays no part.
Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(Inverse(Object()->Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // A frustum is given by its edges on the near plane, hence the half view at that distance. The
    // depth comes out in -1..1.
    const Vec2 half = HalfView(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

// At 60 degrees and 10 m the half height is 10 * tan(30°) = 5.77 m. The clamp keeps the tangent
// positive and finite. An orthographic view is the same size at any distance.
Vec2 Camera::HalfView(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(Radians(Clamp(fieldOfView, 1, 179)) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    return ScreenProjection(*this).WorldToViewport(point);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return ScreenProjection(*this).WorldToScreen(point);
}

// Undoes the last step of WorldToScreen. With a viewport of {0.5, 0, 0.5, 1} on 1920 x 1080, the
// point (1440, 540) gives (480 / 960, 540 / 1080) = (0.5, 0.5).
Vec2 Camera::ScreenToViewport(Vec2 point) const {
    return (point - Vec2(viewport) * SurfaceSize()) / PixelSize();
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Position() + Object()->DirectionToWorld(Vec3((Vec2(point) * 2.0f - 1.0f) * HalfView(point.z), point.z));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(Vec3(ScreenToViewport(point), point.z));
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays run parallel and differ only in where they start.
    const Vec3 ahead = orthographic ? kForward : glm::normalize(Vec3((point * 2.0f - 1.0f) * HalfView(1), 1));
    return {ViewportToWorld(Vec3(point, nearClip)), Object()->DirectionToWorld(ahead)};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(ScreenToViewport(point));
}

bool Camera::Sees(const Bounds& bounds) const {
    return View().Touches(bounds);
}

bool Camera::SeesAnyOf(std::span<const Vec3> polygon) const {
    return View().SidesTouch(polygon);
}

// Rebuilt only when a value in the key has changed; Aspect brings in the viewport and the surface.
// The reference is to the cached frustum, which a later call may replace.
const Frustum& Camera::View() const {
    const Vec3 at = Position();
    const Quat turn = Object()->Rotation();
    // The sign keeps the two lenses apart: a size of 5 and an angle of 5 degrees would otherwise
    // share a key.
    const float lens = orthographic ? -orthographicSize : fieldOfView;
    const std::array<float, 11> key = {at.x,   at.y, at.z,     turn.x,   turn.y, turn.z,
                                       turn.w, lens, Aspect(), nearClip, farClip};
    if (!cachedView || cachedView->key != key) cachedView = {key, Frustum(ProjectionMatrix() * ViewMatrix())};
    return cachedView->frustum;
}

// A thing of 2 m at 10 m under 60 degrees fills 2 / 11.55 = 0.17 of the height. Distances below 1
// mm count as 1 mm, which avoids a division by zero.
float Camera::ScreenFraction(float size, float distance) const {
    return size / (2 * HalfView(std::max(distance, 1e-3f)).y);
}

ScreenProjection::ScreenProjection(const Camera& camera) {
    const SceneObject& object = *camera.Object();
    position = object.Position();
    toLocal = Inverse(object.Rotation());
    orthographic = camera.orthographic;
    // This must stay the same sum as in Camera::HalfView, clamp included, or the results would no
    // longer match to the last bit.
    height = orthographic ? camera.orthographicSize : std::tan(Radians(Clamp(camera.fieldOfView, 1, 179)) / 2);
    const Vec2 surface = camera.SurfaceSize();
    pixels = camera.PixelSizeOn(surface);
    aspect = pixels.x / pixels.y;  // as Aspect gives it
    corner = Vec2(camera.viewport) * surface;
}

// As the camera's own, with the tangent and the aspect worked out already.
Vec2 ScreenProjection::HalfView(float distance) const {
    const float atDistance = orthographic ? height : distance * height;
    return {atDistance * aspect, atDistance};
}

Vec3 ScreenProjection::WorldToViewport(Vec3 point) const {
    const Vec3 local = toLocal * (point - position);
    // A point level with the eye would divide by zero, so a tiny depth stands in, while the
    // returned z stays as it is. Behind a perspective camera the half view turns negative and
    // mirrors the point, so callers have to look at z.
    const Vec2 half = HalfView(std::abs(local.z) < 1e-6f ? 1e-6f : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 ScreenProjection::WorldToScreen(Vec3 point) const {
    const Vec3 inView = WorldToViewport(point);
    return {corner + Vec2(inView) * pixels, inView.z};
}

}  // namespace pundo
