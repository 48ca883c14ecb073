/*
 * Finds the item under the crosshair each frame, shows its name, and moves it into the selected
 * hand slot on request. previouslyLookedAtObject ties the steps together: looking sets it,
 * TryPickup acts on it, and LookAway ends everything that hangs on it. An item is taken at once or
 * after a timed hold, and both ways end in AddObjectToHand. From there it goes straight into its
 * held pose or flies to the hand first.
 */
#include "game/player/hands/PickupPlaceScript.h"

#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "game/business_day/BusinessManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/ICanPickablePickedUp.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

// Looking at things that can be taken, and taking them.

namespace {

constexpr float PICKUP_HOLD_DUR = 0.5f;  // seconds

// This does not ask whether the laundry is open; callers pair it with IsOpenNow. A loose item is
// never held back by it.
bool StaysWhileOpen(const PickablesScript& pickable) {
    return pickable.IsPlaced() && pickable.itemToPlace->onlyPickupPlaceWhenLaundryClosed;
}

}  // namespace

void PickupPlaceScript::OnFrame() {
    if (_heldObj || PlayerScript::Existing()->IsAtCashier()) {
        // Looking away also drops a hold in progress, so its timer cannot run on with a full hand
        // or at the cashier.
        LookAway();
        SetCanPlaceUI();
        return;
    }
    // The hold is counted before the new look, so it completes on the item that was looked at last
    // frame.
    CountPickupHold();
    LookForPickable();
}

void PickupPlaceScript::LookForPickable() {
    const RayHit hit = GetRaycastHitInteractPickable();
    // Not everything on a pickup layer is an item: a thrown baton lies there too.
    const auto pickable = hit && pickupLayers.Has(hit.object->Layer()) ? PickablesScript::FreeOn(*hit.object) : nullptr;
    if (!pickable) return LookAway();
    // The same item is skipped, so its name opens and Hovered runs once per look and not every
    // frame.
    if (pickable != previouslyLookedAtObject) LookAt(pickable);
}

void PickupPlaceScript::LookAt(Ref<PickablesScript> pickable) {
    // Must come first, while the old item is still remembered. It also ends a hold, which
    // therefore cannot begin on one item and finish on another.
    LookAway();
    previouslyLookedAtObject = pickable;
    // The item stays remembered but gets no name and no crosshair, so the next frames do not start
    // the look again.
    if (StaysWhileOpen(*pickable) && BusinessManager::IsOpenNow()) return;

    const auto hud = GameHud::Instance();
    if (hud->itemNameText) {
        hud->itemNameText->SetStringID(pickable->itemToPlace->itemNameID);
        hud->itemNameText->SetColor(pickable->itemToPlace->itemNameTextColor);
    }
    if (hud->itemNameAnim) hud->itemNameAnim->ButtonAnimationOpen();
    isItemNameShown = true;
    SetCanPickupUI(true);
    pickable->Hovered();
}

void PickupPlaceScript::LookAway() {
    // Letting go needs previouslyLookedAtObject to stop the shake, and ClearItemName empties it.
    LetGoPickupBtn();
    SetCanPickupUI(false);
    ClearItemName();
}

void PickupPlaceScript::ClearItemName() {
    if (const auto previous = std::exchange(previouslyLookedAtObject, nullptr)) previous->Unhovered();
    const Ref<AnimationOpenClose> panel = GameHud::Instance()->itemNameAnim;
    // LookAway runs every frame with nothing in view, and swapping the flag lets the closing
    // animation start once. The flag is cleared even when there is no panel.
    if (std::exchange(isItemNameShown, false) && panel && panel->Object()->IsActiveSelf())
        panel->ButtonAnimationClose();
}

void PickupPlaceScript::SetCanPickupUI(bool state) {
    const auto hud = GameHud::Instance();
    if (hud->crosshair) hud->crosshair->SetColor(state ? canPickupCrosshair : cannotPickupCrosshair);
    hud->SetPickupBtnMobile(state);
}

void PickupPlaceScript::LaundryOpenCloseListener() {
    // Forgetting the item makes LookForPickable treat it as new on its next run, so LookAt checks
    // again whether the laundry is open.
    if (previouslyLookedAtObject && StaysWhileOpen(*previouslyLookedAtObject)) LookAway();
}

void PickupPlaceScript::TryPickup() {
    const Ref<PickablesScript> pickable = previouslyLookedAtObject;
    if (PlayerScript::Existing()->IsPhoneOpen() || _heldObj || !pickable) return;
    if (Tutorials::Locked(TutorialLock::Pickup)) return Refuse("finish-tutorial-first", {.silent = true});
    if (pickable->IsPlaced()) {
        const auto guard = pickable->Get<ICanPickablePickedUp>();
        // The guard gives its own reason, so nothing is added here.
        if (guard && !guard->CanPickUp()) return;
        // LookAt remembers such an item even while the laundry is open, so the check is needed
        // again here.
        if (StaysWhileOpen(*pickable) && BusinessManager::IsOpenNow()) return;
    }
    // Only a placed item can ask for a hold; a loose one is taken at once.
    if (!pickable->IsPlaced() || !pickable->itemToPlace->needHoldToPickup) {
        AddObjectToHand(pickable->Object());
    } else if (Quests::InTutorial()) {
        Refuse("finish-tutorial-first", {.silent = true});
    } else {
        SetHoldingPickupBtn(true);
        pickable->SetShake(true);
    }
}

void PickupPlaceScript::CountPickupHold() {
    if (!isHoldingPickupBtn) return;
    pickupHoldTimer += Time::Delta();
    if (const auto slider = GameHud::Instance()->pickupHoldSlider) slider->SetValue(pickupHoldTimer / PICKUP_HOLD_DUR);
    if (pickupHoldTimer < PICKUP_HOLD_DUR) return;
    // Ends the hold before the item is taken: the shake stops while the item is still remembered,
    // and the cleared flag keeps the next frame from taking it again.
    LetGoPickupBtn();
    if (previouslyLookedAtObject) AddObjectToHand(previouslyLookedAtObject->Object());
}

void PickupPlaceScript::LetGoPickupBtn() {
    if (!isHoldingPickupBtn) return;
    SetHoldingPickupBtn(false);
    if (previouslyLookedAtObject) previouslyLookedAtObject->SetShake(false);
}

void PickupPlaceScript::SetHoldingPickupBtn(bool holding) {
    isHoldingPickupBtn = holding;
    // Cleared at both ends of a hold, so a broken-off press leaves no time for the next one.
    pickupHoldTimer = 0;
    if (const auto slider = GameHud::Instance()->pickupHoldSlider) {
        slider->SetValue(0);
        slider->SetActive(holding);
    }
}

bool PickupPlaceScript::AddObjectToHand(Ref<SceneObject> obj) {
    const auto pickable = obj ? obj->Get<PickablesScript>() : nullptr;
    // Refuses while an item is in flight, when the selected slot is full, or when the object is no
    // pickable. Nothing has been changed by then.
    if (!_canPickupThrowSwitch || GetCurrHeldItem() || !pickable) return false;
    handItems.at(_currSelectedItemIdx) = obj;
    SetHeld(obj);
    pickable->OnItemPickedUp();
    pickable->SetShake(false);
    pickable->PrepareForHand();
    // The inventory gets the same slot index as handItems above, and the two must agree.
    InventoryManager::Instance()->AddItemToSlot(pickable->itemToPlace, obj, _currSelectedItemIdx,
                                                InventoryTypeEnum::Hand, ItemSourceChangeEnum::Pickables);
    RefreshHotbarButton(_currSelectedItemIdx);
    ShowHeldItemOnHud();
    PlaySFX("Pickup");
    if (pickable->isHeldOnHandModel) {
        PutInHeldPose(*pickable);
        AnnounceHeldItem();
    } else {
        FlyToHand(*pickable);
    }
    return true;
}

void PickupPlaceScript::FlyToHand(PickablesScript& pickable) {
    // Closes AddObjectToHand to a second item during the flight.
    _canPickupThrowSwitch = false;
    MoveHand(handDownY);
    const Ref<SceneObject> object = pickable.Object();
    // The parent is set before the starting pose is read, so that both ends of the flight are in
    // the parent's space.
    object->SetParent(objectParent);
    const auto move = [object, from = object->LocalPosition(), fromTurn = object->LocalRotation(),
                       to = pickable.positionOnCam, toTurn = FromEuler(pickable.rotationOnCam)](float t) {
        object->SetLocalPose(Lerp(from, to, t), Slerp(fromTurn, toTurn, t));
    };
    const auto arrive = [this, arriving = Ref(&pickable)] {
        // The item may be gone by the time the flight ends. The pose is then skipped, but the move
        // is still finished.
        if (arriving) PutInHeldPose(*arriving);
        FinishMove();
        AnnounceHeldItem();
    };
    flightToHand = Tween::Value(Object(), 0, 1, pickupObjAnimDur, {object, move}).OnComplete({this, arrive});
}

}  // namespace pundo
