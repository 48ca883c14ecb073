/*
 * Turns the player's actions at a plot or a water source into calls on the farming code. The
 * plot's triggers pass harvesting to Land and report hovering and watering through events, while
 * both ways of using a water source end in WaterSource::Refill. What is in the player's hand is
 * looked up anew at each use.
 */
#include "game/minigames/farming/FarmingInteractions.h"

#include "engine/data/Type.h"
#include "game/minigames/farming/Land.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/tools/watering/Wateringcan.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

// Null stands for no player, no pickup script or an empty hand alike, so callers need a single
// check.
Ref<SceneObject> HeldObject() {
    const auto player = PlayerScript::Existing();
    return player && player->pickupScript ? player->pickupScript->GetCurrHeldItem() : nullptr;
}

}  // namespace

void OnTriggerFertilize::Describe(Type<OnTriggerFertilize>& type) {
    using Self = OnTriggerFertilize;
    type.Base<OnTriggerGiveItem>();
    type.Field("OnHovered", &Self::OnHovered);
    type.Field("unhoveredExecuteDelay", &Self::unhoveredExecuteDelay);
    type.Field("OnUnhovered", &Self::OnUnhovered);
}

void OnTriggerFertilize::Hovered() {
    hover.Hovered(OnHovered);
}

void OnTriggerFertilize::Unhovered() {
    hover.Unhovered(*this, unhoveredExecuteDelay, OnUnhovered);
}

void OnTriggerHarvest::Describe(Type<OnTriggerHarvest>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("land", &OnTriggerHarvest::land).Required();
}

// No ripeness check is needed here: HarvestPlant returns early on an unripe plot and refuses when
// the bag is full.
void OnTriggerHarvest::Execute() {
    TriggerEventBaseClass::Execute();
    land->HarvestPlant();
}

void WateringInteract::Describe(Type<WateringInteract>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("landObject", &WateringInteract::landObject);
    type.Field("onInteract", &WateringInteract::onInteract);
}

bool WateringInteract::CanBeWatered() const {
    return landObject && landObject->CanBeWatered();
}

// Only raises the event; whether the plot can take water is a separate question, answered by
// CanBeWatered, which is false when no land is set.
void WateringInteract::Interacted(const ToolStroke&) {
    onInteract.Raise();
}

void WaterSource::Describe(Type<WaterSource>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("fillAmount", &WaterSource::fillAmount);
    type.Field("onInteract", &WaterSource::onInteract);
}

// Anything but a watering can is passed over without a notice, unlike in WaterSourceInteract.
void WaterSource::Interacted(const ToolStroke&) {
    const Ref<SceneObject> held = HeldObject();
    if (const Ref<Wateringcan> can = held ? held->Get<Wateringcan>() : nullptr) Refill(can);
}

void WaterSource::Refill(Ref<Wateringcan> can) {
    if (!can) return;
    can->RefillWaterCan(fillAmount);
    onInteract.Raise();
}

// An empty hand ends quietly after the base trigger has run, while holding some other item brings
// up the notice that a can is needed.
void WaterSourceInteract::Describe(Type<WaterSourceInteract>& type) {
    type.Base<TriggerEventBaseClass>();
    type.Field("waterSource", &WaterSourceInteract::waterSource).Required();
}

void WaterSourceInteract::Execute() {
    TriggerEventBaseClass::Execute();
    const Ref<SceneObject> held = HeldObject();
    if (!held) return;
    if (const Ref<Wateringcan> can = held->Get<Wateringcan>()) return waterSource->Refill(can);
    Refuse("popup-need-watering-can");
}

}  // namespace pundo
