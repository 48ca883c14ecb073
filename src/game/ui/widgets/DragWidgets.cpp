/*
 * Turns drag events into rotation angles and slider reports, which other components receive
 * through events.
 */
#include "game/ui/widgets/DragWidgets.h"

#include "engine/ui/widgets/Slider.h"

namespace pundo {

void UIRotateOnDrag::Describe(Type<UIRotateOnDrag>& type) {
    type.Field("target", &UIRotateOnDrag::target);
    type.Field("speed", &UIRotateOnDrag::speed);
    type.Field("onDragRotate", &UIRotateOnDrag::onDragRotate);
}

void UIRotateOnDrag::OnDrag(const PointerEvent& event) {
    // The sign is reversed: a drag of 10 pixels to the right at speed 1 gives -10 degrees about
    // the y axis.
    const float angle = -event.delta.x * speed;
    if (target) target->Rotate({0, angle, 0});
    // Raised even without a target, so listeners can use the angle alone.
    onDragRotate.Raise(angle);
}

void SliderDragHandler::Describe(Type<SliderDragHandler>& type) {
    type.Field("target", &SliderDragHandler::target);
    type.Field("onBeginDrag", &SliderDragHandler::onBeginDrag);
    type.Field("onEndDrag", &SliderDragHandler::onEndDrag);
}

void SliderDragHandler::OnBeginDrag(const PointerEvent&) {
    // Without a slider there is no value to report, so no event is raised.
    if (target) onBeginDrag.Raise(target->Value());
}

void SliderDragHandler::OnEndDrag(const PointerEvent&) {
    if (target) onEndDrag.Raise(target->Value());
}

}  // namespace pundo
