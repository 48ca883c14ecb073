/*
 * Moves a content rectangle behind a fixed view. Dragging, the wheel, Reveal, set positions and
 * coasting all go through ScrollBy, which asks Allowed how far the content may go and then changes
 * its offset. OnLateFrame runs the coasting after a drag and reports movement by comparing offsets
 * between frames. Coordinates are the view's own, with y growing upwards, so showing what lies
 * further down means moving the content up.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/ui/Rect.h"
#include "engine/ui/paint/Brush.h"

namespace pundo {
namespace {

constexpr float kWheelStep = 70;      // units a notch
constexpr float kCoastDecay = 4;      // a second
constexpr float kRestingSpeed = 10;   // units a second
constexpr float kRevealMargin = 16;   // units
constexpr float kBarWidth = 6;        // units
constexpr float kBarGripWidth = 14;   // units
constexpr float kShortestBar = 32;    // units
constexpr float kNoticeable = 0.01f;  // units

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("bounded", &ScrollView::bounded);
    type.Field("barColor", &ScrollView::barColor);
    type.Field("onScrolled", &ScrollView::onScrolled);
    type.Operation("ScrollToTop", &ScrollView::ScrollToTop);
}

Ref<Rect> ScrollView::Content() const {
    // The first child is looked up on each call and not stored, so a change of children is
    // followed.
    return content || Object()->ChildCount() == 0 ? content : Object()->Child(0)->GetOrAdd<Rect>();
}

void ScrollView::SetContent(Ref<Rect> newContent) {
    SetMeasure(content, newContent);
    StopMoving();
}

void ScrollView::SetDirections(bool horizontally, bool vertically) {
    SetLook(horizontal, horizontally);
    SetLook(vertical, vertically);
}

Vec2 ScrollView::ScrollPosition() {
    // What is hidden to the left and below. With a view of 100 and content of 300 at its top, 200
    // of 200 units lie below, so y is 1.
    const Vec2 hiddenBefore = GetRect()->LocalArea().min - ContentArea().min;
    const Vec2 overhang = Overhang();
    return {overhang.x > 0 ? hiddenBefore.x / overhang.x : 0, overhang.y > 0 ? hiddenBefore.y / overhang.y : 1};
}

void ScrollView::Reveal(Rect& item) {
    const Area view = GetRect()->LocalArea().Grown(-kRevealMargin);
    const Area onCanvas = item.CanvasPlacement().Bounds(item.LocalArea());
    const Placement own = GetRect()->CanvasPlacement();
    const std::optional<Vec2> from = own.Undo(onCanvas.min);
    const std::optional<Vec2> to = own.Undo(onCanvas.max);
    if (!from || !to) return;
    StopMoving();
    // Each term is zero unless the item sticks out on that side. If the view ends at 84 and the
    // item at 110, the content moves by -26.
    ScrollBy(glm::max(view.min - *from, 0.f) + glm::min(view.max - *to, 0.f));
}

bool ScrollView::ScrollBy(Vec2 units) {
    const Ref<Rect> moved = Content();
    if (!moved) return false;
    const Vec2 move = Allowed(units);
    // Reports false at an end, which is how the coasting learns to stop.
    if (Length(move) < kNoticeable) return false;
    moved->SetOffset(moved->Offset() + move);
    return true;
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // 1 for vertical, which also wins a tie.
    const int axis = std::abs(direction.y) >= std::abs(direction.x);
    return (axis == 0 ? horizontal : vertical) && (!bounded || Overhang()[axis] > 0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> start = GetRect()->ScreenToLocal(event.pressPosition);
    // Judged by where the press began, since the pointer has already moved by now. The grip is
    // wider than the painted bar, to be easier to hit.
    draggingBar = start && vertical && bounded && start->x > GetRect()->LocalArea().max.x - kBarGripWidth;
    dragging = true;
    StopMoving();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> from = GetRect()->ScreenToLocal(event.position - event.delta);
    const std::optional<Vec2> to = GetRect()->ScreenToLocal(event.position);
    if (!from || !to) return;
    if (draggingBar) {
        // The bar moves against the content and covers its whole height in one view: with 300
        // units in a view of 100, dragging by 10 scrolls by 30.
        ScrollBy((*from - *to) * ContentArea().Size().y / GetRect()->Height());
    } else {
        ScrollBy(*to - *from);
        draggedThisFrame += *to - *from;
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    StopMoving();
    // A view that does not scroll vertically turns both wheel axes into sideways movement.
    ScrollBy((vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0)) * kWheelStep);
}

// Content that has shrunk is drawn back into the view.
void ScrollView::OnLaidOut() {
    // A move of zero still passes through Allowed, which answers with the correction needed.
    // Content spanning 20..170 in a view of 0..100 moves by -20.
    ScrollBy(Vec2(0));
}

void ScrollView::PaintOverChildren(Brush& brush, const Area& area) {
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical) || !bounded || Overhang()[axis] < 1) continue;
        const float track = area.Size()[axis] - 2 * kBarWidth;
        // The bar is to its track as the view is to the content: a view of 200 over 800 units has
        // a track of 188 and a bar of 47.
        const float length = std::max(track * area.Size()[axis] / ContentArea().Size()[axis], kShortestBar);
        Area bar = axis == 0 ? Area{area.min, area.min + kBarWidth} : Area{area.max - kBarWidth, area.max};
        bar.min[axis] = area.min[axis] + kBarWidth + (track - length) * Clamp01(ScrollPosition()[axis]);
        bar.max[axis] = bar.min[axis] + length;
        brush.Fill({bar, kBarWidth}, barColor.ToVec4());
    }
}

void ScrollView::OnDisable() {
    // Otherwise a view disabled in the middle of a drag would still count as dragged when it
    // returns.
    dragging = false;
    StopMoving();
    UiElement::OnDisable();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (dragging && seconds > 0) {
        // Smoothed over several frames, so one uneven frame does not decide the throw, and holding
        // still before letting go lets the speed fade.
        velocity = Lerp(velocity, draggedThisFrame / seconds, seconds * 15);
    } else if (velocity != Vec2(0)) {
        // The exponential makes the slowdown independent of the frame rate. About 2% of the speed
        // is left after a second.
        velocity *= std::exp(-kCoastDecay * seconds);
        if (Length(velocity) < kRestingSpeed || !ScrollBy(velocity * seconds)) StopMoving();
    }
    draggedThisFrame = Vec2(0);

    const Ref<Rect> moved = Content();
    if (!moved) return;
    const Vec2 offset = moved->Offset();
    // The first frame just records the offset. Comparing once a frame merges several moves into
    // one event and catches offsets set elsewhere.
    if (std::exchange(reportedOffset, offset).value_or(offset) != offset) onScrolled.Raise(ScrollPosition());
}

Area ScrollView::ContentArea() const {
    const Ref<Rect> moved = Content();
    // Without content the view stands in for it, so nothing overhangs.
    if (!moved) return GetRect()->LocalArea();
    const Area area = moved->LocalArea();
    return moved->LocalPlacement().Bounds(area);
}

Vec2 ScrollView::Overhang() const {
    return glm::max(ContentArea().Size() - GetRect()->Size(), 0.f);
}

// The nearest move that keeps the view covered; content that is too short to scroll goes back to its own place.
Vec2 ScrollView::Allowed(Vec2 move) const {
    const Area view = GetRect()->LocalArea();
    const Area covered = ContentArea();
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) {
            move[axis] = 0;
        } else if (bounded && covered.Size()[axis] <= view.Size()[axis]) {
            // Undoes the whole offset, whatever move was asked for.
            move[axis] = -Content()->Offset()[axis];
        } else if (bounded) {
            // The content's far edge may not come inside the view's, nor its near edge. Content is
            // larger than the view here, so the lower limit stays below the upper.
            move[axis] = Clamp(move[axis], view.max[axis] - covered.max[axis], view.min[axis] - covered.min[axis]);
        }
    }
    return move;
}

void ScrollView::SetPosition(int axis, float fraction) {
    Vec2 move(0);
    // The content moves against the fraction: from 0.25 to 1 with an overhang of 200 is a move of
    // -150, down towards the top end.
    move[axis] = (ScrollPosition()[axis] - fraction) * Overhang()[axis];
    StopMoving();
    ScrollBy(move);
}

}  // namespace pundo
