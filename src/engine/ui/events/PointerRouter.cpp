/*
 * Carries presses from start to end by polling the input on each Update. Touches are followed
 * first and play the part of the left button; the right and middle buttons come next, then the
 * hovered object and the wheel. A press stays in `presses` from Begin to End, and Move renews what
 * it is over and may turn it into a drag. Handlers run in the midst of this, so a press is stored
 * before its first event and erased before its last ones.
 */
#include "engine/ui/events/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/widgets/TextField.h"

namespace pundo {
namespace {

constexpr float kDragThreshold = 10;  // canvas units

bool HasFreePointer(const Input& input) {
    const bool usesMouse = input.LastDevice() == InputDevice::Mouse || input.LastDevice() == InputDevice::Keyboard;
    return !input.IsCursorLocked() && (usesMouse || input.IsGamepadPointerShown());
}

bool AnyDragHandler(const SceneObject& object, auto&& test) {
    return std::ranges::any_of(HandlersOn<DragHandler>(object), test);
}

}  // namespace

void PointerRouter::Update() {
    const Input& input = World<Input>();
    // Cleared before the pointers are followed, since Look adds to it for each of them.
    overUi = false;
    hovered = {};
    const std::vector<Touch> touches(input.Touches().begin(), input.Touches().end());
    for (const Touch& touch : touches) FollowTouch(touch);
    for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) FollowButton(button);

    // A pointer can vanish without a last word, as when the cursor is locked in the middle of a press.
    for (const Press& press : std::vector(presses)) {
        const int id = press.event.pointerId;
        // Such a press is called off, without click or drop. The loop runs over a copy because End
        // erases from `presses`.
        if (press.event.IsPrimary() && std::ranges::find(touches, id, &Touch::id) == touches.end()) End(press, true);
    }

    if (HasFreePointer(input)) {
        hovered = Look(input.PointerPosition());
    } else if (!presses.empty()) {
        hovered = presses.front().event.over;
    }
    if (const Vec2 wheel = input.Value(MouseAxis::Scroll); wheel != Vec2(0)) {
        Dispatch(ReceiverOf<WheelHandler>(hovered), &WheelHandler::OnWheel,
                 {.position = input.PointerPosition(), .wheel = wheel, .over = hovered});
    }
}

void PointerRouter::Hover(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> above = object; above && above->IsActive(); above = above->Parent()) now.push_back(above);
    if (now == entered) return;

    // Stored before the events go out. From a button to its neighbour in one panel, the button
    // hears an exit and the neighbour an enter, while the panel, being in both lists, hears
    // nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(entered, now);
    const PointerEvent event{.position = World<Input>().PointerPosition(), .over = object};
    for (const Ref<SceneObject>& left : before) {
        if (std::ranges::find(now, left) == now.end()) Dispatch(left, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& reached : now) {
        if (std::ranges::find(before, reached) == before.end()) Dispatch(reached, &HoverHandler::OnPointerEnter, event);
    }
}

Ref<SceneObject> PointerRouter::Look(Vec2 position) {
    const Ref<SceneObject> ui = UiObjectAt(position);
    overUi |= static_cast<bool>(ui);
    return ui ? ui : ColliderObjectAt(position);
}

void PointerRouter::FollowTouch(const Touch& touch) {
    const auto press = Find(touch.id, MouseButton::Left);
    if (touch.stage == TouchStage::Began) {
        // The id has come back while its old press is still open, so that one is called off first.
        if (press != presses.end()) End(*press, true);
        Begin(touch.id, MouseButton::Left, touch.position);
    } else if (press != presses.end()) {
        Move(*press, touch.position);
        if (!touch.IsDown()) End(*press, touch.stage == TouchStage::Cancelled);
    }
}

void PointerRouter::FollowButton(MouseButton button) {
    const Input& input = World<Input>();
    const bool pressed = input.Pressed(button) && !input.IsCursorLocked();
    if (pressed && Find(Touch::kPointerId, button) == presses.end()) {
        Begin(Touch::kPointerId, button, input.PointerPosition());
    }
    // Looked up again, as Begin may have added it. A button pressed and let go within one frame
    // goes through its whole press here.
    const auto press = Find(Touch::kPointerId, button);
    if (press == presses.end()) return;
    Move(*press, input.PointerPosition());
    if (!input.Held(button)) End(*press, false);
}

void PointerRouter::Begin(int pointerId, MouseButton button, Vec2 position) {
    const Ref<SceneObject> over = Look(position);
    const Press press{.event = {pointerId, button, position, Vec2(0), position, Vec2(0), over},
                      .first = over,
                      .receiver = ReceiverOf<PressHandler>(over),
                      .dragDecided = button != MouseButton::Left};
    presses.push_back(press);
    // A press outside the edited field ends the editing before OnPointerDown goes out.
    if (const Ref<TextField> field = World<UiSystem>().editedField; field && field->Object() != press.receiver) {
        field->EndEdit();
    }
    Dispatch(press.receiver, &PressHandler::OnPointerDown, press.event);
}

void PointerRouter::Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    event.delta = position - event.position;
    event.position = position;
    event.over = Look(position);
    // What lies under a still pointer can change, so `over` is renewed even without movement.
    if (event.delta == Vec2(0)) return;
    if (!press.dragDecided) DecideDrag(press);
    Dispatch(event.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::DecideDrag(Press& press) {
    PointerEvent& event = press.event;
    const Vec2 travel = event.position - event.pressPosition;
    Ref<SceneObject> owner = ReceiverOf<DragHandler>(press.first);
    while (owner && !AnyDragHandler(*owner, [&](const auto& handler) { return handler->AcceptsDrag(travel); })) {
        owner = ReceiverOf<DragHandler>(owner->Parent());
    }
    const bool atOnce = owner && AnyDragHandler(*owner, [](const auto& handler) { return handler->DragsAtOnce(); });
    // At a screen scale of 2 the pointer has to travel 20 pixels. Until then nothing is decided,
    // and the next movement asks the handlers again.
    if (!owner || (!atOnce && Length(travel) < kDragThreshold * Canvas::ScreenScale())) return;

    press.dragDecided = true;
    event.dragged = owner;
    // Emptied before the call, so End sends this receiver neither a second release nor a click. If
    // the owner is the receiver too, the press goes on.
    if (press.receiver != owner) Dispatch(std::exchange(press.receiver, {}), &PressHandler::OnPointerUp, event);
    Dispatch(owner, &DragHandler::OnBeginDrag, event);
}

// Takes the press by value, since its entry is erased at once. The order is release, click or
// drop, end of drag.
void PointerRouter::End(Press press, bool cancelled) {
    const PointerEvent& event = press.event;
    presses.erase(Find(event.pointerId, event.button));
    Dispatch(press.receiver, &PressHandler::OnPointerUp, event);
    // A click rules out the drop, as when an object that takes both press and drag is let go over
    // itself.
    if (!cancelled && press.receiver && ReceiverOf<PressHandler>(event.over) == press.receiver) {
        Dispatch(press.receiver, &PressHandler::OnPointerClick, event);
    } else if (!cancelled && event.dragged) {
        Dispatch(ReceiverOf<DropHandler>(event.over), &DropHandler::OnDrop, event);
    }
    Dispatch(event.dragged, &DragHandler::OnEndDrag, event);
}

// The right and middle buttons share an id, so the button is part of the key.
std::vector<PointerRouter::Press>::iterator PointerRouter::Find(int pointerId, MouseButton button) {
    return std::ranges::find_if(presses, [&](const Press& press) {
        return press.event.pointerId == pointerId && press.event.button == button;
    });
}

}  // namespace pundo
