/*
 * Turns the held object into a placed or thrown one, and runs the build mode that comes before
 * placing. TryPlace asks the ghost placer, which answers through PlaceObject, while ThrowHeldObj
 * does its work in one call. Both ways end in EmptyHand, which clears the slot and raises the
 * hands. The mode flag, the placer and the HUD buttons have to change together, so they are
 * switched in SetBuildMode.
 */
#include "game/player/hands/PickupPlaceScript.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/input/InputManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/player/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {

// Putting things down: build mode, placing and throwing.

namespace {

constexpr float kThrowStart = 1;  // metres ahead of the eyes

}  // namespace

void PickupPlaceScript::TryToggleBuildMode() {
    const Ref<BuildItem> item = PickablesScript::ItemOf(_heldObj);
    if (_canPickupThrowSwitch && item && !item->cantBePlaced) SetBuildMode(!isBuildMode);
}

void PickupPlaceScript::ForceOffBuildMode() {
    if (isBuildMode) SetBuildMode(false);
}

void PickupPlaceScript::SetBuildMode(bool on) {
    // Set first, because SetCanPlaceUI and AnnounceHeldItem read it further down.
    isBuildMode = on;
    if (on) PlayerScript::Existing()->playerInteractScript->ClearAllTriggerEvents();
    objPlacerScript->Toggle(on);
    // The item is looked at only when turning on, so leaving build mode works with an empty slot
    // too. Turning on needs an item in the selected slot.
    SetIsHoldObjectUI(on, on && !GetCurrHeldItemData()->cantBeThrown);
    AnnounceHeldItem();
    InputManager::Instance()->SwitchActionMapBuildMode(on);
}

void PickupPlaceScript::PutPlacerAway() {
    ForceOffBuildMode();
    objPlacerScript->Toggle(false);
    objPlacerScript->SetEnabled(false);
}

void PickupPlaceScript::ToggleGridPlaceMode() {
    if (!isBuildMode) return;
    objPlacerScript->snapGridMode = !objPlacerScript->snapGridMode;
    OnPlaceGridModeChanged.Raise(objPlacerScript->snapGridMode);
}

void PickupPlaceScript::SetCanPlaceUI() {
    const bool isOnSurface = isBuildMode && objPlacerScript->isOnSurface;
    const auto hud = GameHud::Instance();
    // A ghost that is on a surface but collides can still be turned, though not placed.
    hud->SetPlaceUIMobile(isOnSurface && !objPlacerScript->isGhostColliding);
    hud->SetRotationUIMobile(isOnSurface);
}

void PickupPlaceScript::SetIsHoldObjectUI(bool state, bool canThrow) {
    GameHud::Instance()->SetThrowUIMobile(state && canThrow);
    SetCanPlaceUI();
}

void PickupPlaceScript::TryPlace() {
    if (isBuildMode && _heldObj && !PlayerScript::Existing()->IsPhoneOpen()) objPlacerScript->PlaceGhostObject();
}

void PickupPlaceScript::PlaceObject(Ref<SceneObject> placedObj, bool isKinematicAfterPlace) {
    PutPlacerAway();
    if (const auto body = placedObj->Get<RigidBody>()) body->SetKinematic(isKinematicAfterPlace);
    const auto pickable = placedObj->Get<PickablesScript>();
    pickable->RestoreLayersSoon();
    pickable->CompletePlacement();
    EmptyHand("Place");
}

void PickupPlaceScript::ReleaseHeldObj(const std::string& sfxIDToPlay) {
    if (!GetCurrHeldItem()) return;
    Destroy(GetCurrHeldItem());
    EmptyHand(sfxIDToPlay.empty() ? "Place" : sfxIDToPlay);
}

void PickupPlaceScript::ThrowHeldObj() {
    const Ref<SceneObject> object = _heldObj;
    const Ref<BuildItem> item = PickablesScript::ItemOf(object);
    if (!item || item->cantBeThrown) return;
    // Comes before the checks below, so a throw refused for lack of room still leaves build mode.
    ForceOffBuildMode();
    if (!_canPickupThrowSwitch || !HasRoomToThrow()) return;
    // Stays false until the raising started by EmptyHand ends in FinishMove.
    _canPickupThrowSwitch = false;

    const Ray look = LookRay();
    object->SetParent(PlacedObjectStorage::ObjectParent());
    object->SetPosition(look.At(kThrowStart));
    // Sets the object opposite to the camera's heading: a yaw of 200 gives 20. A wall object is
    // not turned.
    if (!item->isWallObject) object->SetEuler({0, playerCamera->Object()->Euler().y - 180, 0});
    object->SetLocalScale(Vec3(1));
    if (const auto body = object->Get<RigidBody>()) {
        body->SetKinematic(false);
        body->SetFreeze(Freeze::None);
        body->AddForce(look.direction * throwForce, Push::Impulse);
    }
    const auto pickable = object->Get<PickablesScript>();
    pickable->RestoreLayersSoon();
    EmptyHand("Throw");
    // Comes last, so whatever reacts to the throw finds the hand already empty.
    pickable->Thrown();
}

bool PickupPlaceScript::HasRoomToThrow() const {
    // Makes the angle signed: 350 counts as -10 and passes, while 70 is over the default limit of
    // 60.
    const float pitch = DeltaAngle(0, playerCamera->Object()->Euler().x);
    return pitch <= disableThrowMaxXLookAngle &&
           !Physics::Raycast(LookRay(), disableThrowRaycastDist, detectThrowLayers, Triggers::Ignore);
}

void PickupPlaceScript::EmptyHand(std::string_view sound) {
    RemoveCurrentlyHeldItem();
    // A lowering under way ends by raising the hands itself, and raising them here would cancel
    // its tween.
    if (!lowering.IsRunning()) RaiseHands();
    AnnounceHeldItem();
    PlaySFX(sound);
}

}  // namespace pundo
