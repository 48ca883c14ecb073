/*
 * Works out where UI objects sit and how large they are, and moves the scene objects to match. A
 * change marks the rect and those above it; reading an area later settles them from the root down,
 * each parent before its children. Sizes come from the given sides, from the content, or from the
 * room in the parent. Separate marks and counters tell readers whether something has changed since
 * they last looked. The offset is kept apart from the computed origin, so it survives a new
 * layout.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace pundo {
namespace {

// While a layout runs, reading a size gives what is known so far instead of starting another.
struct LayoutRun {
    // One flag serves all rects, so a nested call returns at once without doing its work, and its
    // caller reads the areas as they stand.
    void Start(const Rect& rect, auto&& work) {
        if (std::exchange(underWay, true)) return;
        Guarded(&rect, work);
        underWay = false;
    }

    bool underWay = false;
};

}  // namespace

void Rect::Describe(Type<Rect>& type) {
    type.Field("size", &Rect::size);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
    type.Field("anchor", &Rect::anchor);
    type.Field("at", &Rect::at);
    type.Field("margin", &Rect::margin);
    type.Field("span", &Rect::span);
    type.Field("pivot", &Rect::pivot);
    type.Field("extraSize", &Rect::extraSize);
    type.Field("fit", &Rect::fit);
    type.Field("minSize", &Rect::minSize);
    type.Field("maxSize", &Rect::maxSize);
    type.Field("flex", &Rect::flex);
    type.Field("free", &Rect::free);
    type.Operation("SetOffset", &Rect::SetOffset);
}

Vec2 Rect::Offset() {
    const Vec2 position = Object()->LocalPosition();
    if (position == placedAt) return at;
    Settle();
    return Vec2(Object()->LocalPosition()) - origin;
}

void Rect::SetOffset(Vec2 offset) {
    // The origin must match the present parent and position before the new offset is added to it.
    if (placedIn != Object()->Parent() || Vec2(Object()->LocalPosition()) != placedAt) Settle();
    at = offset;
    // One that has never been placed waits for the layout.
    if (!placedIn) return;
    placedAt = origin + at;
    Object()->SetLocalPosition({placedAt, Object()->LocalPosition().z});
}

Tween Rect::TweenOffset(Vec2 to, float seconds) {
    return Tween::Value(Object(), Offset(), to, seconds, {this, &Rect::SetOffset});
}

Area Rect::LocalArea() {
    Settle();
    return area;
}

Area Rect::LocalAreaBelowRead(const Ref<Rect>& parent) {
    World<LayoutRun>().Start(*this, [this, &parent] {
        // Relies on the caller having settled the rects above, which spares the climb to the root;
        // a parent that is marked again is settled in full.
        if (parent && parent->needsLayout) parent->SettleFromRoot();
        SettleOwn(parent);
    });
    return area;
}

void Rect::SetSize(Vec2 newSize) {
    SetWidth(newSize.x);
    SetHeight(newSize.y);
}

void Rect::SetWidth(float newWidth) {
    if (std::exchange(width, newWidth) != newWidth) Relayout();
}

void Rect::SetHeight(float newHeight) {
    if (std::exchange(height, newHeight) != newHeight) Relayout();
}

Vec2 Rect::SizeOffset() {
    Vec2 offset = extraSize;
    // What a side reports depends on how it is sized: its current size if it is fitted, else the
    // given size, else the extra beyond the room.
    for (int axis : {0, 1}) offset[axis] = IsFitted(axis) ? Size()[axis] : GivenSize(axis).value_or(offset[axis]);
    return offset;
}

void Rect::SetSizeOffset(Vec2 offset) {
    (GivenSize(0) ? width.emplace() : extraSize.x) = offset.x;
    (GivenSize(1) ? height.emplace() : extraSize.y) = offset.y;
    Relayout();
}

void Rect::SetAnchor(Anchor newAnchor) {
    anchor = newAnchor;
    // Without the span, the anchor refers to the whole parent again.
    span.reset();
    Relayout();
}

void Rect::SetSpan(Vec4 fractions) {
    if (std::exchange(span, fractions) != fractions) Relayout();
}

void Rect::SetPivot(Vec2 fraction) {
    if (std::exchange(pivot, fraction) != fraction) Relayout();
}

void Rect::SetMargin(Insets newMargin) {
    if (std::exchange(margin, newMargin) != newMargin) Relayout();
}

void Rect::SetFit(ContentFit newFit) {
    // Read before fit changes, while the content still decides the size: a label fitted to 140
    // gets a width of 140 when it stops following.
    const Vec2 current = Size();
    const bool wasFitted[] = {IsFitted(0), IsFitted(1)};
    fit = newFit;
    // A side that stops following its content stays as it is.
    if (wasFitted[0] && !IsFitted(0)) width = current.x;
    if (wasFitted[1] && !IsFitted(1)) height = current.y;
    Relayout();
}

void Rect::SetSizeLimits(Vec2 smallest, Vec2 largest) {
    minSize = smallest;
    maxSize = largest;
    Relayout();
}

void Rect::CopyFrom(Rect& other) {
    // The tie holds references, so one assignment copies the lot. minSize, maxSize, flex and free
    // are not in it and stay as they were.
    const auto placing = [](Rect& rect) {
        return std::tie(rect.anchor, rect.size, rect.width, rect.height, rect.margin, rect.span, rect.pivot,
                        rect.extraSize, rect.fit);
    };
    placing(*this) = placing(other);
    SetOffset(other.Offset());
    Relayout();
}

void Rect::LayOutNow() {
    Relayout();
    Settle();
}

Ref<Canvas> Rect::GetCanvas() const {
    return GetInParents<Canvas>();
}

Area Rect::ScreenArea() {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return {};
    // Settled first, since CanvasPlacement reads the objects' positions. Four corners are needed
    // because a turned rect or a tilted canvas may have its extremes at any of them.
    const Area local = LocalArea();
    const Placement toCanvas = CanvasPlacement();
    const Vec2 corners[] = {toCanvas.Apply(local.At({0, 0})), toCanvas.Apply(local.At({1, 0})),
                            toCanvas.Apply(local.At({1, 1})), toCanvas.Apply(local.At({0, 1}))};
    return canvas->AroundOnScreen(corners);
}

std::optional<Vec2> Rect::ScreenToLocal(Vec2 screenPoint) {
    const Ref<Canvas> canvas = GetCanvas();
    Settle();
    const std::optional<Vec2> onCanvas = canvas ? canvas->FromScreen(screenPoint) : std::nullopt;
    return onCanvas ? CanvasPlacement().Undo(*onCanvas) : std::nullopt;
}

bool Rect::ContainsScreenPoint(Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    // Tested in the rect's own coordinates, so a turned one is matched by its true shape and not
    // by its bounding box.
    return local && area.Contains(*local);
}

// A component that has not woken is told of no changes, so until then nothing is remembered.
const std::vector<Ref<Rect>>& Rect::Children() {
    if (childrenKnown) return children;
    std::vector<Ref<Rect>> found;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed() && !child->Get<Canvas>()) {
            found.push_back(child->GetOrAdd<Rect>());
        }
    }
    // Left untouched when equal, so a reference into the list that a caller holds stays good.
    if (found != children) children = std::move(found);
    childrenKnown = HasWoken();
    return children;
}

const std::vector<Ref<UiElement>>& Rect::Elements() {
    if (elementsKnown) return elements;
    std::vector<Ref<UiElement>> found = Object()->GetAll<UiElement>();
    std::erase_if(found, [](const Ref<UiElement>& element) { return !element->IsEnabled(); });
    if (found != elements) elements = std::move(found);
    elementsKnown = IsActiveAndEnabled();
    return elements;
}

std::optional<float> Rect::OwnSize(int axis, float forWidth) {
    // No value means that the side stretches to its room; a fitted side whose content has no size
    // counts as 0 instead.
    const std::optional<float> own = IsFitted(axis) ? ContentSize(axis, forWidth).value_or(0) : GivenSize(axis);
    return own ? std::optional(Limited(axis, *own)) : std::nullopt;
}

std::optional<float> Rect::ContentSize(int axis, float forWidth) {
    // A width depends on no other side, so its key is fixed at 0; a height is remembered for the
    // last width asked.
    if (axis == 0) forWidth = 0;
    if (!HasWoken() || !measured[axis] || measured[axis]->width != forWidth) {
        const std::optional<float> length = MeasureContent(axis, forWidth);
        measured[axis] = {forWidth, length};
    }
    return measured[axis]->length;
}

void Rect::PlaceOn(const Area& slot) {
    MoveTo(slot.At(pivot.value_or(Vec2(0.5f))), slot.Size(), false);
}

const Placement& Rect::LocalPlacement() {
    const SceneObject& owner = *Object();
    // Comparing on each read catches objects that were turned or scaled directly; the axes are
    // rebuilt just when one of the two differs.
    if (owner.LocalRotation() != placementRotation || owner.LocalScale() != placementScale) {
        placementRotation = owner.LocalRotation();
        placementScale = owner.LocalScale();
        placement.right = placementRotation * Vec3(placementScale.x, 0, 0);
        placement.up = placementRotation * Vec3(0, placementScale.y, 0);
        changed = true;
        NoteChange();
    }
    if (Vec2(owner.LocalPosition()) != placement.origin) {
        placement.origin = owner.LocalPosition();
        changed = true;
        NoteChange();
    }
    return placement;
}

Placement Rect::CanvasPlacement() {
    const Ref<Rect> parent = Parent();
    // At the canvas's root the chain ends with the identity, which leaves the canvas's own pose
    // out, so the result is in canvas units.
    return parent ? parent->CanvasPlacement() * LocalPlacement() : Placement();
}

bool Rect::TakeChanges() {
    bool any = std::exchange(changed, false);
    if (IsHidden()) return any;
    for (const Ref<Rect>& child : Children()) {
        // Called for its marks: a child that was moved directly is found here. Its result is then
        // joined without short-circuiting, so the marks of later children are cleared too.
        child->LocalPlacement();
        any |= child->TakeChanges();
    }
    return any;
}

std::optional<std::uint64_t> Rect::ChangeStamp() {
    // The changes in its own tree plus the own changes of the rects above: a moved parent alters
    // the stamp, while a moved sibling raises just the parent's treeChanges and does not.
    std::uint64_t stamp = treeChanges;
    for (Rect* rect = this; rect; rect = rect->RectAbove()) {
        if (rect->needsLayout) return std::nullopt;
        if (rect != this) stamp += rect->ownChanges;
    }
    return stamp;
}

bool Rect::IsHidden() {
    return std::ranges::any_of(Elements(), [](const Ref<UiElement>& element) { return element->HidesAll(); });
}

void Rect::Relayout() {
    changed = true;
    ++ownChanges;
    // Parents are marked too, because a fitted one may take its size from this rect. The walk ends
    // at an inactive object, which has no part in its parent's layout.
    for (Rect* rect = this; rect; rect = rect->Object()->IsActiveSelf() ? rect->RectAbove() : nullptr) {
        rect->needsLayout = true;
        rect->measured[0] = rect->measured[1] = std::nullopt;
        ++rect->treeChanges;
    }
}

void Rect::NoteChange() {
    ++ownChanges;
    for (Rect* rect = this; rect; rect = rect->Object()->IsActiveSelf() ? rect->RectAbove() : nullptr) {
        ++rect->treeChanges;
    }
}

void Rect::ForgetElements() {
    elementsKnown = false;
    canvasRoot.reset();
    Relayout();
}

// The object is placed at once, so that other components find its position as they wake.
void Rect::OnEnable() {
    ForgetElements();
    World<LayoutRun>().Start(*this, [this] { PlaceAlone(); });
}

void Rect::OnDisable() {
    elementsKnown = false;
    canvasRoot.reset();
    NoteChange();
}

void Rect::OnHierarchyChanged() {
    Relayout();
}

void Rect::OnChildrenChanged() {
    childrenKnown = false;
    Relayout();
}

Ref<Rect> Rect::Parent() {
    SceneObject* const parent = Object()->RawParent();
    if (!parent || IsCanvasRoot()) return {};
    if (Rect* rect = parent->GetFinal<Rect>()) return rect;
    // A plain object between the canvas and this rect gets a rect of its own, so the chain has no
    // gap.
    return !parent->IsDoomed() && parent->GetInParents<Canvas>() ? parent->Add<Rect>() : Ref<Rect>();
}

// A canvas comes or goes with its object's elements, so the answer is kept until they change.
bool Rect::IsCanvasRoot() {
    if (!canvasRoot) canvasRoot = static_cast<bool>(Get<Canvas>());
    return *canvasRoot;
}

Rect* Rect::RectAbove() const {
    // Unlike Parent, this adds nothing and does not stop at a canvas.
    const SceneObject* parent = Object()->RawParent();
    return parent ? parent->GetFinal<Rect>() : nullptr;
}

Ref<Layout> Rect::OwnLayout() {
    for (const Ref<UiElement>& element : Elements()) {
        if (const Ref<Layout> layout = element.As<Layout>()) return layout;
    }
    return {};
}

bool Rect::IsFitted(int axis) const {
    return fit == ContentFit::Both || fit == (axis == 0 ? ContentFit::Width : ContentFit::Height);
}

std::optional<float> Rect::GivenSize(int axis) const {
    const std::optional<float>& side = axis == 0 ? width : height;
    return side || !size ? side : (*size)[axis];
}

std::optional<float> Rect::MeasureContent(int axis, float forWidth) {
    std::optional<float> largest;
    for (const Ref<UiElement>& element : Elements()) {
        largest = std::max(largest, axis == 0 ? element->PreferredWidth() : element->PreferredHeight(forWidth));
    }
    if (largest || !IsFitted(axis)) return largest;

    for (const Ref<Rect>& child : Children()) {
        const Vec2 around = child->margin.Total();
        const float childWidth = child->OwnSize(0, 0).value_or(forWidth - around.x);
        std::optional<float> length = child->OwnSize(axis, childWidth);
        if (!length) length = child->ContentSize(axis, childWidth);
        // The children share one room, so the largest counts and not the sum: 80 with margins of
        // 10 on either side makes 100, and beside a child of 120 the result is 120.
        if (length && !child->free) largest = std::max(largest, std::optional(*length + around[axis]));
    }
    return largest;
}

void Rect::Settle() {
    World<LayoutRun>().Start(*this, [this] { SettleFromRoot(); });
}

void Rect::SettleFromRoot() {
    const Ref<Rect> parent = Parent();
    if (parent) parent->SettleFromRoot();
    SettleOwn(parent);
}

void Rect::SettleOwn(const Ref<Rect>& parent) {
    const bool movedFromOutside = Vec2(Object()->LocalPosition()) != placedAt;
    // In the other cases the parent's Arrange has placed it; inactive children are not among those
    // it handles.
    if (!parent || !Object()->IsActiveSelf() || movedFromOutside) PlaceAlone();
    if (needsLayout) Arrange();
}

// Places it without its siblings, which is all that is needed unless the parent has a layout.
void Rect::PlaceAlone() {
    if (const Ref<Canvas> canvas = Get<Canvas>()) {
        Resize(canvas->Size());
    } else if (const Ref<Rect> parent = Parent(); parent && (free || !parent->OwnLayout())) {
        PlaceWithin(parent->area);
    } else if (!parent || !placedIn) {
        const float ownWidth = OwnSize(0, 0).value_or(area.Size().x);
        Resize({ownWidth, OwnSize(1, ownWidth).value_or(area.Size().y)});
    }
}

void Rect::PlaceWithin(const Area& parentArea) {
    const Area room = span ? Area{parentArea.At({span->x, span->y}), parentArea.At({span->z, span->w})}.Inset(margin)
                           : parentArea.Inset(margin);
    const Vec2 turningPoint = pivot.value_or(Vec2(0.5f));
    const Vec2 onAnchor = AnchorFraction(anchor);
    const Vec2 attached = pivot.value_or(onAnchor);
    Vec2 newSize(0);
    for (int axis : {0, 1}) {
        const float stretched = Limited(axis, room.Size()[axis] + extraSize[axis]);
        // The width comes first, as a fitted height may depend on it.
        newSize[axis] = OwnSize(axis, newSize.x).value_or(stretched);
    }
    // In a room from (-190, -140) to (190, 140), a rect of 100 by 40 at TopRight without a pivot
    // gets (190, 140) - (50, 20) = (140, 120), so its corner meets the room's. With a pivot, that
    // point itself lies on the anchor.
    Vec2 newOrigin = room.At(onAnchor) + (turningPoint - attached) * newSize;
    for (int axis : {0, 1}) {
        const bool stretches = !IsFitted(axis) && !GivenSize(axis);
        if (stretches && pivot) newOrigin[axis] = room.At(turningPoint)[axis];
    }
    MoveTo(newOrigin, newSize, true);
}

void Rect::MoveTo(Vec2 newOrigin, Vec2 newSize, bool followsMoves) {
    SceneObject& owner = *Object();
    const Vec2 position = owner.LocalPosition();
    // Something else moved the object, so the move becomes its offset: from an origin of 140 to
    // 150 makes the offset 10, and a new origin of 160 then puts it at 170. Under a new parent the
    // old origin means nothing, so the object stays where it is.
    if (followsMoves && position != placedAt) at = position - (placedIn == owner.Parent() ? origin : newOrigin);
    origin = newOrigin;
    placedIn = owner.Parent();
    placedAt = origin + at;
    if (position != placedAt) owner.SetLocalPosition({placedAt, owner.LocalPosition().z});
    Resize(newSize);
}

void Rect::Resize(Vec2 newSize) {
    newSize = glm::max(newSize, 0.f);
    // The pivot is the local (0, 0): 100 by 40 about its middle runs from (-50, -20) to (50, 20).
    const Vec2 corner = -newSize * pivot.value_or(Vec2(0.5f));
    const Area resized{corner, corner + newSize};
    if (std::exchange(area, resized) == resized) return;
    needsLayout = changed = true;
    NoteChange();
}

void Rect::Arrange() {
    const Ref<Layout> layout = OwnLayout();
    if (layout) layout->Arrange(area.Inset(layout->Padding()), layout->Items());
    for (const Ref<Rect>& child : Children()) {
        if (!layout || child->free) child->PlaceWithin(area);
        // Going on just into marked children spares the subtrees whose size and content held.
        if (child->needsLayout) child->Arrange();
    }
    // Settled before OnLaidOut, so that a change made there keeps its mark for the next run. A
    // rect that has not woken stays marked, as it is told of no changes.
    needsLayout = !HasWoken();
    for (const Ref<UiElement>& element : Elements()) element->OnLaidOut();
}

}  // namespace pundo
