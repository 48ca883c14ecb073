/*
 * Turns the frame's button states into calls on the hands, the object placer, the phone and the
 * interaction ray. OnFrame first follows the held controls, then runs DispatchInput and
 * DispatchInteraction, and ends with FollowMovement. Each step checks for itself whether a
 * cutscene, a panel, the cashier or an open phone stands in its way. A false answer from either
 * dispatch step skips what is left of the frame, while true may also mean that there was nothing
 * to do.
 */
#include "game/player/PlayerScript.h"

#include "engine/render/Camera.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/input/InputManager.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/player/hands/PlayerPunchScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/notices/PopupTextManager.h"

namespace pundo {

// How each frame's input reaches the hands and the interaction ray.

void PlayerScript::OnFrame() {
    FollowHeldControls();
    // At a time scale of zero the short-circuit skips both dispatch steps, yet FollowMovement
    // still runs. Otherwise DispatchInteraction runs only after a true from DispatchInput, and
    // FollowMovement only after a true from both.
    if (Time::Scale() == 0 || (DispatchInput() && DispatchInteraction())) FollowMovement();
}

// The controls that act from their press until their release. A release is read as "not held", so that one which
// comes while the hands are busy is not lost.
void PlayerScript::FollowHeldControls() {
    const InputAction& main = *_inputManager->mainInteractPickableAction;
    const InputAction& secondary = *_inputManager->secondaryInteractPickableAction;
    const InputAction& pickup = *_inputManager->pickupAction;
    // Both flags are set before the checks below, so they follow the buttons even in a cutscene or
    // a panel.
    playerInteractScript->isHoldingInteractLeftMouse = main.Held();
    playerInteractScript->isHoldingInteract = _inputManager->interactInputAction->Held();

    const auto modes = GameInputManager::Instance();
    if (!modes->IsInCutscene() && !modes->IsInUIPanel() && !modes->IsHUDDisabled() && !playerActionsDisabled) {
        if (main.Pressed() && !IsPhoneOpen()) UseMainAction();
        if (!main.Held()) pickupScript->TryReleaseInteractPickable();
        if (secondary.Pressed() && !IsPhoneOpen()) pickupScript->TrySecondaryInteractPicable();
        if (!secondary.Held()) pickupScript->TryReleaseSecondaryInteractPickable();
        if (pickup.Pressed()) pickupScript->TryPickup();
    }
    // This stands outside the block above so that a pickup button let go during a cutscene or
    // panel still counts. Punches and the phone key both wait on IsHoldingPickupBtn.
    if (!pickup.Held()) pickupScript->LetGoPickupBtn();
}

void PlayerScript::UseMainAction() {
    // A held object takes the click first. With empty hands, the cashier, a free cursor or the
    // interaction ray can claim it, and a punch is what remains.
    if (pickupScript->isHoldingObject()) return pickupScript->TryInteractPickable();
    const bool isClickTaken = IsAtCashier() || IsCursorEnabled() || playerInteractScript->TakesMainClick();
    if (!isClickTaken && CanHandsAct() && !pickupScript->IsHoldingPickupBtn()) playerPunchScript->StartPunch();
}

// This and DispatchInteraction answer false when the player is blocked, which ends the frame's step.
bool PlayerScript::DispatchInput() {
    const auto modes = GameInputManager::Instance();
    // Answers true although no input is handled, so that DispatchInteraction still runs and a
    // dialogue can be carried on.
    if (modes->IsInCutscene() || modes->IsInUIPanel() || IsAtCashier()) return true;
    if (modes->IsHUDDisabled() || playerActionsDisabled) return false;

    if (!playerPunchScript->isPunching && !pickupScript->isHeldInteractInteracting()) {
        if (!IsPhoneOpen()) DispatchHandInput();
        // The phone key is not tied to the phone being closed, because the same key also closes
        // it.
        const bool isHandFree = pickupScript->CanPickupThrowSwitch() && !pickupScript->IsHoldingPickupBtn();
        if (smartphoneSystem && isHandFree && _inputManager->tabletAction->Pressed())
            smartphoneSystem->OpenCloseSmartphone();
    }
    if (pickupScript->objPlacerScript->canPlace && !IsPhoneOpen()) DispatchPlacerInput();
    if (_inputManager->f1Action->Pressed()) ToggleF1();
    return true;
}

void PlayerScript::DispatchHandInput() {
    const float step = _inputManager->GetItemChangeInput();
    const int slotNumber = _inputManager->GetSelectItemInput();
    // At most one of these happens in a frame: a drop wins over a step, and a step over a slot
    // key.
    if (_inputManager->dropInputAction->Pressed()) {
        pickupScript->ThrowHeldObj();
    } else if (step != 0) {
        pickupScript->TrySwitchItem(step < 0 ? pickupScript->NextItem() : pickupScript->PrevItem());
    } else if (slotNumber != -1) {
        // An answer of -1 means that no slot was chosen. Slots are counted from one and items from
        // zero, so slot 3 gives index 2.
        pickupScript->TrySwitchItem(slotNumber - 1);
    }
    if (_inputManager->buildModeAction->Pressed()) pickupScript->TryToggleBuildMode();
    if (_inputManager->snapGridAction->Pressed()) pickupScript->ToggleGridPlaceMode();
}

void PlayerScript::DispatchPlacerInput() {
    const Ref<ObjectPlacer> placer = pickupScript->objPlacerScript;
    if (_inputManager->placeAction->Pressed()) pickupScript->TryPlace();
    if (_inputManager->rotatePickupAction->Pressed()) placer->SnapRotate();
    // Free rotation repeats on each frame while its key is held, whereas the snap above turns once
    // per press.
    if (_inputManager->rotatePositiveAction->Held()) placer->TryAddRotation(true);
    if (_inputManager->rotateNegativeAction->Held()) placer->TryAddRotation(false);
}

bool PlayerScript::DispatchInteraction() {
    const auto modes = GameInputManager::Instance();
    const bool isFree = !modes->IsInTimelineCutscene() && !modes->IsInUIPanel() &&
                        pickupScript->CanPickupThrowSwitch() && !IsPhoneOpen();
    // A dialogue cutscene passes even when the player is not free, but then the two isFree checks
    // below leave Interact as the one call that can happen.
    if (!isFree && !modes->IsInDialogueCutscene()) return true;
    if (playerActionsDisabled) return false;

    if (_inputManager->interactInputAction->Released() || _inputManager->nextDialogueAction->Released())
        playerInteractScript->Interact();
    if (isFree && _inputManager->mainInteractPickableAction->Released())
        playerInteractScript->MultiplePrimaryInteract();
    if (isFree && _inputManager->secondaryInteractPickableAction->Released())
        playerInteractScript->MultipleSecondaryInteract();
    return true;
}

bool PlayerScript::IsF1ObjActive() const {
    // The first object speaks for the whole list. An empty list or a null first entry counts as
    // active.
    return toggleF1Objects.empty() || !toggleF1Objects.front() || toggleF1Objects.front()->IsActiveSelf();
}

void PlayerScript::ToggleF1() {
    const bool show = !IsF1ObjActive();
    SetAllActive(toggleF1Objects, show);
    if (const auto notices = PopupTextManager::Existing()) {
        notices->HideAllActivePopup(!show);
        notices->StopNotify = !notices->StopNotify;
    }
    OnF1Toggle.Raise(show);
    mainCameras.at(0)->cullingMask = show ? normalCameraLayerMask : f1CameraLayerMask;
}

}  // namespace pundo
