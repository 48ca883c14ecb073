/*
 * Prepares the hands, ties them to the inventory and forwards the primary and secondary controls
 * to the held tool. The Try methods here drop their input while _canPickupThrowSwitch is false,
 * and starting a use is refused in build mode as well. They work on _heldInteractable, which is
 * empty when the held object is no tool. Raycasts, throws and the far point share LookRay, so they
 * follow one line from the camera.
 */
#include "game/player/hands/PickupPlaceScript.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"
#include "game/player/tools/base/ToolMotion.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

// The hands' set-up, and what they pass on to a held tool. The slots, picking up and putting down have a file each.

namespace {

constexpr float kFarAhead = 1000;  // metres

}  // namespace

void PickupPlaceScript::Describe(Type<PickupPlaceScript>& type) {
    using Self = PickupPlaceScript;
    type.Field("maxHandItems", &Self::maxHandItems);
    type.Field("playerCamera", &Self::playerCamera).Required();
    type.Field("objPlacerScript", &Self::objPlacerScript);
    type.Field("raycastLayerMask", &Self::raycastLayerMask);
    type.Field("pickupLayers", &Self::pickupLayers);
    type.Field("detectThrowLayers", &Self::detectThrowLayers);
    type.Field("raycastDist", &Self::raycastDist);
    type.Field("canPickupCrosshair", &Self::canPickupCrosshair);
    type.Field("cannotPickupCrosshair", &Self::cannotPickupCrosshair);
    type.Field("buildModeHint", &Self::buildModeHint);
    type.Field("throwHint", &Self::throwHint);
    type.Field("handObject", &Self::handObject).Required();
    type.Field("objectParent", &Self::objectParent).Required();
    type.Field("objectParentOnHandModel", &Self::objectParentOnHandModel).Required();
    type.Field("handMoveDur", &Self::handMoveDur);
    type.Field("pickupObjAnimDur", &Self::pickupObjAnimDur);
    type.Field("_initialHandsYPosition", &Self::_initialHandsYPosition);
    type.Field("handDownY", &Self::handDownY);
    type.Field("heldItemMoveY", &Self::heldItemMoveY);
    type.Field("throwForce", &Self::throwForce);
    type.Field("disableThrowRaycastDist", &Self::disableThrowRaycastDist);
    type.Field("disableThrowMaxXLookAngle", &Self::disableThrowMaxXLookAngle);
    type.Field("OnPlaceGridModeChanged", &Self::OnPlaceGridModeChanged);
    // A pointer to TrySwitchItem would not carry its default arguments, so the lambda supplies
    // them: the hotbar check stays on, and going from one empty slot to another is not animated.
    type.Operation("TrySwitchItem", [](Self& hands, int idx) { hands.TrySwitchItem(idx); });
    type.Operation("ReleaseHeldObj", &Self::ReleaseHeldObj);
}

void PickupPlaceScript::OnCreate() {
    // A placer that is already set is kept; otherwise the one on this object is taken.
    if (!objPlacerScript) objPlacerScript = Get<ObjectPlacer>();
    GameHud::Instance()->SetInteractBtnMobile(false);
    SetCanPickupUI(false);
    SetIsHoldObjectUI(false);
    SetHoldingPickupBtn(false);
    ShowHeldItemOnHud();
}

void PickupPlaceScript::OnDestroy() {
    // The inventory outlives the scene, and the objects that know their items' state do not.
    const auto inventory = InventoryManager::Existing();
    // The null test in the condition skips the whole loop when there is no inventory.
    for (int slot = 0; inventory && slot < kSlotCount; ++slot) {
        if (ItemDataRuntime* item = inventory->GetItemRuntime(slot, InventoryTypeEnum::Hand)) item->RefreshProperties();
    }
}

void PickupPlaceScript::FollowInventory() {
    const auto inventory = InventoryManager::Instance();
    // Adding and destroying share a handler, since it rebuilds the slot from whatever the
    // inventory holds by then.
    inventory->onListHandItemAdded.Add(this, &PickupPlaceScript::OnRefreshHotbarItemSlot);
    inventory->onListHandItemDestroyed.Add(this, &PickupPlaceScript::OnRefreshHotbarItemSlot);
    inventory->onRuntimeItemMoved.Add(this, &PickupPlaceScript::OnMovedItemSlot);
}

Ref<BuildItem> PickupPlaceScript::GetCurrHeldItemData() const {
    // Reads the selected slot, not _heldObj. While the hands go down for a switch, this already
    // gives the next item and _heldObj is still the last one.
    return PickablesScript::ItemOf(GetCurrHeldItem());
}

Ref<IItemProperties> PickupPlaceScript::GetCurrHeldItemProperty() const {
    return Held<IItemProperties>();
}

void PickupPlaceScript::TryInteractPickable() {
    if (isBuildMode || !_heldInteractable || !_canPickupThrowSwitch) return;
    if (!_heldInteractable->IsInteracting()) _heldInteractable->Interact();
}

void PickupPlaceScript::TryReleaseInteractPickable() {
    // Build mode does not stop this, so a use begun earlier can still be ended.
    if (isHeldInteractInteracting() && _canPickupThrowSwitch) _heldInteractable->ReleaseInteract();
}

void PickupPlaceScript::TrySecondaryInteractPicable() {
    // Empty for a bare hand and for a tool without a second use, so the one test of tool below
    // covers both.
    const auto tool = _heldInteractable.As<MultiInteractHeldPickableBaseClass>();
    if (tool && !isBuildMode && !tool->IsInteracting() && _canPickupThrowSwitch) tool->SecondaryInteract();
}

void PickupPlaceScript::TryReleaseSecondaryInteractPickable() {
    if (isBuildMode || !isHeldInteractSecondaryInteracting() || !_canPickupThrowSwitch) return;
    // The cast needs no test of its own: isHeldInteractSecondaryInteracting has just succeeded
    // with the same one.
    _heldInteractable.As<MultiInteractHeldPickableBaseClass>()->ReleaseSecondaryInteract();
}

void PickupPlaceScript::AnimEventStartInteractPickable() {
    // Animation events are ignored unless the held tool is a ToolMotion.
    if (const auto tool = _heldInteractable.As<ToolMotion>()) tool->AnimEventCheckRaycastAndInteract();
}

void PickupPlaceScript::AnimEventDoneInteractPickable() {
    if (const auto tool = _heldInteractable.As<ToolMotion>()) tool->AnimEventDoneInteract();
}

bool PickupPlaceScript::isHeldInteractInteracting() const {
    return _heldInteractable && _heldInteractable->IsInteracting();
}

bool PickupPlaceScript::isHeldInteractSecondaryInteracting() const {
    const auto tool = _heldInteractable.As<MultiInteractHeldPickableBaseClass>();
    return tool && tool->isSecondaryInteracting();
}

Ray PickupPlaceScript::LookRay() const {
    return {playerCamera->Position(), playerCamera->Object()->Forward()};
}

RayHit PickupPlaceScript::GetRaycastHitInteractPickable(float customRaycastDist, bool checkTrigger) const {
    return GetRaycastHitInteractPickable(raycastLayerMask, customRaycastDist, checkTrigger);
}

RayHit PickupPlaceScript::GetRaycastHitInteractPickable(LayerMask customLayerMask, float customRaycastDist,
                                                        bool checkTrigger) const {
    // The default reach is a marker, not a length: -1 gives raycastDist, 4 unless set otherwise,
    // while 2.5 is used as it is. Comparing floats exactly works because the constant arrives
    // unchanged.
    const float reach = customRaycastDist == kDefaultReach ? raycastDist : customRaycastDist;
    return Physics::Raycast(LookRay(), reach, customLayerMask, checkTrigger ? Triggers::Hit : Triggers::Ignore);
}

Vec3 PickupPlaceScript::GetCenterOfScreen() const {
    // No raycast is made, so the point lies 1000 metres along the look even if a wall stands in
    // between.
    return LookRay().At(kFarAhead);
}

}  // namespace pundo
