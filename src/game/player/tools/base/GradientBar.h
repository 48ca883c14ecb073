#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace pundo {

class Image;
class Slider;

// A bar that slides to each new value and takes its colour from how full it is.
class GradientBar : public Component {
public:
    static void Describe(Type<GradientBar>& type);

    void SetMaxValue(float max);
    // Values beyond the bar's ends show as those ends.
    void SetCurrentBarValue(float value);

private:
    void Show(float value);

    Ref<Slider> fillBar;
    Ref<Image> fillBarColor;
    Gradient barColorGradient;
    float maxValue = 1;  // in the measure of what the bar shows
    Tween activeTweenId;
};

}  // namespace pundo
