/*
 * Turns the share of dirt in the business into an animated bar fill and a colour. HUDHygiene waits
 * for the game manager, then hands the current share to its HygieneBar, which hooks itself to the
 * stain manager's events and reads the share afresh at each one. New values pass through the power
 * curve into _currVal, and a tween then moves the slider there by calling Show. Disabling the HUD
 * unhooks the bar again.
 */
#include "game/events/hygiene/HygieneBar.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/BusinessManager.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/framework/GameManager.h"

namespace pundo {

namespace {

// Negative shares are cut to 0 first, because a negative base with a fractional exponent gives
// NaN. A share of 0.1 becomes about 0.2 and 0.5 about 0.62, while 0 and 1 stay as they are.
float Curved(float share) {
    return std::pow(std::max(share, 0.0f), HygieneBar::kCurve);
}

Ref<EventChanceSpawnStains> Stains() {
    const auto business = BusinessManager::Existing();
    return business ? business->spawnStainManager : Ref<EventChanceSpawnStains>{};
}

}  // namespace

void HygieneBar::Describe(Type<HygieneBar>& type) {
    type.Field("target", &HygieneBar::target);
    type.Field("fillBar", &HygieneBar::fillBar).Required();
    type.Field("fillBarColor", &HygieneBar::fillBarColor).Required();
    type.Field("barColorGradient", &HygieneBar::barColorGradient);
    type.Field("reachTresholdColor", &HygieneBar::reachTresholdColor);
}

void HygieneBar::Initialize(float startingValue) {
    _currVal = Curved(startingValue);
    UpdateBarVisual();
    if (target != HygieneBarTargetEnum::Laundry) return;
    if (const auto stains = Stains()) {
        // Listening twice would be harmless but wasteful; an enable after a disable starts afresh.
        stains->onEventExecuted.Remove(this, &HygieneBar::OnValueChange);
        stains->onObjectDeactivated.Remove(this, &HygieneBar::OnValueChange);
        stains->onEventExecuted.Add(this, &HygieneBar::OnValueChange);
        stains->onObjectDeactivated.Add(this, &HygieneBar::OnValueChange);
    }
}

void HygieneBar::DisableBar() {
    if (target != HygieneBarTargetEnum::Laundry) return;
    if (const auto stains = Stains()) {
        stains->onEventExecuted.Remove(this, &HygieneBar::OnValueChange);
        stains->onObjectDeactivated.Remove(this, &HygieneBar::OnValueChange);
    }
}

void HygieneBar::OnValueChange() {
    if (target != HygieneBarTargetEnum::Laundry) return;
    const auto business = BusinessManager::Existing();
    _currVal = Curved(business ? business->GetPercentageKotorFromMaxPoint() : 0);
    UpdateBarVisual();
}

void HygieneBar::SetBarValue(float value) {
    _currVal = Curved(value);
    UpdateBarVisual();
}

void HygieneBar::AddBarValue(float value) {
    _currVal += Curved(value);
    UpdateBarVisual();
}

void HygieneBar::DecreaseBarValue(float value) {
    _currVal -= Curved(value);
    UpdateBarVisual();
}

void HygieneBar::UpdateBarVisual() {
    _startingColor = fillBarColor->GetColor();
    _endColor = barColorGradient.Evaluate(_currVal);
    // The running tween is cancelled first, or two of them would write the slider at once. The new
    // one starts from the slider's present value, so a change in mid-animation carries on from the
    // fill on screen.
    ltID.Cancel();
    ltID = Tween::Value(Object(), fillBar->Value(), _currVal, _animateDur, {this, &HygieneBar::Show});
}

void HygieneBar::Show(float value) {
    fillBar->SetValue(value);
    const auto stains = target == HygieneBarTargetEnum::Laundry ? Stains() : Ref<EventChanceSpawnStains>{};
    const float threshold = stains ? stains->GetDirtyThresholdPercentage() : 0;
    // The fill is already curved, so the threshold goes through the same curve before the two are
    // compared. With a maximum of 1 and a threshold of 0.5, the colour switches once the fill
    // passes about 0.62.
    const bool dirty = fillBar->Value() > Curved(fillBar->Max() * threshold);
    fillBarColor->SetColor(dirty ? reachTresholdColor : Lerp(_startingColor, _endColor, 0.5f));
}

void HUDHygiene::Describe(Type<HUDHygiene>& type) {
    type.Field("warnet", &HUDHygiene::warnet).Required();
}

void HUDHygiene::OnEnable() {
    GameManager::WaitUntilInitialize({this, &HUDHygiene::SetWarnetBar});
}

void HUDHygiene::SetWarnetBar() {
    const auto business = BusinessManager::Existing();
    if (!business || !warnet) return;
    warnet->Initialize(business->GetPercentageKotorFromMaxPoint());
    isInitialize = true;
}

void HUDHygiene::DisableHUD() {
    // The flag is set only once the bar has been initialised, so a HUD disabled before that leaves
    // warnet alone.
    if (!isInitialize) return;
    warnet->DisableBar();
    isInitialize = false;
}

}  // namespace pundo
