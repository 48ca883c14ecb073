/*
 * Turns touches into input actions. The button feeds 1 while pressed, the stick feeds a tilt of
 * length 0 to 1, and the look area feeds movement deltas. The stick and the look area remember one
 * pointer's id and ignore others until it lifts. Button and stick hold a value in Input, so they
 * must feed zero when released or disabled; the look area has nothing to reset there.
 */
#include "engine/ui/widgets/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace pundo {

void ScreenButton::Describe(Type<ScreenButton>& type) {
    type.Base<Widget>();
    type.Field("action", &ScreenButton::action).Required();
}

void ScreenButton::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    // The base class decides whether the press counts, so this has to follow it.
    if (IsPressed()) World<Input>().Feed(action, {1, 0});
}

void ScreenButton::OnPointerUp(const PointerEvent& event) {
    if (event.IsPrimary()) Release();
    Widget::OnPointerUp(event);
}

void ScreenButton::OnDisable() {
    Release();
    Widget::OnDisable();
}

// Has to run before the base class clears the pressed state. Afterwards IsPressed is false, no
// zero would be fed, and the action would stay held.
void ScreenButton::Release() {
    if (IsPressed()) World<Input>().Feed(action, Vec2(0));
}

void ScreenStick::Describe(Type<ScreenStick>& type) {
    type.Field("action", &ScreenStick::action).Required();
    type.Field("knob", &ScreenStick::knob);
    type.Field("reach", &ScreenStick::reach);
}

void ScreenStick::OnPointerDown(const PointerEvent& event) {
    if (finger || !event.IsPrimary()) return;
    finger = event.pointerId;
    // Tilts at once towards the touched point, without waiting for movement.
    OnDrag(event);
}

void ScreenStick::OnPointerUp(const PointerEvent& event) {
    if (finger != event.pointerId || !event.IsPrimary()) return;
    finger.reset();
    SetTilt(Vec2(0));
}

void ScreenStick::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = GetRect()->ScreenToLocal(event.position);
    // With a reach of 60, a finger 30 units right of the centre gives a tilt of (0.5, 0), and one
    // 90 units away is cut to length 1.
    if (finger == event.pointerId && point) SetTilt(ClampLength((*point - GetRect()->LocalArea().Center()) / reach, 1));
}

void ScreenStick::OnDisable() {
    // Feeds zero only if a finger held the stick, so disabling an idle one leaves the action
    // untouched.
    if (std::exchange(finger, std::nullopt)) SetTilt(Vec2(0));
    UiElement::OnDisable();
}

void ScreenStick::SetTilt(Vec2 newTilt) {
    tilt = newTilt;
    World<Input>().Feed(action, tilt);
    if (knob) knob->SetOffset(tilt * reach);
}

void LookArea::Describe(Type<LookArea>& type) {
    type.Field("action", &LookArea::action).Required();
    type.Field("sensitivity", &LookArea::sensitivity);
}

void LookArea::OnBeginDrag(const PointerEvent& event) {
    if (!finger) finger = event.pointerId;
}

void LookArea::OnDrag(const PointerEvent& event) {
    // Dividing by the scale turns screen distance into canvas units: a delta of 20 at scale 2 and
    // sensitivity 0.6 feeds 6.
    if (finger == event.pointerId) World<Input>().FeedDelta(action, event.delta * sensitivity / Canvas::ScreenScale());
}

void LookArea::OnEndDrag(const PointerEvent& event) {
    if (finger == event.pointerId) finger.reset();
}

void LookArea::OnDisable() {
    finger.reset();
    UiElement::OnDisable();
}

}  // namespace pundo
