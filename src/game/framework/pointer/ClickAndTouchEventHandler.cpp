/*
 * Polls the left button every frame and raises events for press, hold, release and swipe. The base
 * class only detects these; the three pointer positions must be supplied from outside, which the
 * controller does by listening to the base's own events. Swipes are measured between those stored
 * positions, so they depend on the listeners having run first. The first handler created is kept
 * in the world for Instance to find.
 */
#include "game/framework/pointer/ClickAndTouchEventHandler.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Polyline.h"

namespace pundo {
namespace {

struct FirstHandler {
    Ref<ClickAndTouchEventHandler> handler;
};

Vec3 PointerPoint() {
    return {World<Input>().PointerPosition(), 0};
}

void DrawBriefly(const Ray& ray) {
    const Ref<SceneObject> object = SceneObject::Create("Pointer Ray");
    object->Add<Polyline>([&](Polyline& line) {
        line.points = {ray.origin, ray.At(1000)};
        line.color = {0, 0, 1, 1};
    });
    Destroy(object, 0.1f);
}

}  // namespace

void ClickAndTouchEventHandler::Describe(Type<ClickAndTouchEventHandler>& type) {
    using Self = ClickAndTouchEventHandler;
    type.Field("SwipeDistanceRequired", &Self::SwipeDistanceRequired);
    type.Field("IsTouch", &Self::IsTouch);
    type.Field("isEnable", &Self::isEnable);
    type.Field("ShowRay", &Self::ShowRay);
    type.Field("MouseMoveOffset", &Self::MouseMoveOffset);
    type.Field("NotRaycastableLayer", &Self::NotRaycastableLayer);
    type.Field("inputCamera", &Self::inputCamera);
}

Ref<ClickAndTouchEventHandler> ClickAndTouchEventHandler::Instance() {
    return World<FirstHandler>().handler;
}

// A touch-only handler never registers itself, and is disabled as well as destroyed so that
// OnFrame does nothing if it still runs.
void ClickAndTouchEventHandler::OnCreate() {
    if (IsTouch) {
        isEnable = false;
        Destroy(this);
    } else if (!Instance()) {
        World<FirstHandler>().handler = this;
    }
}

void ClickAndTouchEventHandler::OnFrame() {
    // While disabled, no button events are raised and IsHolded is left as it was.
    if (!isEnable) return;
    const Input& input = World<Input>();
    const bool held = input.Held(MouseButton::Left);
    if (input.Pressed(MouseButton::Left)) {
        IsHolded = true;
        OnClickDown.Raise();
    }
    // This is separate from the press above, so one frame can raise both OnClickDown and
    // OnClickHold.
    if (held) {
        IsHolded = true;
        OnClickHold.Raise();
        (IsMouseMoved() ? OnClickMoving : OnClickStationary).Raise();
    } else if (input.Released(MouseButton::Left)) {
        IsHolded = false;
        // OnClickUp must come before CheckSwipes: the controller stores the end point in answer to
        // it, and otherwise the swipe would be measured to the previous end point.
        OnClickUp.Raise();
        if (!CheckSwipes()) OnClickUpNoSwiped.Raise();
    }
}

void ClickAndTouchEventHandler::SetInitialPosition(Vec3 point) {
    // The hold point is reset too, so that the distance from initial to hold starts at zero
    // instead of using the last gesture's point.
    InitialPosition = HoldPosition = point;
    OnInitialPositionSet.Raise();
}

// Every call casts a new ray, so world positions follow the camera and the scene as they are now,
// not as they were at the press. The camera must be set.
Vec3 ClickAndTouchEventHandler::GetRayPoint(Vec3 screenPoint) const {
    const Ray ray = inputCamera->ScreenRay(Vec2(screenPoint));
    if (ShowRay) DrawBriefly(ray);
    const RayHit hit = Physics::Raycast(ray, kInfinity, NotRaycastableLayer);
    return hit ? hit.point : screenPoint;
}

bool ClickAndTouchEventHandler::CheckSwipes() {
    if (ClickAndTouchUtility::GetDistanceBetweenTwoVectors(InitialPosition, EndPosition) < SwipeDistanceRequired)
        return false;
    const Vec3 direction = ClickAndTouchUtility::GetMovementDirectionForPoints(InitialPosition, EndPosition);
    // The longer axis decides, and a tie counts as vertical. From (100, 100) to (180, 130) is
    // about 85 pixels, enough for the default 50, and 80 across beats 30 up: a swipe to the right.
    if (std::abs(direction.x) > std::abs(direction.y)) {
        (direction.x > 0 ? OnSwipeRight : OnSwipeLeft).Raise();
    } else {
        (direction.y > 0 ? OnSwipeUp : OnSwipeDown).Raise();
    }
    return true;
}

bool ClickAndTouchEventHandler::IsMouseMoved() const {
    const Input& input = World<Input>();
    // With fingers on the screen, the first touch's movement replaces the mouse's.
    const Vec2 delta = input.Touches().empty() ? input.Value(MouseAxis::Delta) : input.Touches().front().delta;
    return std::abs(delta.x) > MouseMoveOffset;
}

void ClickAndTouchController::Describe(Type<ClickAndTouchController>& type) {
    type.Base<ClickAndTouchEventHandler>();
}

void ClickAndTouchController::OnFirstFrame() {
    OnClickDown.Add(this, &ClickAndTouchController::SetInitialMousePosition);
    OnClickHold.Add(this, &ClickAndTouchController::SetHoldMousePosition);
    OnClickUp.Add(this, &ClickAndTouchController::SetEndMousePosition);
}

void ClickAndTouchController::SetInitialMousePosition() {
    SetInitialPosition(PointerPoint());
}

void ClickAndTouchController::SetHoldMousePosition() {
    SetHoldPosition(PointerPoint());
}

void ClickAndTouchController::SetEndMousePosition() {
    SetEndPosition(PointerPoint());
}

}  // namespace pundo
