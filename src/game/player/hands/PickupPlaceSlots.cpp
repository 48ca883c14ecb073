/*
 * Keeps one object per hand slot in step with the inventory, and shows the selected one by
 * lowering the hands, swapping and raising them. Select changes the index at once, but _heldObj
 * changes only in SwitchItem; in between, the index tells what is coming and _heldObj what is
 * still seen. RaiseHands ends in FinishMove, which sets _canPickupThrowSwitch again, the flag that
 * holds off other actions meanwhile. Inventory events rebuild or swap slots, and refresh the hand
 * if the selected slot is touched. LoadObjectsInHand has to run first, as it builds the slots and
 * subscribes to those events.
 */
#include "game/player/hands/PickupPlaceScript.h"

#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/items/screen/SlotButtons.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/player/tools/ToolPanels.h"
#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

// The hand slots: switching between them, and keeping their objects in step with the hand inventory.

namespace {

constexpr std::string_view kHotbarLock = "pickable-cant-switch";
constexpr const char* kSpeedModifier = "hand-item";

Tween MoveToHeight(Ref<SceneObject> object, float height, float seconds) {
    // Drops any earlier move of the same object, so that a lowering and a raising do not pull at
    // it together.
    Tween::CancelAll(object);
    const Vec3 from = object->LocalPosition();
    return Tween::MoveLocal(object, {from.x, height, from.z}, seconds).RealTime();
}

bool LocksHotbar(Ref<SceneObject> object) {
    const Ref<BuildItem> item = PickablesScript::ItemOf(object);
    return item && item->cantSwapToOtherHotbarSlot;
}

}  // namespace

void PickupPlaceScript::TrySwitchItem(int idx, bool bypassHotbarInactive, bool playHandAnimIfEmptyToEmpty) {
    if (!HasIndex(handItems, idx) || idx == _currSelectedItemIdx) return;
    if (!_canPickupThrowSwitch || !_canSwitch || isHoldingPickupBtn || LocksHotbar(_heldObj)) return;
    // The bypass lifts only this check. Moving hands, a held pickup button or an item that locks
    // the hotbar have refused the switch before it.
    if (bypassHotbarInactive || GameHud::Instance()->IsHotbarEnabled() ||
        GameUIScreensManager::Instance()->IsInventoryOpen())
        Select(idx, playHandAnimIfEmptyToEmpty);
}

void PickupPlaceScript::RefreshHeldItem() {
    // TrySwitchItem would refuse the slot that is already selected, hence the direct call. Passing
    // true lowers and raises the hands even for an empty slot.
    Select(_currSelectedItemIdx, true);
    // Has to follow Select, which turns all tool panels off.
    if (const auto panels = ToolPanels::OfHud()) panels->ActivateToolHUD(_currSelectedItemIdx);
}

int PickupPlaceScript::NextItem() const {
    // With maxHandItems at 8, slot 7 goes on to 0, and so does a tool slot such as 12.
    return _currSelectedItemIdx + 1 < maxHandItems ? _currSelectedItemIdx + 1 : 0;
}

int PickupPlaceScript::PrevItem() const {
    // The min brings a tool slot back among the ordinary ones: with maxHandItems at 8, 12 gives 7,
    // 3 gives 2, and 0 wraps to 7.
    return _currSelectedItemIdx > 0 ? std::min(_currSelectedItemIdx, maxHandItems) - 1 : maxHandItems - 1;
}

// This may cut into any movement of the hands, and takes over from it.
void PickupPlaceScript::Select(int idx, bool playHandAnimIfEmptyToEmpty) {
    if (const auto panels = ToolPanels::OfHud()) panels->DeactivateAllToolHUDs();
    LetGoPickupBtn();
    flightToHand.Cancel(true);
    PutPlacerAway();
    _canPickupThrowSwitch = false;
    _currSelectedItemIdx = idx;
    if (_heldInteractable) _heldInteractable->SetCurrentlyHeld(false);

    // Something to put away or to bring up needs the animation. Empty to empty is animated only if
    // asked for; otherwise SwitchItem frees the hands at once.
    if (_heldObj || GetCurrHeldItem() || playHandAnimIfEmptyToEmpty) {
        MoveObjectParent(heldItemMoveY);
        // The tween is kept because EmptyHand and AnimHandUp ask whether a switch is under way.
        // SwitchItem reads the index when it runs, so after a second Select during the lowering
        // the later slot is shown.
        lowering = MoveHand(handDownY).OnComplete({this, [this] { SwitchItem(true); }});
    } else {
        SwitchItem(false);
    }
    ShowHeldItemOnHud();
    SetHotbarBG();
    LockHotbar(LocksHotbar(GetCurrHeldItem()));
}

void PickupPlaceScript::SwitchItem(bool wasLowered) {
    const Ref<SceneObject> next = GetCurrHeldItem();
    for (const Ref<SceneObject>& item : handItems) {
        // The one that stays in hand goes off and on too, which makes a tool start afresh.
        if (item && (item != next || item == _heldObj)) item->SetActive(false);
    }
    if (next) next->SetActive(true);
    SetHeld(next);
    wasLowered ? RaiseHands() : FinishMove();
    AnnounceHeldItem();
}

// Makes the placer, the player's speed, the hand's pose and the interaction ray follow the object.
void PickupPlaceScript::SetHeld(Ref<SceneObject> object) {
    _heldObj = object;
    _heldInteractable = object ? object->Get<InteractableHeldPickableBaseClass>() : nullptr;
    if (_heldInteractable) _heldInteractable->SetCurrentlyHeld(true);

    const auto player = PlayerScript::Existing();
    const auto pickable = object ? object->Get<PickablesScript>() : nullptr;
    if (pickable) {
        player->AddMoveSpeedModifierPercentage(pickable->itemToPlace->movementSpeedModifier, kSpeedModifier);
    } else {
        player->RemoveMoveSpeedModifierPercentage(kSpeedModifier);
    }
    // This only turns the placer on. Select and RemoveCurrentlyHeldItem call PutPlacerAway
    // beforehand, so an item that can't be placed leaves it off.
    if (pickable && !pickable->itemToPlace->cantBePlaced) {
        objPlacerScript->SetObjectToPlace(pickable->itemToPlace, object);
        objPlacerScript->SetEnabled(true);
    }
    const bool isGripped = pickable && pickable->isHeldOnHandModel;
    // Idle type 0 serves both an empty hand and an object that floats.
    player->SetHandAnimHoldingItemIdleType(isGripped ? static_cast<float>(pickable->handIdleAnimType) : 0);
    player->playerInteractScript->ClearObjectInteractionOnItemSwitch();
    player->playerInteractScript->ClearGiveItemInteraction();
}

void PickupPlaceScript::AnnounceHeldItem() {
    // Taken from _heldObj and not from the slot, so listeners hear of the old object until
    // SwitchItem has swapped it.
    OnPickupBuildItem.Raise(PickablesScript::ItemOf(_heldObj), _heldObj, isBuildMode);
}

bool PickupPlaceScript::IsHeldObjectFloating() const {
    return _heldObj && !_heldObj->Get<PickablesScript>()->isHeldOnHandModel;
}

Tween PickupPlaceScript::MoveHand(float height) {
    return MoveToHeight(handObject, height, handMoveDur);
}

Tween PickupPlaceScript::MoveObjectParent(float height) {
    return MoveToHeight(objectParent, height, handMoveDur);
}

// The hand stays down under an object that floats.
void PickupPlaceScript::RaiseHands() {
    MoveObjectParent(0);
    // For a floating object that follows a lowering, the hand moves from down to down. The tween
    // still takes handMoveDur, so the hands are not free before objectParent has had time to rise.
    MoveHand(IsHeldObjectFloating() ? handDownY : _initialHandsYPosition)
        .OnComplete({this, &PickupPlaceScript::FinishMove});
}

void PickupPlaceScript::FinishMove() {
    _canPickupThrowSwitch = true;
}

void PickupPlaceScript::AnimHandDown() {
    if (!_canPickupThrowSwitch || !_canSwitch || isHoldingPickupBtn) return;
    // Blocks actions only during the move; they work again with the hands down. The move is not
    // stored in lowering, so AnimHandUp may cut it short.
    _canPickupThrowSwitch = false;
    MoveObjectParent(heldItemMoveY);
    MoveHand(handDownY).OnComplete({this, &PickupPlaceScript::FinishMove});
}

void PickupPlaceScript::AnimHandUp() {
    if (lowering.IsRunning()) return;  // the switch ends by raising them
    _canPickupThrowSwitch = false;
    RaiseHands();
}

void PickupPlaceScript::PutInHeldPose(PickablesScript& pickable) {
    const Ref<SceneObject> object = pickable.Object();
    const Ref<SceneObject> anchor = pickable.isHeldOnHandModel ? objectParentOnHandModel : objectParent;
    object->SetParent(anchor);
    object->SetLocalPose(pickable.positionOnCam, FromEuler(pickable.rotationOnCam));
    // Dividing by the anchor's world scale cancels it out: a wanted scale of 1 under an anchor of
    // 0.5 gives a local scale of 2.
    if (pickable.isHeldOnHandModel) object->SetLocalScale(pickable.globalScaleOnCam / anchor->WorldScale());
}

void PickupPlaceScript::RemoveCurrentlyHeldItem() {
    // Asked before the cancel, since a cancelled flight no longer counts as running. It will not
    // reach the hand, so the hands are freed here.
    if (flightToHand.IsRunning()) FinishMove();
    flightToHand.Cancel();
    PutPlacerAway();
    if (_heldInteractable) _heldInteractable->SetCurrentlyHeld(false);
    handItems.at(_currSelectedItemIdx) = nullptr;
    SetHeld(nullptr);
    // The Pickables source makes OnRefreshHotbarItemSlot ignore this change, which the hands made
    // themselves. With another source it would rebuild the slot and start a switch.
    InventoryManager::Instance()->DestroyItem(_currSelectedItemIdx, InventoryTypeEnum::Hand,
                                              ItemSourceChangeEnum::Pickables);
    RefreshHotbarButton(_currSelectedItemIdx);
    ShowHeldItemOnHud();
    LockHotbar(false);
}

void PickupPlaceScript::DestroyCurrHeldItem(bool invokeOnDestroyed) {
    const auto pickable = Held<PickablesScript>();
    if (!pickable || pickable->itemToPlace->isNotDestroyable) return;
    // Raised while the object still exists and sits in its slot.
    if (invokeOnDestroyed) pickable->OnDestroyed.Raise();
    Destroy(pickable->Object());
    RemoveCurrentlyHeldItem();
    RefreshHeldItem();
}

void PickupPlaceScript::LoadObjectsInHand() {
    // Only the first call gets past this, so the slots are not built twice, nor the events
    // subscribed to twice.
    if (std::exchange(hasLoadedHandObj, true)) return;
    for (int slot = 0; slot < kSlotCount; ++slot) RebuildSlot(slot);
    FollowInventory();
    Select(0, true);
}

void PickupPlaceScript::OnRefreshHotbarItemSlot(int index, ItemSourceChangeEnum sourceChange) {
    // The index test also protects the at() in RebuildSlot, which throws outside 0 to 29.
    if (sourceChange == ItemSourceChangeEnum::Pickables || !HasIndex(handItems, index)) return;
    RebuildSlot(index);
    if (index == _currSelectedItemIdx) RefreshHeldItem();
}

void PickupPlaceScript::OnMovedItemSlot(InventoryTypeEnum typeFrom, int slotFrom, InventoryTypeEnum typeTo,
                                        int slotTo) {
    const bool fromHand = typeFrom == InventoryTypeEnum::Hand;
    const bool toHand = typeTo == InventoryTypeEnum::Hand;
    // A move between the hand and another inventory touches one hand slot, which is rebuilt from
    // what the inventory now holds there.
    if (fromHand != toHand)
        return OnRefreshHotbarItemSlot(fromHand ? slotFrom : slotTo, ItemSourceChangeEnum::Inventory);
    if (!fromHand) return;
    // Within the hand the objects change places and are not made anew. Moving slot 2 to an empty
    // slot 5 leaves the object in 5 and nothing in 2.
    std::swap(handItems.at(slotFrom), handItems.at(slotTo));
    RefreshHotbarButton(slotFrom);
    RefreshHotbarButton(slotTo);
    if (slotFrom == _currSelectedItemIdx || slotTo == _currSelectedItemIdx) RefreshHeldItem();
}

// Replaces the slot's object by a new one made from the inventory. It stays off until a switch shows it.
void PickupPlaceScript::RebuildSlot(int index) {
    const Ref<SceneObject> old = std::exchange(handItems.at(index), nullptr);
    ItemDataRuntime* item = InventoryManager::Instance()->GetItemRuntime(index, InventoryTypeEnum::Hand);
    if (const Ref<SceneObject> prefab = item && !item->IsEmpty() ? item->ItemData->Prefab() : nullptr) {
        // A copy, taken before ItemGO points to the new object, so that Write passes on the state
        // from before that object existed.
        const std::string properties = item->ItemProperties;
        const Ref<SceneObject> object = handItems[index] = item->ItemGO = Instantiate(prefab);
        ItemPropertiesUtility::Write(object, properties);
        const auto pickable = object->Get<PickablesScript>();
        pickable->PrepareForHand();
        pickable->SetIsPlaced(false);
        PutInHeldPose(*pickable);
        object->SetActive(false);
        pickable->OnLoadedAsHandItem.Raise();
    }
    Destroy(old);
    RefreshHotbarButton(index);
}

void PickupPlaceScript::SetEnableSwitchItem(bool isEnabled) {
    SetActiveHotbar(isEnabled);
    // While this is false, TrySwitchItem and AnimHandDown refuse, but RefreshHeldItem still works.
    _canSwitch = isEnabled;
}

void PickupPlaceScript::SetActiveHotbar(bool isActive) {
    if (const Ref<SceneObject> panel = GameHud::Instance()->hotbarPanel) panel->SetActive(isActive);
}

void PickupPlaceScript::LockHotbar(bool locked) {
    // The HUD is told only of a change: locking a hotbar that is already locked makes no call.
    if (std::exchange(isHotbarLocked, locked) != locked) GameHud::Instance()->SetHotbar(!locked, kHotbarLock);
}

void PickupPlaceScript::SetHotbarBG() {
    const auto& buttons = GameHud::Instance()->hotbarButtons;
    for (int i = 0; i < Count(buttons); ++i)
        buttons[i]->Get<HotbarButtonScript>()->SetSelectedIndicator(i == _currSelectedItemIdx);
}

void PickupPlaceScript::RefreshHotbarButton(int index) {
    const auto& buttons = GameHud::Instance()->hotbarButtons;
    // A slot for which the HUD has no button is skipped.
    if (!HasIndex(buttons, index)) return;
    buttons[index]->Get<HotbarButtonScript>()->SetData(
        InventoryManager::Instance()->GetItemRuntime(index, InventoryTypeEnum::Hand));
}

void PickupPlaceScript::ShowCountOfHeld(int counter, const Component& component) {
    const auto player = PlayerScript::Existing();
    const auto hud = GameHud::Existing();
    // A component on an object that is not in hand must not overwrite the count shown for the one
    // that is.
    if (!player || !hud || player->pickupScript->GetCurrHeldItem() != component.Object()) return;
    const int slot = player->pickupScript->CurrSelectedItemIdx();
    const auto& buttons = hud->hotbarButtons;
    if (HasIndex(buttons, slot)) buttons[slot]->Get<HotbarButtonScript>()->UpdateStockCount(counter);
}

void PickupPlaceScript::ShowHeldItemOnHud() {
    const auto hud = GameHud::Instance();
    // Uses the selected slot, so the name and hints change as soon as Select runs, before the
    // objects are swapped.
    const Ref<BuildItem> item = GetCurrHeldItemData();
    hud->SetHotbarItemNameText(item ? item->itemNameID : "");
    if (buildModeHint) buildModeHint->SetActive(item && !item->cantBePlaced);
    if (throwHint) throwHint->SetActive(item && !item->cantBeThrown);

    const auto tool = Held<InteractableHeldPickableBaseClass>();
    hud->SetMainInteractablePickableBtn(static_cast<bool>(tool), tool ? tool->interactionBtnSprite : Sprite());
    if (tool) hud->SetMouse1HintStringID(tool->interactionPCHintStringID);

    const auto twoWay = tool.As<MultiInteractHeldPickableBaseClass>();
    hud->SetSecondaryInteractablePickableBtn(static_cast<bool>(twoWay),
                                             twoWay ? twoWay->secondaryInteractionBtnSprite : Sprite());
    if (twoWay) hud->SetMouse2HintStringID(twoWay->secondaryInteractPCHintStringID);
}

}  // namespace pundo
