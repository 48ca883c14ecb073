#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace pundo {

class Slider;

// An area that turns a model as it is dragged sideways.
class UIRotateOnDrag : public Component, public DragHandler {
public:
    static void Describe(Type<UIRotateOnDrag>& type);

    void OnDrag(const PointerEvent& event) override;

    Ref<SceneObject> target;
    Event<float> onDragRotate;  // degrees

private:
    float speed = 1;  // degrees a pixel
};

// Reports a slider's value when a drag on it begins and ends.
class SliderDragHandler : public Component, public DragHandler {
public:
    static void Describe(Type<SliderDragHandler>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Event<float> onBeginDrag;
    Event<float> onEndDrag;

private:
    Ref<Slider> target;
};

}  // namespace pundo
