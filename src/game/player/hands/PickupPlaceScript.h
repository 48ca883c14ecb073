#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace pundo {

class BuildItem;
class Camera;
class IItemProperties;
class InteractableHeldPickableBaseClass;
class ObjectPlacer;
class PickablesScript;
struct RayHit;
enum class InventoryTypeEnum;
enum class ItemSourceChangeEnum;

// The player's hands: numbered slots that mirror the hand inventory, of which one is selected and shown. It picks up,
// places and throws, and passes the controls on to a held tool. All of its refusals are silent but the tutorial's.
class PickupPlaceScript : public Component {
public:
    static constexpr int kSlotCount = 30;       // slots
    static constexpr float kDefaultReach = -1;  // metres; this one keeps the plain reach

    static void Describe(Type<PickupPlaceScript>& type);

    // What the selected slot holds; empty when that is nothing.
    Ref<SceneObject> GetCurrHeldItem() const { return handItems.at(_currSelectedItemIdx); }
    Ref<BuildItem> GetCurrHeldItemData() const;
    Ref<IItemProperties> GetCurrHeldItemProperty() const;
    // A component of the selected slot's object: Held<Wateringcan>().
    template <class T>
    Ref<T> Held() const {
        const Ref<SceneObject> item = GetCurrHeldItem();
        return item ? item->Get<T>() : nullptr;
    }
    // Always a slot that exists.
    int CurrSelectedItemIdx() const { return _currSelectedItemIdx; }
    // The count on the hotbar's selected slot, where the component is on the player's held object.
    static void ShowCountOfHeld(int counter, const Component& component);
    // During a switch this still tells of the object that is being lowered.
    bool isHoldingObject() const { return static_cast<bool>(_heldObj); }
    // False while the hands are moving.
    bool CanPickupThrowSwitch() const { return _canPickupThrowSwitch; }
    void SetCanPickupThrowSwitch(bool can) { _canPickupThrowSwitch = can; }
    bool IsHoldingPickupBtn() const { return isHoldingPickupBtn; }

    void TrySwitchItem(int idx, bool bypassHotbarInactive = false, bool playHandAnimIfEmptyToEmpty = false);
    // Shows the selected slot again from scratch. Nothing refuses this.
    void RefreshHeldItem();
    int NextItem() const;
    int PrevItem() const;
    void SetEnableSwitchItem(bool isEnabled);
    void SetActiveHotbar(bool isActive);
    void AnimHandDown();
    void AnimHandUp();

    // Empties the selected slot. Its object is left to the caller.
    void RemoveCurrentlyHeldItem();
    // Leaves an item alone that is not destroyable.
    void DestroyCurrHeldItem(bool invokeOnDestroyed = false);
    void LoadObjectsInHand();

    void TryPickup();
    void LetGoPickupBtn();
    // False, with nothing changed, while the hands are moving or the selected slot is taken.
    bool AddObjectToHand(Ref<SceneObject> obj);
    // Drops a hover that opening or closing the business makes wrong.
    void LaundryOpenCloseListener();

    void TryToggleBuildMode();
    void ForceOffBuildMode();
    void ToggleGridPlaceMode();
    void TryPlace();
    // The placer's answer to TryPlace, once it has moved the object.
    void PlaceObject(Ref<SceneObject> placedObj, bool isKinematicAfterPlace);
    // Destroys the held object.
    void ReleaseHeldObj(const std::string& sfxIDToPlay = {});
    void ThrowHeldObj();

    void TryInteractPickable();
    void TryReleaseInteractPickable();
    void TrySecondaryInteractPicable();
    void TryReleaseSecondaryInteractPickable();
    void AnimEventStartInteractPickable();
    void AnimEventDoneInteractPickable();
    bool isHeldInteractInteracting() const;
    bool isHeldInteractSecondaryInteracting() const;

    // Along the look.
    Ray LookRay() const;
    RayHit GetRaycastHitInteractPickable(float customRaycastDist = kDefaultReach, bool checkTrigger = true) const;
    RayHit GetRaycastHitInteractPickable(LayerMask customLayerMask, float customRaycastDist = kDefaultReach,
                                         bool checkTrigger = true) const;
    // A point far along the look.
    Vec3 GetCenterOfScreen() const;

    // What the hand shows has changed: the item, its object (both empty for a bare hand), and whether in build mode.
    Event<Ref<BuildItem>, Ref<SceneObject>, bool> OnPickupBuildItem;
    Event<bool> OnPlaceGridModeChanged;

    int maxHandItems = 8;  // the slots from here up hold tools
    std::array<Ref<SceneObject>, kSlotCount> handItems;
    bool isBuildMode = false;
    Ref<ObjectPlacer> objPlacerScript;
    Ref<SceneObject> objectParent;             // of what floats in view
    Ref<SceneObject> objectParentOnHandModel;  // of what the hand grips
    LayerMask raycastLayerMask;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Select(int idx, bool playHandAnimIfEmptyToEmpty);
    void SwitchItem(bool wasLowered);
    void SetHeld(Ref<SceneObject> object);
    bool IsHeldObjectFloating() const;
    void RaiseHands();
    void PutInHeldPose(PickablesScript& pickable);
    Tween MoveHand(float height);
    Tween MoveObjectParent(float height);
    void FinishMove();
    void AnnounceHeldItem();
    void LockHotbar(bool locked);
    void SetHotbarBG();
    void RefreshHotbarButton(int index);
    void ShowHeldItemOnHud();

    void FollowInventory();
    void OnRefreshHotbarItemSlot(int index, ItemSourceChangeEnum sourceChange);
    void OnMovedItemSlot(InventoryTypeEnum typeFrom, int slotFrom, InventoryTypeEnum typeTo, int slotTo);
    void RebuildSlot(int index);

    void LookForPickable();
    void LookAt(Ref<PickablesScript> pickable);
    void FlyToHand(PickablesScript& pickable);
    void LookAway();
    void CountPickupHold();
    void SetHoldingPickupBtn(bool holding);
    void SetCanPickupUI(bool state);
    void ClearItemName();

    void SetBuildMode(bool on);
    void PutPlacerAway();
    void SetCanPlaceUI();
    void SetIsHoldObjectUI(bool state, bool canThrow = true);
    bool HasRoomToThrow() const;
    void EmptyHand(std::string_view sound);

    Ref<Camera> playerCamera;
    LayerMask pickupLayers;
    LayerMask detectThrowLayers;
    float raycastDist = 4;  // metres
    Color canPickupCrosshair;
    Color cannotPickupCrosshair;
    Ref<SceneObject> buildModeHint;  // each shown while the held item allows it
    Ref<SceneObject> throwHint;

    Ref<SceneObject> handObject;
    float handMoveDur = 0.125f;        // seconds
    float pickupObjAnimDur = 0.1f;     // seconds
    float _initialHandsYPosition = 0;  // local heights
    float handDownY = -0.25f;          // metres
    float heldItemMoveY = -0.5f;       // metres

    float throwForce = 9.75f;               // newton seconds
    float disableThrowRaycastDist = 1.35f;  // metres
    float disableThrowMaxXLookAngle = 60;   // degrees downwards

    int _currSelectedItemIdx = 0;  // index of the hand slot held
    Ref<SceneObject> _heldObj;
    Ref<InteractableHeldPickableBaseClass> _heldInteractable;
    bool _canPickupThrowSwitch = true;
    bool _canSwitch = true;
    bool hasLoadedHandObj = false;
    bool isHotbarLocked = false;
    Tween lowering;  // the first half of a switch
    Tween flightToHand;

    Ref<PickablesScript> previouslyLookedAtObject;
    bool isItemNameShown = true;  // unknown at first
    bool isHoldingPickupBtn = false;
    float pickupHoldTimer = 0;  // seconds
};

}  // namespace pundo
