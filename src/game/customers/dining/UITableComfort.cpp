/*
 * Turns a running total of comfort points into a state, a text, a set of colours and a row of
 * gauges. Every change of points goes through SetPoint, which updates the gauges first and then
 * the state's look. Each gauge animates towards its new level by itself, and UpdateFillVisual
 * draws every step of that. Opening and closing the display is separate and does not touch the
 * points.
 */
#include "game/customers/dining/UITableComfort.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

namespace {

constexpr float kPointsPerState = 10;  // also what one gauge holds

}  // namespace

void ComfortColorConfiguration::Describe(Type<ComfortColorConfiguration>& type) {
    type.Field("backgroundColor", &ComfortColorConfiguration::backgroundColor);
    type.Field("fillColor", &ComfortColorConfiguration::fillColor);
    type.Field("fillBarLineColor", &ComfortColorConfiguration::fillBarLineColor);
}

void ComfortIndicator::Describe(Type<ComfortIndicator>& type) {
    type.Field("foreground", &ComfortIndicator::foreground).Required();
    type.Field("fillImage", &ComfortIndicator::fillImage).Required();
    type.Field("fillBarLineImage", &ComfortIndicator::fillBarLineImage).Required();
}

bool ComfortIndicator::IsMaxFill() const {
    // Reads the level now drawn, so it stays false while a tween is still on its way to full.
    return fillImage->Fill() >= 1;
}

void ComfortIndicator::SetFillAmount(float amount) {
    // An earlier tween would go on writing the same fill. The new one starts from the level now
    // drawn, so a change halfway through does not jump; an amount of 50 aims at a fill of 0.5.
    Tween::CancelAll(Object());
    Tween::Value(Object(), fillImage->Fill(), amount / MaxFillAmount, TWEENING_DUR,
                 {this, &ComfortIndicator::UpdateFillVisual});
}

void ComfortIndicator::ResetIndicator() {
    Tween::CancelAll(Object());
    UpdateFillVisual(0);
}

void ComfortIndicator::SetColors(const ComfortColorConfiguration& colors) {
    foreground->SetColor(colors.backgroundColor);
    fillImage->SetColor(colors.fillColor);
    fillBarLineImage->SetColor(colors.fillBarLineColor);
}

void ComfortIndicator::UpdateFillVisual(float fill) {
    fillImage->SetFill(fill);
    const Ref<Rect> line = fillBarLineImage->Get<Rect>();
    line->SetOffset({line->Offset().x, fill * fillImage->Get<Rect>()->Height()});
    // The sine makes the line as wide as the round gauge is at that height: 85 at a fill of 0, 255
    // at 0.5 and 85 again at 1.
    line->SetSize({Lerp(MIN_BAR_LINE_WIDTH, MAX_BAR_LINE_WIDTH, std::sin(fill * kPi)), line->Height()});
}

void UITableComfort::Describe(Type<UITableComfort>& type) {
    using Self = UITableComfort;
    type.Base<LookAtCamScript>();
    type.Field("miserableColor", &Self::miserableColor);
    type.Field("contentColor", &Self::contentColor);
    type.Field("fullfiledColor", &Self::fullfiledColor);
    type.Field("delightedColor", &Self::delightedColor);
    type.Field("anim", &Self::anim).Required();
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("textBackground", &Self::textBackground).Required();
    type.Field("border", &Self::border).Required();
    type.Field("stateText", &Self::stateText).Required();
    type.Field("indicators", &Self::indicators);
}

void UITableComfort::SetPoint(float value) {
    // Only the lower end is limited. Points above MAX_COMFORT_POINT are kept, so 35 less 4 is 31
    // and the state stays at its highest.
    _totalPoint = std::max(value, 0.0f);
    UpdateIndicatorFill();
    SetColorAndStateText(CurrentComfortState());
}

ComfortState UITableComfort::CurrentComfortState() const {
    // 9 points give state 0, 25 give 2, and 30 or more give 3, which is the last entry in
    // SetColorAndStateText.
    return static_cast<ComfortState>(FloorToInt(std::min(_totalPoint, MAX_COMFORT_POINT) / kPointsPerState));
}

void UITableComfort::UpdateIndicatorFill() {
    float gauges = _totalPoint / kPointsPerState;
    for (const Ref<ComfortIndicator>& indicator : indicators) {
        // Each gauge takes up to one whole unit and leaves the rest to the next: 25 points are 2.5
        // units, so the gauges get 100, 100 and 50, and further ones 0.
        indicator->SetFillAmount(Clamp01(gauges--) * ComfortIndicator::MaxFillAmount);
    }
}

void UITableComfort::SetColorAndStateText(ComfortState state) {
    // The stored state starts as Undefined, so the first call sets the look even for the lowest
    // state.
    if (std::exchange(_lastComfortState, state) == state) return;
    const std::array<std::pair<const char*, ComfortColorConfiguration>, 4> looks{{
        {"ui-comfort-indicator-miserable", miserableColor},
        {"ui-comfort-indicator-content", contentColor},
        {"ui-comfort-indicator-fulfilled", fullfiledColor},
        {"ui-comfort-indicator-delighted", delightedColor},
    }};
    // The state's number is the index, so the entries above must keep the order of ComfortState.
    const auto& [titleID, colors] = looks.at(static_cast<int>(state));
    stateText->SetStringIDText(titleID);
    textBackground->SetColor(colors.backgroundColor);
    border->SetColor(colors.backgroundColor);
    for (const Ref<ComfortIndicator>& indicator : indicators) indicator->SetColors(colors);
}

void UITableComfort::ShowIndicator() {
    // The flag starts true, so the opening animation plays only after a hide.
    if (!std::exchange(_isCanvasShown, true)) anim->AnimationOpen();
}

void UITableComfort::HideIndicator(bool instant) {
    if (!std::exchange(_isCanvasShown, false)) return;
    if (!instant) return anim->AnimationClose();
    Tween::CancelAll(anim->Object());
    canvasGroup->SetAlpha(0);
}

}  // namespace pundo
