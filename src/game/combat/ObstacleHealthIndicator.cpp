/*
 * Draws progress on one of three bars, of 7, 5 or 3 steps, that either fills up or empties.
 * InitBar comes first: it picks the bar, sets its starting fill and clears what the last run left.
 * UpdateBarVisual then glides the bar, and ShowComplete swaps the icons and starts a countdown,
 * which OnFrame runs down to close the display.
 */
#include "game/combat/ObstacleHealthIndicator.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void ObstacleHealthIndicatorBarType::Describe(Type<ObstacleHealthIndicatorBarType>& type) {
    type.Field("barFill", &ObstacleHealthIndicatorBarType::barFill).Required();
}

void ObstacleHealthIndicatorBarType::SetBarValue(bool isDecreasing) {
    barTweenID.Cancel();
    barFill->SetFill(isDecreasing ? 1 : 0);
}

// A step that comes during a glide counts from that glide's end, so that quick hits all show.
void ObstacleHealthIndicatorBarType::GlideBy(float change) {
    // With 5 steps and a fill of 0.4, one step aims at 0.6; a second that comes when the fill is
    // 0.5 aims at 0.8, not 0.7. IsRunning has to be read before the cancel below.
    goal = Clamp01((barTweenID.IsRunning() ? goal : barFill->Fill()) + change);
    barTweenID.Cancel();
    barTweenID = Tween::Value(Object(), barFill->Fill(), goal, TWEENING_DUR, {barFill, &Image::SetFill});
}

void ObstacleHealthIndicator::Describe(Type<ObstacleHealthIndicator>& type) {
    using Self = ObstacleHealthIndicator;
    type.Base<LookAtCamScript>();
    type.Field("indicatorType", &Self::indicatorType);
    type.Field("completeFadeOutDelay", &Self::completeFadeOutDelay);
    type.Field("isDecreasing", &Self::isDecreasing);
    type.Field("BarOf7", &Self::BarOf7).Required();
    type.Field("BarOf5", &Self::BarOf5).Required();
    type.Field("BarOf3", &Self::BarOf3).Required();
    type.Field("transitionAnimator", &Self::transitionAnimator).Required();
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    type.Field("icon", &Self::icon).Required();
    type.Field("completeIcon", &Self::completeIcon).Required();
    type.Operation("InitBar", &Self::InitBar);
    type.Operation("ShowBar", &Self::ShowBar);
    type.Operation("HideBar", &Self::HideBar);
    type.Operation("ShowComplete", &Self::ShowComplete);
    type.Operation("UpdateBarVisual", &Self::UpdateBarVisual);
}

void ObstacleHealthIndicator::OnCreate() {
    canvasGroup->SetAlpha(0);
}

void ObstacleHealthIndicator::OnFrame() {
    LookAtCamScript::OnFrame();
    if (_timer <= 0) return;
    _timer -= Time::Delta();
    // Reached with the timer at or below 0 just once per countdown, since later frames return
    // above.
    if (_timer <= 0) transitionAnimator->AnimationClose();
}

ObstacleHealthIndicatorBarType& ObstacleHealthIndicator::SelectedBar() const {
    // The enum's order must match this array and the steps in UpdateBarVisual.
    return *std::array{BarOf7, BarOf5, BarOf3}.at(static_cast<int>(indicatorType));
}

void ObstacleHealthIndicator::InitBar() {
    canvasGroup->SetAlpha(0);
    for (const auto& bar : {BarOf7, BarOf5, BarOf3}) bar->SetActive(bar == &SelectedBar());
    SelectedBar().SetBarValue(isDecreasing);
    _timer = 0;
    _hasCompleteDelay = false;
    ShowComplete(false);
}

void ObstacleHealthIndicator::ShowBar(bool instant) {
    if (canvasGroup->Alpha() == 1) return;
    instant ? canvasGroup->SetAlpha(1) : transitionAnimator->AnimationOpen();
}

void ObstacleHealthIndicator::HideBar(bool instant) {
    // A completed display is left to the countdown, so its icon stays for the full delay.
    if (_hasCompleteDelay || canvasGroup->Alpha() == 0) return;
    instant ? canvasGroup->SetAlpha(0) : transitionAnimator->AnimationClose();
}

void ObstacleHealthIndicator::ShowComplete(bool isComplete) {
    icon->SetActive(!isComplete);
    completeIcon->SetActive(isComplete);
    if (!isComplete) return;
    _hasCompleteDelay = true;
    _timer = completeFadeOutDelay;
}

void ObstacleHealthIndicator::UpdateBarVisual(int progress) {
    constexpr std::array steps{7.0f, 5.0f, 3.0f};
    // Two steps on the bar of 5 move it by 2 / 5 = 0.4. A negative progress is clamped to 0 and
    // adds no movement.
    const float amount = progress / steps.at(static_cast<int>(indicatorType));
    isDecreasing ? SelectedBar().DecreaseBarValue(amount) : SelectedBar().AddBarValue(amount);
}

}  // namespace pundo
