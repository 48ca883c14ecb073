/*
 * Finds the object under a point of the window. Screen canvases are asked first, from front to
 * back, and world canvases only when none of those catches the point and the cursor is free. In
 * each canvas the point is carried down the tree into the plane of each child, and compared with
 * the areas of the last layout. Colliders are asked separately and know nothing of the UI, so a
 * caller that cares must ask UiObjectAt as well.
 */
#include "engine/ui/events/HitTest.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/Dispatch.h"

namespace pundo {
namespace {

constexpr float kWorldCanvasReach = 8;   // metres
constexpr float kWallTolerance = 0.02f;  // metres: a canvas laid on a surface is not behind it

template <class... Handlers>
bool HasAny(const SceneObject& object) {
    return (!HandlersOn<Handlers>(object).empty() || ...);
}

bool Listens(const SceneObject& object) {
    return HasAny<PressHandler, HoverHandler, DragHandler, DropHandler, WheelHandler>(object);
}

// `point` is in the rectangle's own plane. In the world only what listens catches a pointer, not every sign.
Ref<SceneObject> Hit(Rect& rect, Vec2 point, bool inWorld) {
    const bool inside = rect.LastArea().Contains(point);
    bool catches = false;
    for (const Ref<UiElement>& element : rect.Elements()) {
        // Any one such element shuts out the whole branch, children included. Without a clip, a
        // point outside the rectangle still goes on to the children, which may stick out of it.
        if (element->IgnoresPointer() || element->HidesAll() || (!inside && element->ClipRadius())) return {};
        catches |= inside && !inWorld && element->CatchesPointer();
    }
    const std::vector<Ref<Rect>>& children = rect.Children();
    // Later children win over earlier ones, and any child over the rectangle itself, so the
    // topmost object gets the point.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A child whose placement cannot be undone has no point to test and is passed over.
        const std::optional<Vec2> onChild = (*child)->LocalPlacement().Undo(point);
        if (const Ref<SceneObject> hit = onChild ? Hit(**child, *onChild, inWorld) : nullptr) return hit;
    }
    return catches || (inside && Listens(*rect.Object())) ? rect.Object() : nullptr;
}

Ref<SceneObject> HitCanvas(Canvas& canvas, Vec2 screenPoint) {
    const std::optional<Vec2> point = canvas.FromScreen(screenPoint);
    Rect& root = *canvas.GetRect();
    // The root's edge is a limit for all below it: a child that sticks out past it cannot be hit
    // there.
    if (!point || !root.LocalArea().Contains(*point)) return {};
    return Hit(root, *point, canvas.IsInWorld());
}

// Whether a solid collider, other than the canvas's own object or one it lies in, stands between the camera and
// the place on the canvas under that point. A canvas drawn on top still cannot be operated through a wall.
bool IsBehindAWall(const WorldCanvas& canvas, const Camera& camera, Vec2 screenPoint) {
    const std::optional<Vec2> point = canvas.FromScreen(screenPoint);
    if (!point) return false;
    const Vec3 onCanvas(canvas.MatrixFor(camera) * Vec4(*point, 0, 1));
    const Ray ray = camera.ScreenRay(screenPoint);
    // For a canvas 3 metres away the ray ends at 2.98, short of the wall that it hangs on.
    const float reach = Distance(ray.origin, onCanvas) - kWallTolerance;
    for (const RayHit& hit : Physics::RaycastAll(ray, reach, Physics::kDefaultLayers, Triggers::Ignore)) {
        if (!canvas.Object()->IsWithin(*hit.object)) return true;
    }
    return false;
}

Ref<SceneObject> WorldUiObjectAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    Ref<SceneObject> nearest;
    float nearestDistance = kInfinity;
    for (WorldCanvas* canvas : World<UiSystem>().WorldCanvases()) {
        const float distance = Distance(canvas->Position(), camera->Position());
        // Measures to the canvas's position, not to the point that was hit. At equal distances the
        // later canvas wins.
        if (distance > nearestDistance || !IsWithinReach(*canvas, *camera)) continue;
        const Ref<SceneObject> hit = HitCanvas(*canvas, screenPoint);
        // The distance is taken over only with a real hit, so a nearer canvas with nothing under
        // the point leaves the farther ones their chance. The wall test casts a ray and so comes
        // last.
        if (hit && !IsBehindAWall(*canvas, *camera, screenPoint)) {
            nearest = hit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

Ref<SceneObject> UiObjectAt(Vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = World<UiSystem>().ScreenCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Ref<SceneObject> hit = HitCanvas(**canvas, screenPoint)) return hit;
    }
    return World<Input>().IsCursorLocked() ? nullptr : WorldUiObjectAt(screenPoint);
}

Ref<SceneObject> ColliderObjectAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || World<Input>().IsCursorLocked()) return {};
    for (const RayHit& hit : Physics::RaycastAll(camera->ScreenRay(screenPoint), camera->farClip)) {
        // A solid collider ends the search whether or not it handles presses; a trigger does so
        // only when it, or an object above it, has a press handler.
        if (!hit.collider->IsTrigger() || ReceiverOf<PressHandler>(hit.object)) return hit.object;
    }
    return {};
}

bool IsWithinReach(const WorldCanvas& canvas, const Camera& camera) {
    // The focus uses this test too, so it and the pointer share one limit; a canvas at exactly 8
    // metres is still within it.
    return Distance(canvas.Position(), camera.Position()) <= kWorldCanvasReach && canvas.IsSeenBy(camera);
}

}  // namespace pundo
