#pragma once

#include "engine/ui/widgets/Widget.h"

namespace pundo {

// A value between two bounds, shown by a fill and a handle that move over their parents. A read-only one is a bar.
class Slider : public Widget, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    // Clamps, and notifies on a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float Fraction() const { return InverseLerp(min, max, value); }
    float Min() const { return min; }
    float Max() const { return max; }
    // The value is clamped again, and notifies if that changes it.
    void SetRange(float newMin, float newMax);
    void SetMin(float newMin) { SetRange(newMin, max); }
    void SetMax(float newMax) { SetRange(min, newMax); }

    bool IsFocusable() const override { return !readOnly && Widget::IsFocusable(); }
    bool TakeStep(glm::ivec2 direction) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2 direction) const override { return IsInteractable(); }
    bool DragsAtOnce() const override { return true; }
    bool IgnoresPointer() const override { return readOnly; }
    void OnFieldsChanged() override { SetValueSilently(value); }

    Event<float> onChanged;

protected:
    void OnEnable() override;
    bool SinksWhenPressed() const override { return false; }

private:
    void FollowPointer(const PointerEvent& event);

    float value = 0;
    float min = 0;
    float max = 1;
    bool whole = false;  // whole numbers only
    bool vertical = false;
    bool readOnly = false;
    Ref<Rect> fill;
    Ref<Rect> handle;
};

}  // namespace pundo
