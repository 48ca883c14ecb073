/*
 * Shows a heat bar that starts full, and hides its panel when the component is disabled.
 */
#include "game/player/tools/fan/HUDHotItem.h"

namespace pundo {

void HotItemBar::Describe(Type<HotItemBar>& type) {
    type.Base<GradientBar>();
}

void HotItemBar::Initialize(float startValue) {
    // The start value is also the maximum, so a heat of 40 begins as 40 of 40.
    SetMaxValue(startValue);
    SetCurrentBarValue(startValue);
}

void HUDHotItem::Describe(Type<HUDHotItem>& type) {
    type.Field("bar", &HUDHotItem::bar).Required();
    type.Field("panel", &HUDHotItem::panel).Required();
}

void HUDHotItem::InitializeHUD(float startValue) {
    bar->Initialize(startValue);
    panel->SetActive(true);
}

}  // namespace pundo
