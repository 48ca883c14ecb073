#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

class Rect;
class ScrollView;

// Lays out a row (or a column) of equal children from one end, with spacing and margins.
class UIScrollContent : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Type<UIScrollContent>& type);

    void Initialize();
    void InitializeContent(Direction along);

    Direction direction = Direction::Horizontal;
    float itemSpacing = 0;                                         // canvas units, as are the margins
    float horizontalMargin = 0;                                    // canvas units
    float verticalMargin = 0;                                      // canvas units
    float width = 0, height = 0, childWidth = 0, childHeight = 0;  // canvas units, as measured by Initialize

private:
    std::vector<Ref<Rect>> children;
};

// A scroll view whose row wraps round: a child that leaves one end comes back at the other. It may scroll by itself.
class UICarouselScroll : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Type<UICarouselScroll>& type);

    void AdjustContent(float dx, float dy);
    void ResetCarousel();
    void OnViewScroll();
    // The child has gone further from the carousel than the bound on its way.
    bool PassThreshold(const SceneObject& child) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2) const override { return false; }  // the scroll view takes the drag; this only listens

    bool isDragging = false;
    bool autoScroll = false;
    float autoScrollSpeed = 150;  // units a second

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Ref<Rect> ContentRect() const;

    Ref<UIScrollContent> scrollContent;
    Ref<SceneObject> leftBound, rightBound;
    Ref<ScrollView> scrollView;
    Vec2 _lastDragPosition{0};
    bool _isPositiveDrag = false;
};

}  // namespace pundo
