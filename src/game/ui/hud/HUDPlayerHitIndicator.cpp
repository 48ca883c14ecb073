/*
 * Fades a UI group in and out once for each accepted trigger. A state machine goes from Idle to
 * FadeIN to FadeOUT and back, and one update function serves both fades.
 */
#include "game/ui/hud/HUDPlayerHitIndicator.h"

#include "engine/ui/UiGroup.h"

namespace pundo {

void HUDPlayerHitIndicator::Describe(Type<HUDPlayerHitIndicator>& type) {
    type.Field("canvasGroup", &HUDPlayerHitIndicator::canvasGroup).Required();
    type.Field("indicatorDuration", &HUDPlayerHitIndicator::indicatorDuration);
}

void HUDPlayerHitIndicator::OnCreate() {
    // Idle has no handler, so the alpha stays as the last fade left it.
    _fsm.Initialize(this, {{IndicatorState::Idle},
                           {IndicatorState::FadeIN, nullptr, &HUDPlayerHitIndicator::UpdateFade},
                           {IndicatorState::FadeOUT, nullptr, &HUDPlayerHitIndicator::UpdateFade}});
    canvasGroup->SetAlpha(0);
}

void HUDPlayerHitIndicator::TriggerIndicator() {
    // The state machine is set up in OnCreate, so a trigger that comes before it is dropped.
    if (HasWoken() && _fsm.currentstate == IndicatorState::Idle) _fsm.ChangeState(IndicatorState::FadeIN);
}

void HUDPlayerHitIndicator::UpdateFade() {
    const bool rises = _fsm.currentstate == IndicatorState::FadeIN;
    // Each fade takes half the duration. With a duration of 1, a quarter of a second gives a
    // progress of 0.5, eased to 0.875: the alpha is 0.875 on the way in and 0.125 on the way out.
    const float progress = Clamp01(_fsm.StateElapseTime / (indicatorDuration / 2));
    const float eased = Eased(Ease::OutCubic, progress);
    canvasGroup->SetAlpha(rises ? eased : 1 - eased);
    // Comes after the alpha is set, so each fade reaches its exact end, 1 or 0, before the state
    // changes.
    if (progress >= 1) _fsm.ChangeState(rises ? IndicatorState::FadeOUT : IndicatorState::Idle);
}

}  // namespace pundo
