#pragma once

#include <vector>

#include "game/framework/Singleton.h"

namespace pundo {

// What a component hears from SwipeControll. Positions are window pixels.
class ISwipeListener {
public:
    virtual ~ISwipeListener() = default;

    virtual void OnSwipeLeft() = 0;
    virtual void OnSwipeRight() = 0;
    virtual void OnSwipeUp() = 0;
    virtual void OnSwipeDown() = 0;
    virtual void OnClickDown(Vec2 position) = 0;
    virtual void OnClickUp(Vec2 position) = 0;
    virtual void OnClickHold(Vec2 position) = 0;
};

// Turns the first touch into presses, holds, releases and swipes in four directions.
class SwipeControll : public Singleton<SwipeControll> {
public:
    static void Describe(Type<SwipeControll>& type);

    // From inside an event, these take effect once every listener has had it.
    void Register(Ref<ISwipeListener> listener);
    void Unregister(Ref<ISwipeListener> listener);
    void EnableSwipe(bool on) { enableSwipe = on; }
    bool IsDragging() const { return _isDragging; }

    // Runs every frame while swiping is enabled.
    void HandleTouch();
    // The same from the left mouse button, for a caller that wants it while the cursor is locked.
    void HandleMouse();

private:
    void OnFrame() override;
    void Press(Vec2 position);
    void Release(Vec2 position);
    void DetectSwipe(Vec2 delta);
    template <class... Args>
    void Dispatch(void (ISwipeListener::*event)(Args...), Args... args);

    float minSwipeDistance = 50;  // pixels
    bool enableSwipe = false;
    Vec2 _startPos{0};
    bool _isDragging = false;
    std::vector<Ref<ISwipeListener>> _listeners;
};

}  // namespace pundo
