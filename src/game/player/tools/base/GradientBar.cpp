/*
 * Animates a bar: a new value starts a tween, whose steps move the fill and recolour it.
 */
#include "game/player/tools/base/GradientBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"

namespace pundo {

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void GradientBar::Describe(Type<GradientBar>& type) {
    type.Field("fillBar", &GradientBar::fillBar).Required();
    type.Field("fillBarColor", &GradientBar::fillBarColor).Required();
    type.Field("barColorGradient", &GradientBar::barColorGradient);
}

void GradientBar::SetMaxValue(float max) {
    maxValue = max;
    fillBar->SetMax(max);
}

void GradientBar::SetCurrentBarValue(float value) {
    // Two running tweens would fight over the slider, so the old one stops first. The new one
    // starts at the fill shown now; with maxValue 100, a value of 130 slides to 100.
    activeTweenId.Cancel();
    activeTweenId =
        Tween::Value(Object(), fillBar->Value(), Clamp(value, 0, maxValue), kSlideSeconds, {this, &GradientBar::Show});
}

void GradientBar::Show(float value) {
    fillBar->SetValue(value);
    fillBarColor->SetColor(barColorGradient.Evaluate(fillBar->Fraction()));
}

}  // namespace pundo
