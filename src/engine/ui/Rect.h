#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"
#include "engine/ui/paint/Placement.h"

namespace pundo {

class Canvas;
class Layout;
class UiElement;

// The sides of a rectangle that take the size of its content.
enum class ContentFit { None, Width, Height, Both };

// The rectangle of a UI object, in its canvas's units, y up. A side that has a size sits at the anchor; a side that
// has none stretches over the parent. The rectangle sets its object's local position, and follows when something else
// moves the object, so tweens work as on any object. On a screen canvas, world positions are window pixels.
class Rect final : public Component {
public:
    static void Describe(Type<Rect>& type);

    // The anchored position: how far the rectangle is from where its anchor or its parent's layout puts it.
    Vec2 Offset();
    void SetOffset(Vec2 offset);
    Tween TweenOffset(Vec2 to, float seconds);

    // Sizes are always current: reading one does whatever layout is pending.
    Vec2 Size() { return LocalArea().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    Area LocalArea();  // around the object's origin
    // The same for one of the parent's children whose parent's has just been read, nothing having moved since, as on a
    // walk down the tree: those above are laid out again only where one still waits for it.
    Area LocalAreaBelowRead(const Ref<Rect>& parent);
    void SetSize(Vec2 newSize);
    void SetWidth(float newWidth);
    void SetHeight(float newHeight);
    // The size of a fixed side; for a stretched one, how much larger it is than the room it stretches over.
    Vec2 SizeOffset();
    void SetSizeOffset(Vec2 offset);

    void SetAnchor(Anchor newAnchor);
    // Stretches over these fractions of the parent: left, bottom, right, top. Equal ones make an anchor.
    void SetSpan(Vec4 fractions);
    void SetPivot(Vec2 fraction);
    void SetMargin(Insets newMargin);
    void SetFit(ContentFit newFit);
    void SetSizeLimits(Vec2 smallest, Vec2 largest);
    // Takes over another's anchor, pivot, margins, offset and size.
    void CopyFrom(Rect& other);
    void LayOutNow();

    Ref<Canvas> GetCanvas() const;
    // The window pixels it covers; empty when it is on no canvas or behind the camera.
    Area ScreenArea();
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint);

    // The rest is for layouts and the UI's own walks.

    // The rectangles of the children that are switched on.
    const std::vector<Ref<Rect>>& Children();
    // The enabled UI components of this object.
    const std::vector<Ref<UiElement>>& Elements();
    // The size along an axis (0 is x) that was given or fitted; none for a side that stretches. `width` is the width
    // the rectangle will have, on which the height of a text depends.
    std::optional<float> OwnSize(int axis, float width);
    std::optional<float> ContentSize(int axis, float width);
    float Limited(int axis, float length) const { return Clamp(length, minSize[axis], maxSize[axis]); }
    const Insets& Margin() const { return margin; }
    float Flex() const { return flex; }
    bool IsFree() const { return free; }
    // Puts the rectangle on an area of its parent.
    void PlaceOn(const Area& slot);

    const Area& LastArea() const { return area; }
    const Placement& LocalPlacement();
    Placement CanvasPlacement();
    // Whether anything visible here or below has changed since the last call.
    bool TakeChanges();
    // A count that differs whenever the area or the place of this rectangle or of one below it may have changed, or
    // whether something there paints or hides, as may those of the rectangles above it; none while a layout there
    // waits to be done. What is worked out from them may be kept while it stays the same. Reading it takes no change
    // from the painter.
    std::optional<std::uint64_t> ChangeStamp();
    bool IsHidden();
    // The looks changed, but not what is painted where, as when a bar fills or a colour changes.
    void Repaint() { changed = true; }
    // The looks changed, and with them whether something here paints or hides what is below.
    void Reshow() {
        changed = true;
        NoteChange();
    }
    void Relayout();
    void ForgetElements();
    void OnFieldsChanged() override { Relayout(); }

private:
    int WakeOrder() const override { return kEngineWakeOrder - 1; }
    void OnCreate() override { WatchLocalPose(); }
    void OnLocalPoseChanged() override { NoteChange(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    void OnChildrenChanged() override;

    Ref<Rect> Parent();
    bool IsCanvasRoot();
    // The rectangle of the parent object, if it has one, without adding any.
    Rect* RectAbove() const;
    // Counts a change here, and below for each rectangle above.
    void NoteChange();
    Ref<Layout> OwnLayout();
    bool IsFitted(int axis) const;
    std::optional<float> GivenSize(int axis) const;
    std::optional<float> MeasureContent(int axis, float width);
    void Settle();
    void SettleFromRoot();
    void SettleOwn(const Ref<Rect>& parent);
    void PlaceAlone();
    void PlaceWithin(const Area& parentArea);
    void MoveTo(Vec2 newOrigin, Vec2 newSize, bool followsMoves);
    void Resize(Vec2 newSize);
    void Arrange();

    Anchor anchor = Anchor::Center;
    Vec2 at{0};
    std::optional<Vec2> size;
    std::optional<float> width;
    std::optional<float> height;
    Insets margin;
    std::optional<Vec4> span;
    std::optional<Vec2> pivot;  // also the point that sits on the anchor; without one, the anchor's own corner does
    Vec2 extraSize{0};
    ContentFit fit = ContentFit::None;
    Vec2 minSize{0};
    Vec2 maxSize{1e6f};
    float flex = 0;     // its share of the room left over in a row or column
    bool free = false;  // left alone by the parent's layout

    Area area;
    Vec2 origin{0};    // the local position at which the offset is zero
    Vec2 placedAt{0};  // the local position last set from here
    Ref<SceneObject> placedIn;

    std::vector<Ref<Rect>> children;
    std::vector<Ref<UiElement>> elements;
    struct Measured {
        float width = 0;
        std::optional<float> length;
    };
    std::optional<Measured> measured[2];
    bool childrenKnown = false;
    bool elementsKnown = false;
    bool needsLayout = true;
    bool changed = true;
    std::optional<bool> canvasRoot;  // whether a canvas sits on the object, once looked for
    std::uint32_t ownChanges = 0;    // to its own area, place, elements or looks
    std::uint32_t treeChanges = 0;   // the same, here or below

    Placement placement;
    Quat placementRotation{1, 0, 0, 0};
    Vec3 placementScale{1};
};

}  // namespace pundo
