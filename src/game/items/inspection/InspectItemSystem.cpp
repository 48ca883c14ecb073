/*
 * Sets a copy of the held item on a turntable under its own camera and lights, and clears it away
 * afterwards. InspectItem checks the player's hands and passes on to ShowInspectItem, which builds
 * the copy and opens the panel; StopInspectItem undoes all of it. _itemOnInspect links the two
 * halves: StopInspectItem acts only while it holds a copy.
 */
#include "game/items/inspection/InspectItemSystem.h"

#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "game/framework/GameInputManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inspection/InspectItemUI.h"
#include "game/items/inspection/ItemInspectRotator.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

const Vec3 kPlaceOnTurntable{0, -0.13f, 0};
const Vec3 kTurntableAtRest{0, 180, 0};

}  // namespace

void InspectItemSystem::Describe(Type<InspectItemSystem>& type) {
    using Self = InspectItemSystem;
    type.Field("itemRotator", &Self::itemRotator).Required();
    type.Field("itemRoot", &Self::itemRoot).Required();
    type.Field("inspectCamera", &Self::inspectCamera).Required();
    type.Field("lighting", &Self::lighting).Required();
    type.Field("inspectItemUI", &Self::inspectItemUI).Required();
    type.Operation("InspectItem", &Self::InspectItem);
    type.Operation("StopInspectItem", &Self::StopInspectItem);
}

// A press while the panel is open, or still closing, is dropped without a notice. Empty hands and
// an item that forbids inspection each get a notice of their own.
void InspectItemSystem::InspectItem() {
    const Ref<PickupPlaceScript> hands = PlayerScript::Instance()->pickupScript;
    // In build mode the gamepad's button for this turns the ghost.
    if (inspectItemUI->IsUIShown() || hands->isBuildMode) return;
    const auto held = hands->Held<PickablesScript>();
    if (!held) return Refuse("ui-top-popup-no-item-to-inspect");
    if (!held->canBeInspected) return Refuse("ui-top-popup-cant-inspect-item");
    ShowInspectItem(*held->itemToPlace, held->showPriceOnInspect);
}

void InspectItemSystem::ShowInspectItem(const BuildItem& itemToInspect, bool showPriceInfo) {
    GameInputManager::Instance()->SetIsInUIPanel(true);
    // The copy is a child of itemRoot, so it turns when the rotator turns the root.
    _itemOnInspect = Instantiate(itemToInspect.Prefab(), itemRoot);
    _itemOnInspect->SetLocalPosition(kPlaceOnTurntable);
    _itemOnInspect->SetLayerWithChildren(ItemLayers::kInspection);
    // A kinematic body is not moved by gravity, which would otherwise pull the copy off the
    // turntable.
    if (const auto body = _itemOnInspect->Get<RigidBody>()) body->SetKinematic(true);
    SetStageActive(true);
    inspectItemUI->ShowInspectUI(itemToInspect, showPriceInfo);
}

void InspectItemSystem::StopInspectItem() {
    // With no copy on show, the input state is left as it is.
    if (!_itemOnInspect) return;
    // Dragging has turned the root, so it goes back to its resting angle for the next item.
    itemRoot->SetEuler(kTurntableAtRest);
    inspectItemUI->CloseInspectUI();
    SetStageActive(false);
    Destroy(std::exchange(_itemOnInspect, {}));
    GameInputManager::Instance()->SetIsInUIPanel(false);
}

void InspectItemSystem::SetStageActive(bool active) {
    inspectCamera->SetActive(active);
    lighting->SetActive(active);
    // An empty target stops the rotator from reacting to drags while nothing is on show.
    itemRotator->SetTarget(active ? itemRoot : nullptr);
}

}  // namespace pundo
