#pragma once

#include "engine/physics/Physics.h"

namespace pundo {

class Camera;

struct ClickAndTouchUtility {
    // Zero when the points are the same.
    static Vec3 GetMovementDirectionForPoints(Vec3 from, Vec3 to) { return Normalized(to - from); }
    static float GetDistanceBetweenTwoVectors(Vec3 a, Vec3 b) { return Distance(a, b); }
};

// Turns the left mouse button into gestures. Here a finger and the gamepad's pointer count as that button, so a
// handler that is meant for touch screens alone removes itself.
class ClickAndTouchEventHandler : public Component {
public:
    static void Describe(Type<ClickAndTouchEventHandler>& type);

    // The first handler that is still there.
    static Ref<ClickAndTouchEventHandler> Instance();

    // The three points are on the screen: where the pointer went down, is held, and went up.
    void SetInitialPosition(Vec3 point);
    void SetHoldPosition(Vec3 point) { HoldPosition = point; }
    void SetEndPosition(Vec3 point) { EndPosition = point; }
    Vec3 GetInitialPosition() const { return InitialPosition; }
    Vec3 GetHoldPosition() const { return HoldPosition; }
    Vec3 GetEndPosition() const { return EndPosition; }
    Vec3 GetInitialToHold() const { return HoldPosition - InitialPosition; }
    Vec3 GetInitialToHoldDirection() const { return Normalized(GetInitialToHold()); }

    // What the camera sees at a screen point; over nothing, the screen point itself.
    Vec3 GetRayPoint(Vec3 screenPoint) const;
    Vec3 GetInitialWorldPosition() const { return GetRayPoint(InitialPosition); }
    Vec3 GetHoldWorldPosition() const { return GetRayPoint(HoldPosition); }
    Vec3 GetEndWorldPosition() const { return GetRayPoint(EndPosition); }
    Vec3 GetInitialToHoldWorld() const { return GetHoldWorldPosition() - GetInitialWorldPosition(); }
    Vec3 GetInitialToEndWorld() const { return GetEndWorldPosition() - GetInitialWorldPosition(); }
    Vec3 GetInitialToHoldWorldDirection() const { return Normalized(GetInitialToHoldWorld()); }
    Vec3 GetInitialToEndDirection() const { return Normalized(GetInitialToEndWorld()); }

    // Raises the swipe from the initial to the end point, if they are far enough apart.
    bool CheckSwipes();
    // Only sideways movement counts.
    bool IsMouseMoved() const;

    bool isEnable = false;
    bool IsHolded = false;
    Event<> OnClickDown;
    Event<> OnClickUp;
    Event<> OnClickUpNoSwiped;
    Event<> OnClickHold;
    Event<> OnClickStationary;
    Event<> OnClickMoving;
    Event<> OnInitialPositionSet;
    Event<> OnSwipeRight;
    Event<> OnSwipeLeft;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

private:
    void OnCreate() override;
    void OnFrame() override;

    float SwipeDistanceRequired = 50;  // pixels
    bool IsTouch = false;
    bool ShowRay = false;
    float MouseMoveOffset = 10;                               // pixels in a frame
    LayerMask NotRaycastableLayer = Physics::kDefaultLayers;  // despite its name, the layers that rays hit
    Ref<Camera> inputCamera;
    Vec3 InitialPosition{0};
    Vec3 HoldPosition{0};
    Vec3 EndPosition{0};
};

// A handler that records the pointer's positions by itself.
class ClickAndTouchController : public ClickAndTouchEventHandler {
public:
    static void Describe(Type<ClickAndTouchController>& type);

    void SetInitialMousePosition();
    void SetHoldMousePosition();
    void SetEndMousePosition();

private:
    void OnFirstFrame() override;
};

}  // namespace pundo
