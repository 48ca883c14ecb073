/*
 * Keeps a number between two bounds and turns directional steps and pointer positions into it. A
 * new value goes through SetValueSilently, which clamps it and moves the fill and the handle.
 * SetValue wraps that and raises onChanged if the stored value came out different. Enabling takes
 * the silent path, so the picture is right without a notification.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/Rect.h"

namespace pundo {
namespace {

constexpr float kStepsEndToEnd = 20;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Widget>();
    type.Field("value", &Slider::value);
    type.Field("min", &Slider::min);
    type.Field("max", &Slider::max);
    type.Field("whole", &Slider::whole);
    type.Field("vertical", &Slider::vertical);
    type.Field("readOnly", &Slider::readOnly);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onChanged", &Slider::onChanged);
    type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // NaN is caught first because clamping cannot bring it into range; it becomes min. Rounding
    // comes before the clamp, so the bounds have the last word.
    value = std::isnan(newValue) ? min : Clamp(whole ? Round(newValue) : newValue, min, max);
    const float shown = Fraction();
    if (fill) fill->SetSpan(vertical ? Vec4(0, 0, 1, shown) : Vec4(0, 0, shown, 1));
    if (handle) handle->SetSpan(vertical ? Vec4(0, shown, 1, shown) : Vec4(shown, 0, shown, 1));
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Setting the same value again still moves the fill and handle, since the fraction depends on
    // the bounds too.
    SetValue(value);
}

bool Slider::TakeStep(glm::ivec2 direction) {
    // The flag serves as an index: false picks x, true picks y. A step across the slider's axis
    // returns false and leaves the value alone.
    const int way = direction[vertical];
    if (way == 0) return false;
    const float step = (max - min) / kStepsEndToEnd;
    // With whole numbers from 0 to 5 the step is 0.25, which rounds to 0 and would never move, so
    // it is raised to 1. From 0 to 100 it is 5.
    SetValue(value + static_cast<float>(way) * (whole ? std::max(Round(step), 1.f) : step));
    return true;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnEnable() {
    Widget::OnEnable();
    SetValueSilently(value);
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!IsPressed() || event.byFocus) return;
    // The position is measured on the parent of the moving part, because the part itself shifts
    // with the value. The slider's own rectangle stands in when there is neither handle nor fill.
    const Ref<Rect> moving = handle ? handle : fill;
    const Ref<Rect> track = moving ? moving->Object()->Parent()->GetOrAdd<Rect>() : GetRect();
    if (const std::optional<Vec2> point = track->ScreenToLocal(event.position)) {
        const Area area = track->LocalArea();
        SetValue(Lerp(min, max, InverseLerp(area.min[vertical], area.max[vertical], (*point)[vertical])));
    }
}

}  // namespace pundo
