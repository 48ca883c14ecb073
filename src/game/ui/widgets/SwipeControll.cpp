/*
 * Reads the first touch or the left mouse button and passes it to the registered listeners as
 * clicks, holds and swipes. Both inputs go through Press, which stores the start position, and
 * Release, which measures the swipe from it. OnFrame drives the touch path while enableSwipe is
 * set; HandleMouse runs only when called and does not look at that flag.
 */
#include "game/ui/widgets/SwipeControll.h"

#include "engine/core/Lists.h"
#include "engine/input/Input.h"

namespace pundo {

void SwipeControll::Describe(Type<SwipeControll>& type) {
    type.Field("minSwipeDistance", &SwipeControll::minSwipeDistance);
    type.Field("enableSwipe", &SwipeControll::enableSwipe);
    type.Operation("EnableSwipe", &SwipeControll::EnableSwipe);
}

void SwipeControll::Register(Ref<ISwipeListener> listener) {
    // A listener registered twice is kept once, so it hears each event once and a single
    // Unregister removes it.
    if (!Contains(_listeners, listener)) _listeners.push_back(listener);
}

void SwipeControll::Unregister(Ref<ISwipeListener> listener) {
    RemoveFirst(_listeners, listener);
}

template <class... Args>
void SwipeControll::Dispatch(void (ISwipeListener::*event)(Args...), Args... args) {
    // Walks a copy, because a listener may register or unregister during the call, and changing
    // the vector while looping over it would invalidate the iterators.
    for (const auto& listener : std::vector(_listeners)) {
        if (listener) ((*listener).*event)(args...);
    }
}

void SwipeControll::OnFrame() {
    if (enableSwipe) HandleTouch();
}

void SwipeControll::HandleTouch() {
    const auto touches = World<Input>().Touches();
    if (touches.empty()) return;
    Log::Info("Touch Input Detected");
    // Further fingers are ignored.
    const Touch touch = touches.front();
    if (!touch.IsDown()) {
        Log::Info("Touch Input Canceled");
        Release(touch.position);
    } else if (touch.stage == TouchStage::Began) {
        Log::Info("Touch Input Began");
        Press(touch.position);
    } else if (touch.stage == TouchStage::Moved) {
        // A finger that rests without moving sends no hold, whereas the mouse path sends one in
        // each call while the button is held.
        Dispatch(&ISwipeListener::OnClickHold, touch.position);
    }
}

void SwipeControll::HandleMouse() {
    const Input& input = World<Input>();
    if (input.Pressed(MouseButton::Left)) {
        Log::Info("Mouse Input Pressed");
        Press(input.PointerPosition());
    }
    // A separate test, not an else, so a press and a release seen in the same call are both
    // delivered, in that order.
    if (input.Released(MouseButton::Left)) {
        Log::Info("Mouse Input Release");
        Release(input.PointerPosition());
    }
    if (input.Held(MouseButton::Left)) Dispatch(&ISwipeListener::OnClickHold, input.PointerPosition());
}

void SwipeControll::Press(Vec2 position) {
    _isDragging = true;
    _startPos = position;
    Log::Info("Click Down Pos : ({}, {})", position.x, position.y);
    Dispatch(&ISwipeListener::OnClickDown, position);
}

void SwipeControll::Release(Vec2 position) {
    // Cleared before the dispatch, so IsDragging is already false inside OnClickUp. The swipe, if
    // there is one, is reported after OnClickUp.
    _isDragging = false;
    Log::Info("Click Up Pos : ({}, {})", position.x, position.y);
    Dispatch(&ISwipeListener::OnClickUp, position);
    DetectSwipe(position - _startPos);
}

void SwipeControll::DetectSwipe(Vec2 delta) {
    Log::Info("Swipe Delta : ({}, {})", delta.x, delta.y);
    // At the default of 50, a move of (30, 30) is about 42 pixels long and counts as a plain
    // click.
    if (Length(delta) < minSwipeDistance) return;
    const auto report = [this](const char* direction, void (ISwipeListener::*event)()) {
        Log::Info("Swipe {}", direction);
        Dispatch(event);
    };
    // The longer axis decides: (60, 20) is a swipe to the right. A tie goes to the vertical, so
    // (40, 40) is a swipe up.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        delta.x > 0 ? report("Right", &ISwipeListener::OnSwipeRight) : report("Left", &ISwipeListener::OnSwipeLeft);
    } else {
        delta.y > 0 ? report("Up", &ISwipeListener::OnSwipeUp) : report("Down", &ISwipeListener::OnSwipeDown);
    }
}

}  // namespace pundo
