/*
 * Turns a row or column of children into an endless one by moving the child that has left one end
 * round to the other. UIScrollContent measures the children and gives them their first places;
 * UICarouselScroll then reacts as the content moves. Auto-scroll, drag and wheel each set
 * _isPositiveDrag, which tells OnViewScroll which end to test and against which bound. The wrap
 * relies on sibling order matching the order along the row.
 */
#include "game/rewards/carousel/UICarouselScroll.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/ScrollView.h"

namespace pundo {

void UIScrollContent::Describe(Type<UIScrollContent>& type) {
    using Self = UIScrollContent;
    type.Field("itemSpacing", &Self::itemSpacing);
    type.Field("horizontalMargin", &Self::horizontalMargin);
    type.Field("verticalMargin", &Self::verticalMargin);
    type.Field("direction", &Self::direction);
}

// Inactive children and those without a Rect take no slot. The first child's size stands for all;
// with no children the former child size stays. A repeated call lays the children out in their
// present sibling order, which replaces the positions left by wrapping.
void UIScrollContent::Initialize() {
    children.clear();
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (const auto rect = child->Get<Rect>(); rect && child->IsActiveSelf()) children.push_back(rect);
    }
    const Ref<Rect> row = Get<Rect>();
    width = row->Width() - 2 * horizontalMargin;
    height = row->Height() - 2 * verticalMargin;
    if (!children.empty()) {
        childWidth = children.front()->Width();
        childHeight = children.front()->Height();
    }
    InitializeContent(direction);
}

void UIScrollContent::InitializeContent(Direction along) {
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const Ref<SceneObject> child = children[i]->Object();
        const Vec3 at = child->LocalPosition();
        const float step = static_cast<float>(i);
        if (along == Direction::Horizontal) {
            // With width 600, childWidth 100 and itemSpacing 10, the first child goes to -300 + 50
            // = -250 and the second to -140.
            child->SetLocalPosition({-width / 2 + childWidth / 2 + (childWidth + itemSpacing) * step, at.y, 0});
        } else {
            child->SetLocalPosition({at.x, -height / 2 + childHeight / 2 + (childHeight + itemSpacing) * step, 0});
        }
    }
}

void UICarouselScroll::Describe(Type<UICarouselScroll>& type) {
    using Self = UICarouselScroll;
    type.Field("scrollContent", &Self::scrollContent).Required();
    type.Field("leftBound", &Self::leftBound).Required();
    type.Field("rightBound", &Self::rightBound).Required();
    type.Field("autoScrollSpeed", &Self::autoScrollSpeed);
    type.Field("autoScroll", &Self::autoScroll);
}

void UICarouselScroll::OnFirstFrame() {
    scrollView = Get<ScrollView>();
    if (!scrollView) return;
    const bool horizontal = scrollContent->direction == UIScrollContent::Direction::Horizontal;
    scrollView->SetDirections(horizontal, !horizontal);
    scrollView->SetBounded(false);
    scrollView->onScrolled.Add(this, [this](Vec2) { OnViewScroll(); });
}

Ref<Rect> UICarouselScroll::ContentRect() const {
    return scrollContent->Get<Rect>();
}

void UICarouselScroll::OnFrame() {
    if (!autoScroll || isDragging) return;
    // The content moves towards negative x, so the first child is the one to test, against
    // leftBound. At 150 units a second, a frame of 0.02 s moves it by 3 units.
    _isPositiveDrag = false;
    AdjustContent(-autoScrollSpeed * Time::Delta(), 0);
    // The view tells of a move of its content only late in the frame; the wrap must not wait for the drawing.
    if (!scrollView) OnViewScroll();
}

void UICarouselScroll::AdjustContent(float dx, float dy) {
    const Ref<Rect> content = ContentRect();
    content->SetOffset(content->Offset() + Vec2(dx, dy));
}

void UICarouselScroll::ResetCarousel() {
    // Only the content's offset goes back; the children keep their wrapped order and positions
    // until UIScrollContent::Initialize runs again.
    ContentRect()->SetOffset({0, 0});
}

// The child that has passed the bound on the drag's side goes round to the row's other end, one step beyond the child
// there: along a row in the row's own space, or along a column in the screen's, at the screen's scale.
void UICarouselScroll::OnViewScroll() {
    const Ref<SceneObject> row = scrollContent->Object();
    if (row->ChildCount() == 0) return;
    const int last = row->ChildCount() - 1;
    const Ref<SceneObject> leaving = row->Child(_isPositiveDrag ? last : 0);
    // At most one child goes round in a call, so a jump of several steps takes several calls to
    // catch up.
    if (!PassThreshold(*leaving)) return;
    const Ref<SceneObject> other = row->Child(_isPositiveDrag ? 0 : last);
    const float away = _isPositiveDrag ? -1 : 1;
    if (scrollContent->direction == UIScrollContent::Direction::Vertical) {
        const float step = (scrollContent->childHeight + scrollContent->itemSpacing) * Canvas::ScreenScale();
        const Vec3 at = other->Position();
        leaving->SetPosition({at.x, at.y + away * step, 0});
    } else {
        const float step = scrollContent->childWidth + scrollContent->itemSpacing;
        const Vec3 at = other->LocalPosition();
        leaving->SetLocalPosition({at.x + away * step, at.y, 0});
    }
    // Sibling order has to follow the new position, because the next call takes the first and last
    // child as the ends of the row.
    if (_isPositiveDrag) {
        leaving->SetAsFirstSibling();
    } else {
        leaving->SetAsLastSibling();
    }
}

// Distances are measured from the carousel's own position and carry no side; the caller's choice
// of child supplies that. With the carousel at x 500 and the bound at 200, on one level, a child
// at 190 has passed (310 > 300) and one at 210 has not.
bool UICarouselScroll::PassThreshold(const SceneObject& child) const {
    const Vec3 centre = Position();
    const Vec3 bound = (_isPositiveDrag ? rightBound : leftBound)->Position();
    return glm::distance(child.Position(), centre) > glm::distance(bound, centre);
}

void UICarouselScroll::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    _lastDragPosition = event.position;
}

void UICarouselScroll::OnDrag(const PointerEvent& event) {
    const bool horizontal = scrollContent->direction == UIScrollContent::Direction::Horizontal;
    // Measured from the previous event, not from the start of the drag, so turning back midway
    // switches ends at once. No movement counts as negative.
    const Vec2 moved = event.position - _lastDragPosition;
    _isPositiveDrag = horizontal ? moved.x > 0 : moved.y > 0;
    _lastDragPosition = event.position;
}

void UICarouselScroll::OnEndDrag(const PointerEvent& event) {
    isDragging = false;
}

void UICarouselScroll::OnWheel(const PointerEvent& event) {
    const bool vertical = scrollContent->direction == UIScrollContent::Direction::Vertical;
    _isPositiveDrag = vertical ? event.wheel.y > 0 : event.wheel.y < 0;
}

}  // namespace pundo
