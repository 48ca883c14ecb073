/*
 * Runs the cooling of a heated target: Initialize sets the heat and shows it, strokes take points
 * off, and reaching zero raises the event and a popup. The isHeating flag gates both strokes and
 * the hover display, so neither has an effect before Initialize or after the end.
 */
#include "game/player/tools/fan/HotItemTargetInteract.h"

#include "game/player/tools/fan/HUDHotItem.h"
#include "game/progression/Ledger.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void HotItemTargetInteract::Describe(Type<HotItemTargetInteract>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("heatHUD", &HotItemTargetInteract::heatHUD);
    type.Field("OnHotItemCleared", &HotItemTargetInteract::OnHotItemCleared);
}

void HotItemTargetInteract::Initialize(float heat) {
    isHeating = true;
    // Heat is kept in whole points: 30.9 becomes 30, and the bar starts from that same 30.
    currHeatValue = TruncateToInt(heat);
    if (heatHUD) heatHUD->InitializeHUD(static_cast<float>(currHeatValue));
    SetEnabled(true);
}

void HotItemTargetInteract::Interacted(const ToolStroke& stroke) {
    if (!isHeating) return;
    Ledger::AddAchievement(AchievementGroup::ToolKipas);
    Ledger::AddStat(BusinessStatTypeEnum::KipasAnginUsed);
    ReduceHeat(stroke.amount.value_or(0));
}

void HotItemTargetInteract::ReduceHeat(int amount) {
    currHeatValue -= amount;
    if (heatHUD) heatHUD->bar->SetCurrentBarValue(static_cast<float>(currHeatValue));
    // The last stroke may overshoot: 5 points less 10 gives -5, which ends it too.
    if (currHeatValue <= 0) FinishCooling();
}

void HotItemTargetInteract::FinishCooling() {
    OnHotItemCleared.Raise();
    // Falls after the event, so listeners still see IsHeating as true.
    isHeating = false;
    if (heatHUD) heatHUD->DisableHUD();
    Notify("popup-item-already-cold");
}

void HotItemTargetInteract::ShowHeat(bool shown) {
    if (isHeating && heatHUD) heatHUD->panel->SetActive(shown);
}

}  // namespace pundo
