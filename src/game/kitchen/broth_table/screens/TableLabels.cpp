/*
 * Drives the small displays around the broth table: a row of pips, a price and a progress bar.
 * Each one only shows the numbers it is handed and keeps no copy of them, so the caller must push
 * every change. The pips and the price open and close through an animation, while the bar's
 * container is switched on and off directly.
 */
#include "game/kitchen/broth_table/screens/TableLabels.h"

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void UIFloatingKaldu::Describe(Type<UIFloatingKaldu>& type) {
    type.Field("anim", &UIFloatingKaldu::anim).Required();
    type.Field("pips", &UIFloatingKaldu::_img);
    type.Operation("ShowCanvas", &UIFloatingKaldu::ShowCanvas);
}

void UIFloatingKaldu::SetLevel(int value) {
    // A value of 2 lights pips 0 and 1. Zero or less lights none, and a value above the number of
    // pips lights them all.
    for (int i = 0; i < Count(_img); ++i) _img[i]->SetActive(i < value);
}

void UIFloatingKaldu::ShowCanvas(bool shown) {
    shown ? anim->ButtonAnimationOpen() : anim->ButtonAnimationClose();
}

void KalduIngredientPriceCanvas::Describe(Type<KalduIngredientPriceCanvas>& type) {
    type.Field("price", &KalduIngredientPriceCanvas::price).Required();
    type.Field("anim", &KalduIngredientPriceCanvas::anim).Required();
}

void KalduIngredientPriceCanvas::SetAmount(float amount) {
    price->SetText(FormatTrimmed(amount, 2));
}

void KalduIngredientPriceCanvas::ShowCanvas(bool shown) {
    shown ? anim->ButtonAnimationOpen() : anim->ButtonAnimationClose();
}

void UISlicingBar::Describe(Type<UISlicingBar>& type) {
    type.Field("container", &UISlicingBar::container).Required();
    type.Field("slider", &UISlicingBar::slider).Required();
}

void UISlicingBar::UpdateBar(float current, float max) {
    // The slider gets a fraction, so 3 of 4 becomes 0.75. The maximum is the divisor and must be
    // above zero.
    slider->SetValue(current / max);
}

}  // namespace pundo
