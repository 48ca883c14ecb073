#pragma once

#include "engine/core/Color.h"
#include "game/customers/dining/ComfortState.h"
#include "game/customers/presentation/LookAtCamScript.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class LanguageText;
class UiGroup;

// The colours of one comfort state.
struct ComfortColorConfiguration {
    static void Describe(Type<ComfortColorConfiguration>& type);

    Color backgroundColor, fillColor, fillBarLineColor;
};

// One round gauge of the comfort display. It fills from the bottom, with a line as its surface.
class ComfortIndicator : public Component {
public:
    static constexpr float MaxFillAmount = 100;       // percent: a full gauge
    static constexpr float MIN_BAR_LINE_WIDTH = 85;   // canvas units, as is the max
    static constexpr float MAX_BAR_LINE_WIDTH = 255;  // canvas units
    static constexpr float TWEENING_DUR = 0.5f;       // seconds

    static void Describe(Type<ComfortIndicator>& type);

    bool IsMaxFill() const;
    void SetFillAmount(float amount);
    void ResetIndicator();
    void SetColors(const ComfortColorConfiguration& colors);

private:
    void UpdateFillVisual(float fill);

    Ref<Image> foreground, fillImage, fillBarLineImage;
};

// Keeps a table's comfort points, and shows them as gauges under the name of their state.
class UITableComfort : public LookAtCamScript {
public:
    static constexpr float MAX_COMFORT_POINT = 30;  // comfort points

    static void Describe(Type<UITableComfort>& type);

    void AddPoint(float amount) { SetPoint(_totalPoint + amount); }
    void ReducePoint(float amount) { SetPoint(_totalPoint - amount); }
    void SetPoint(float value);
    float TotalPoint() const { return _totalPoint; }
    ComfortState CurrentComfortState() const;

    void ShowIndicator();
    void HideIndicator(bool instant);

private:
    void UpdateIndicatorFill();
    void SetColorAndStateText(ComfortState state);

    ComfortColorConfiguration miserableColor, contentColor, fullfiledColor, delightedColor;
    Ref<AnimationOpenClose> anim;
    Ref<UiGroup> canvasGroup;
    Ref<Image> textBackground, border;
    Ref<LanguageText> stateText;
    std::vector<Ref<ComfortIndicator>> indicators;

    bool _isCanvasShown = true;
    float _totalPoint = 0;  // comfort points
    ComfortState _lastComfortState = ComfortState::Undefined;
};

}  // namespace pundo
