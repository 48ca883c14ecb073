/*
 * Tracks hover and press for an operable element and turns them into paint effects. Pointer events
 * set the flags, and PrepareBrush eases a shown amount towards each flag and adjusts the brush's
 * brightness, greyness and placement from them. Whether input is accepted depends on the widget's
 * own flag and on the groups from its object up to the root.
 */
#include "engine/ui/widgets/Widget.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/Brush.h"

namespace pundo {
namespace {

constexpr float kEaseSeconds = 0.08f;
constexpr float kSinkDepth = 2.5f;  // units that each end draws in by
constexpr float kRingWidth = 4;
constexpr Vec4 kRingColor(0.1f, 0.62f, 0.86f, 1);

// What cannot grow any lighter darkens under the pointer instead.
bool IsPale(Ref<Image> box) {
    return box && !box->GetSprite() && box->GetColor().g > 0.88f;
}

}  // namespace

void Widget::Describe(Type<Widget>& type) {
    type.Operation("SetInteractable", &Widget::SetInteractable);
    type.Operation("Focus", &Widget::Focus);
    type.Field("interactable", &Widget::interactable);
    type.Field("focusable", &Widget::focusable);
    type.Field("firstFocus", &Widget::firstFocus);
    type.Field("feedback", &Widget::feedback);
}

bool Widget::IsInteractable() const {
    return interactable && IsAllowedByGroups();
}

bool Widget::IsGreyed() const {
    return !interactable && IsAllowedByGroups();
}

bool Widget::IsAllowedByGroups() const {
    // Starts at the widget's own object, so a group there counts too. A disabled group is passed
    // over, and one enabled group that takes no input is enough to forbid.
    for (const SceneObject* object = Object().Get(); object; object = object->RawParent()) {
        const Ref<UiGroup> group = object->Get<UiGroup>();
        if (group && group->IsEnabled() && !group->TakesInput()) return false;
    }
    return true;
}

void Widget::Focus() {
    World<UiSystem>().focus.Focus(this);
}

void Widget::OnPointerDown(const PointerEvent& event) {
    if (event.IsPrimary() && IsInteractable()) SetLook(pressed, true);
}

void Widget::OnPointerUp(const PointerEvent& event) {
    // Does not ask IsInteractable, so a widget made uninteractable in the middle of a press still
    // lets go.
    if (event.IsPrimary()) SetLook(pressed, false);
}

void Widget::OnPointerEnter(const PointerEvent& event) {
    SetLook(hovered, true);
}

void Widget::OnPointerExit(const PointerEvent& event) {
    SetLook(hovered, false);
}

void Widget::PrepareBrush(Brush& brush, const Area& area) {
    if (!feedback || IgnoresPointer()) return;
    // A full change takes 0.08 seconds: a frame of 0.016 s moves the amount by 0.2, so five frames
    // finish it.
    const float step = Time::RealDelta() / kEaseSeconds;
    SetLook(hoverShown, MoveTowards(hoverShown, hovered && interactable ? 1 : 0, step));
    SetLook(pressShown, MoveTowards(pressShown, pressed ? 1 : 0, step));

    Brush::State& state = brush.state;
    if (!interactable) {
        state.greyness = 0.8f;
        state.brightness = 0.28f;
    } else if (state.greyness == 0) {
        // Pressing overrides hovering by degrees: full hover gives 0.12, half a press on top of it
        // 0.015, and a full press -0.09. Where the brush is already grey this is skipped, so
        // nothing lights up there.
        state.brightness = Lerp(hoverShown * (IsPale(Get<Image>()) ? -0.045f : 0.12f), -0.09f, pressShown);
    }
    if (pressShown > 0 && SinksWhenPressed() && !area.IsEmpty()) {
        // Scaling by the longer side makes its ends move by the sink depth: a width of 100 shrinks
        // by 0.95 to 95, 2.5 at each end. The check for an empty area keeps this from dividing by
        // zero.
        const float shrunk = 1 - pressShown * 2 * kSinkDepth / std::max(area.Size().x, area.Size().y);
        state.placement = state.placement * Placement::Scaling(shrunk, area.Center());
    }
}

void Widget::PaintFocusRing(Brush& brush, const Area& area) const {
    const Ref<Image> box = Get<Image>();
    const RoundedArea shape(area, box ? box->Radii() : Vec4(12));
    // The white frame goes first and is wider, so it shows as an edge beside the coloured one
    // drawn over it.
    brush.Frame(shape.Grown(kRingWidth + 1.5f), kRingWidth + 2, Vec4(1));
    brush.Frame(shape.Grown(kRingWidth + 2), kRingWidth, kRingColor);
}

void Widget::OnDisable() {
    // Clears the eased amounts as well, so a widget enabled again starts at rest instead of fading
    // out of an old press.
    hovered = pressed = false;
    hoverShown = pressShown = 0;
    UiElement::OnDisable();
}

}  // namespace pundo
