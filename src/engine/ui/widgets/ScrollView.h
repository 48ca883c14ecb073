#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

// A window on a larger child, moved by dragging, the wheel and the gamepad. It clips, and draws its own bar.
class ScrollView : public UiElement, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    // The first child unless another was named.
    Ref<Rect> Content() const;
    void SetContent(Ref<Rect> newContent);
    void SetDirections(bool horizontally, bool vertically);
    // An unbounded view lets its content be moved anywhere.
    void SetBounded(bool on) { bounded = on; }

    // In 0..1: x is 0 at the left end, and y is 1 at the top.
    Vec2 ScrollPosition();
    void SetHorizontalPosition(float fraction) { SetPosition(0, fraction); }
    void SetVerticalPosition(float fraction) { SetPosition(1, fraction); }
    void ScrollToTop() { SetVerticalPosition(1); }
    // Scrolls as little as shows the whole of something inside the content.
    void Reveal(Rect& item);
    // Moves the content, and tells whether it could.
    bool ScrollBy(Vec2 units);
    void StopMoving() { velocity = Vec2(0); }

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void OnLaidOut() override;
    void PaintOverChildren(Brush& brush, const Area& area) override;
    std::optional<float> ClipRadius() const override { return 0.f; }
    bool CatchesPointer() const override { return true; }

    // Raised late in any frame in which the content moved, also by code.
    Event<Vec2> onScrolled;

protected:
    void OnDisable() override;

private:
    void OnLateFrame() override;
    Area ContentArea() const;
    Vec2 Overhang() const;
    Vec2 Allowed(Vec2 move) const;
    void SetPosition(int axis, float fraction);

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    bool bounded = true;
    Color barColor{0.45f, 0.29f, 0.17f, 0.4f};

    bool dragging = false;
    bool draggingBar = false;
    Vec2 velocity{0};  // units a second
    Vec2 draggedThisFrame{0};
    std::optional<Vec2> reportedOffset;
};

}  // namespace pundo
