/*
 * Keeps the state of the rubbish on the cart: idle, smoking or burning. Initialize starts the
 * smoke, OnFrame counts down to the fire, and fan strokes lower the heat until FinishCooling
 * returns it to idle. Heat and timer run apart, so partial cooling does not put off the fire. The
 * fire sends customers away and stops new ones, and cooling lets them come again.
 */
#include "game/events/kinds/HotItemPyromaniacInteract.h"

#include "game/customers/spawning/CustomerSpawner.h"
#include "game/player/tools/fan/HUDHotItem.h"
#include "game/progression/Ledger.h"
#include "game/rewards/achievements/AchievementGroup.h"
#include "game/save/records/BusinessStatTypeEnum.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void HotItemPyromaniacInteract::Describe(Type<HotItemPyromaniacInteract>& type) {
    using Self = HotItemPyromaniacInteract;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("startingHeatValue", &Self::startingHeatValue);
    type.Field("timeBeforeIgnite", &Self::timeBeforeIgnite);
    type.Field("trashVisual", &Self::trashVisual);
    type.Field("smokeParticle", &Self::smokeParticle);
    type.Field("fireParticle", &Self::fireParticle);
    type.Field("heatHUD", &Self::heatHUD);
    type.Field("OnIgnited", &Self::OnIgnited);
    type.Field("OnExtinguished", &Self::OnExtinguished);
    type.Field("sfxJalan", &Self::sfxJalan);
    type.Operation("TriggerFire", &Self::TriggerFire);
    type.Operation("FinishCooling", &Self::FinishCooling);
}

void HotItemPyromaniacInteract::OnCreate() {
    TargetInteractablePickableBaseClass::OnCreate();
    // If Initialize has already run, hiding the parts here would blank a fire in progress.
    if (isProcessActive) return;
    ShowParts(false, false, false);
    if (sfxJalan) sfxJalan->SetActive(false);
}

void HotItemPyromaniacInteract::ShowParts(bool trash, bool smoke, bool fire) {
    if (trashVisual) trashVisual->SetActive(trash);
    if (smokeParticle) smokeParticle->SetActive(smoke);
    if (fireParticle) fireParticle->SetActive(fire);
}

void HotItemPyromaniacInteract::Initialize() {
    isProcessActive = true;
    isBurning = false;
    currHeatValue = startingHeatValue;
    igniteTimer = timeBeforeIgnite;
    ShowParts(true, true, false);
    if (heatHUD) heatHUD->InitializeHUD(static_cast<float>(startingHeatValue));
    if (sfxJalan) sfxJalan->SetActive(true);
    SetEnabled(true);
}

void HotItemPyromaniacInteract::OnFrame() {
    if (!isProcessActive || isBurning) return;
    // Counts only while smoking. TriggerFire sets isBurning, so the check above keeps it from
    // being called again on the next frame.
    if ((igniteTimer -= Time::Delta()) <= 0) TriggerFire();
}

void HotItemPyromaniacInteract::TriggerFire() {
    // Set before OnIgnited is raised, so listeners that ask IsBurning already get true.
    isBurning = true;
    ShowParts(true, false, true);
    Notify("notif-fire-detected!");
    OnIgnited.Raise();
    TriggerAllCustomersAngry();
    if (const auto spawner = CustomerSpawner::Existing()) spawner->EnableCustomerSpawning(false);
}

void HotItemPyromaniacInteract::TriggerAllCustomersAngry() {
    if (const auto spawner = CustomerSpawner::Existing()) {
        spawner->ForceCustomerToExit(true, CustomerComplaint::AnnoyedByPyromaniacLady);
    }
}

void HotItemPyromaniacInteract::Interacted(const ToolStroke& stroke) {
    // Strokes on an idle cart earn no achievement or statistic, and cannot finish the cooling a
    // second time.
    if (!isProcessActive) return;
    Ledger::AddAchievement(AchievementGroup::ToolKipas);
    Ledger::AddStat(BusinessStatTypeEnum::KipasAnginUsed);
    // A stroke without an amount cools by 0 but has still been counted as a use of the fan.
    ReduceHeat(stroke.amount.value_or(0));
}

void HotItemPyromaniacInteract::ReduceHeat(int amount) {
    // The heat is not held at zero: from 10, strokes of 4 leave 6, 2 and then -2, and the last one
    // ends the process.
    currHeatValue -= amount;
    UpdateUI();
    if (currHeatValue <= 0) FinishCooling();
}

void HotItemPyromaniacInteract::UpdateUI() {
    if (heatHUD) heatHUD->bar->SetCurrentBarValue(static_cast<float>(currHeatValue));
}

void HotItemPyromaniacInteract::FinishCooling() {
    // Both flags fall before OnExtinguished is raised, so its listeners find the cart idle.
    isProcessActive = false;
    isBurning = false;
    if (heatHUD) heatHUD->DisableHUD();
    ShowParts(false, false, false);
    OnExtinguished.Raise();
    Notify("popup-fire-cleared");
    if (sfxJalan) sfxJalan->SetActive(false);
    // Done even if the rubbish only smoked and TriggerFire had not stopped the spawning.
    if (const auto spawner = CustomerSpawner::Existing()) spawner->EnableCustomerSpawning(true);
    // Stays disabled until Initialize enables it for the next round.
    SetEnabled(false);
}

void HotItemPyromaniacInteract::Hovered() {
    // The panel answers to the pointer only during the process; FinishCooling has already put the
    // display away.
    if (isProcessActive && heatHUD) heatHUD->panel->SetActive(true);
}

void HotItemPyromaniacInteract::Unhovered() {
    if (isProcessActive && heatHUD) heatHUD->panel->SetActive(false);
}

}  // namespace pundo
