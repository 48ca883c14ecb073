/*
 * Carries one item through being held, placed, thrown and restored, and switches the object's
 * other components to match. Taking it runs OnItemPickedUp and then PrepareForHand, which records
 * the layers; RestoreLayersSoon gives them back once it has left the hand. CompletePlacement, and
 * CompleteRestore for a placed item, end in SettleInPlace, which casts rays down to learn what the
 * item stands on. The isPlaced flag drives the nav obstacle and the pickup listener, while being
 * held is read from the object's layer alone.
 */
#include "game/items/world/PickablesScript.h"

#include "engine/data/Type.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ObjectShake.h"
#include "engine/render/effects/Outline.h"
#include "game/business_day/lighting/DayNightObjectActivator.h"
#include "game/framework/GameManager.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/utility/Extensions.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/interaction/HoverOutline.h"
#include "game/items/listeners/PickupListeners.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/items/world/ItemLayers.h"
#include "game/progression/level/RatingManager.h"

namespace pundo {
namespace {

constexpr float kSupportReach = 10;        // metres
constexpr float kHeightRayStart = 0.5f;    // above the origin
constexpr float kRestingRayStart = 0.01f;  // just clear of what it stands on
constexpr float kGroundEffectHeight = 0.1f;
constexpr int kFramesBeforeDrop = 5;

}  // namespace

// Only itemToPlace must be set. An empty navObstacle, outline or shakeScript is looked up in
// OnCreate. The flag isPlaced and initialYHeight are left out, since they are worked out while the
// game runs.
void PickablesScript::Describe(Type<PickablesScript>& type) {
    using Self = PickablesScript;
    type.Field("itemToPlace", &Self::itemToPlace).Required();
    type.Field("positionOnCam", &Self::positionOnCam);
    type.Field("rotationOnCam", &Self::rotationOnCam);
    type.Field("globalScaleOnCam", &Self::globalScaleOnCam);
    type.Field("isHeldOnHandModel", &Self::isHeldOnHandModel);
    type.Field("handIdleAnimType", &Self::handIdleAnimType);
    type.Field("canBeInspected", &Self::canBeInspected);
    type.Field("showPriceOnInspect", &Self::showPriceOnInspect);
    type.Field("cantBeStolen", &Self::cantBeStolen);
    type.Field("trashedEffect", &Self::trashedEffect);
    type.Field("deactivateWhenPlacedOnPickable", &Self::deactivateWhenPlacedOnPickable);
    type.Field("destroyOnThrowDelay", &Self::destroyOnThrowDelay);
    type.Field("navObstacle", &Self::navObstacle);
    type.Field("outline", &Self::outline);
    type.Field("shakeScript", &Self::shakeScript);
    type.Field("onItemPickedUp", &Self::onItemPickedUp);
    type.Field("OnPlaced", &Self::OnPlaced);
    type.Field("OnThrown", &Self::OnThrown);
    type.Field("OnLoadedAsPlacedItem", &Self::OnLoadedAsPlacedItem);
    type.Field("OnLoadedAsThrownItem", &Self::OnLoadedAsThrownItem);
    type.Field("OnLoadedAsHandItem", &Self::OnLoadedAsHandItem);
    type.Field("OnLayerRestored", &Self::OnLayerRestored);
    type.Field("OnDestroyed", &Self::OnDestroyed);
    type.Field("OnHovered", &Self::OnHovered);
    type.Field("OnUnhovered", &Self::OnUnhovered);
    type.Field("onThrowDestroy", &Self::onThrowDestroy);
    type.Operation("SetPickable", &Self::SetPickable);
}

Ref<BuildItem> PickablesScript::ItemOf(Ref<SceneObject> object) {
    const Ref<PickablesScript> pickable = object ? object->Get<PickablesScript>() : nullptr;
    return pickable ? pickable->itemToPlace : nullptr;
}

Ref<PickablesScript> PickablesScript::FreeOn(const SceneObject& object) {
    const auto pickable = object.Get<PickablesScript>();
    return pickable && pickable->IsEnabled() && !pickable->IsDoomed() && !pickable->IsHeld() ? pickable : nullptr;
}

void PickablesScript::OnCreate() {
    if (!outline) outline = Get<Outline>();
    if (!navObstacle) navObstacle = Get<NavObstacle>();
    if (!shakeScript) shakeScript = Get<ObjectShake>();
    pickupListener = Get<PickupListener>();
    // Stays off for a loose item, until SetIsPlaced(true) switches it on.
    if (pickupListener) pickupListener->SetEnabled(false);
}

void PickablesScript::OnFirstFrame() {
    const auto game = GameManager::Existing();
    if (!game || !outline) return;
    outline->color = game->pickableOutlineColor;
    outline->width = game->pickableOutlineWidth;
}

void PickablesScript::SetIsPlaced(bool placed) {
    isPlaced = placed;
    SetNavObstacle(placed);
    if (pickupListener) placed ? pickupListener->SetEnabled(true) : pickupListener->Disable();
}

// False for an object that PrepareForHand was told to move to the default layer, even though it is
// in the hand.
bool PickablesScript::IsHeld() const {
    return Object()->Layer() == ItemLayers::kHeld;
}

void PickablesScript::OnItemPickedUp() {
    // An item caught before its throw delay runs out must not be destroyed in the hand.
    throwTimer.Cancel();
    onItemPickedUp.Raise();
    if (const auto popularity = RatingManager::Existing();
        popularity && itemToPlace && itemToPlace->ratingIncrease > 0) {
        // The rating is booked per object, so the ID and handle must be the same as those given to
        // AddXPIncrease.
        popularity->RemoveXPIncrease(itemToPlace->itemID, Object().GetHandle());
    }
    // Comes after the event, so that listeners can still ask IsPlaced whether the item was
    // standing or loose.
    SetIsPlaced(false);
}

void PickablesScript::PrepareForHand(bool setLayerToDefault) {
    // Taken again before its layers came back, it still has the true ones on record.
    layerRestore.Stop();
    // Say the item was on layer 12 and is taken twice within one physics step. Recording again
    // would note the held layer, 6, as its own, and the next restore would leave it there for
    // good.
    if (objLayersDict.empty()) SetListLayers();
    for (const RecordedLayer& part : objLayersDict) {
        if (part.object) part.object->SetLayer(setLayerToDefault ? ItemLayers::kDefault : ItemLayers::kHeld);
    }
    // RestoreLayers gives back the layers only; the body stays kinematic until something else
    // frees it.
    if (const auto body = Get<RigidBody>()) body->SetKinematic(true);
}

void PickablesScript::SetListLayers() {
    std::vector<Ref<SceneObject>> parts{Object()};
    TransformExtensions::GetAllTransformChildren(*Object(), parts, true);
    for (const Ref<SceneObject>& part : parts) objLayersDict.push_back({part, part->Layer()});
}

void PickablesScript::RestoreLayersSoon() {
    layerRestore = StartRoutine(RestoreLayers());
}

Routine PickablesScript::RestoreLayers() {
    co_await NextPhysicsStep();
    for (const RecordedLayer& part : objLayersDict) {
        // A child destroyed while the item was in the hand leaves an empty reference here.
        if (part.object) part.object->SetLayer(part.layer);
    }
    // An empty list is what tells PrepareForHand to record afresh, so later changes of layer are
    // picked up.
    objLayersDict.clear();
    OnLayerRestored.Raise();
}

void PickablesScript::CompletePlacement() {
    OnPlaced.Raise();
    SetIsPlaced(true);
    SettleInPlace();
}

// SetIsPlaced must have run before, because the flag chooses the event. What the item stands on
// must exist too, or SettleInPlace finds no support.
void PickablesScript::CompleteRestore() {
    (isPlaced ? OnLoadedAsPlacedItem : OnLoadedAsThrownItem).Raise();
    SetNavObstacle(isPlaced);
    if (isPlaced) SettleInPlace();
}

void PickablesScript::SettleInPlace() {
    GetInitialYHeight();
    DetectIsPlacedOnOtherPickable();
    SetDayNightActivator();
}

void PickablesScript::Thrown() {
    OnThrown.Raise();
    SetNavObstacle(false);
    throwTimer.Cancel();
    // Compared exactly with -1: a delay of 0 does start the timer. The old timer is cancelled
    // first, so a second throw starts the full delay again.
    if (destroyOnThrowDelay != kNever) throwTimer = Delay(destroyOnThrowDelay, &PickablesScript::DestroyAfterThrow);
}

void PickablesScript::DestroyAfterThrow() {
    if (IsDoomed()) return;
    // The effect and both events come before Destroy, while listeners can still use the object.
    SpawnDestroyParticle(false, true);
    onThrowDestroy.Raise();
    Destroy(Object());
}

void PickablesScript::SpawnDestroyParticle(bool onGround, bool callOnDestroyedEvent) {
    if (trashedEffect) {
        Vec3 place = Position();
        // A world height, whatever height the item itself is at.
        if (onGround) place.y = kGroundEffectHeight;
        Instantiate(trashedEffect, place, trashedEffect->Rotation());
    }
    if (callOnDestroyedEvent) OnDestroyed.Raise();
}

void PickablesScript::Hovered() {
    OnHovered.Raise();
    SetOutline(true);
}

void PickablesScript::Unhovered() {
    OnUnhovered.Raise();
    SetOutline(false);
}

void PickablesScript::SetOutline(bool active) {
    SetHoverOutline(outline, active);
}

void PickablesScript::SetShake(bool active) {
    if (shakeScript) shakeScript->SetShaking(active);
}

void PickablesScript::SetNavObstacle(bool isActive) {
    if (navObstacle) navObstacle->SetEnabled(isActive);
}

void PickablesScript::SetPickable(bool state) {
    Object()->SetLayer(state ? ItemLayers::kPickable : ItemLayers::kDefault);
}

// Takes the first hit that is not part of the object itself, since the ray may start inside its
// own colliders. The result tests false when nothing else is in reach.
RayHit PickablesScript::FindSupport(float fromHeight) const {
    const Ray down{Position() + kUp * fromHeight, kDown};
    for (const RayHit& hit : Physics::RaycastAll(down, kSupportReach, ObjectPlacer::SupportLayers())) {
        if (!hit.object->IsWithin(*Object())) return hit;
    }
    return {};
}

void PickablesScript::GetInitialYHeight() {
    // With the origin at height 1.0 over a table top at 0.8, this keeps 0.2. Without a support the
    // earlier value stays.
    if (const RayHit support = FindSupport(kHeightRayStart)) initialYHeight = Distance(Position(), support.point);
}

void PickablesScript::DetectIsPlacedOnOtherPickable() {
    // The low start keeps the ray from meeting something just above the origin, such as the next
    // shelf, and taking that for the support. With no support the listed objects stay as they are.
    if (const RayHit support = FindSupport(kRestingRayStart)) {
        SetAllActive(deactivateWhenPlacedOnPickable, !support.object->GetInParents<PickablesScript>());
    }
}

void PickablesScript::SetDayNightActivator() {
    if (const auto activator = Get<DayNightObjectActivator>()) activator->DetectLightSwitchArea();
}

void PickablesScript::ObjBelowPickedUp() {
    StartRoutine(DropOntoSupport());
}

Routine PickablesScript::DropOntoSupport() {
    for (int frame = 0; frame < kFramesBeforeDrop; ++frame) co_await EndOfFrame();
    const RayHit support = FindSupport(kHeightRayStart);
    // The item may have been picked up during the wait, and must then not be pulled out of the
    // hand.
    if (!support || !isPlaced) co_return;
    // The ray is vertical, so only the height changes. With a kept height of 0.2, an item from a
    // table at 0.8 ends at 0.2 over a floor at 0.
    Object()->SetPosition(support.point + kUp * initialYHeight);
    DetectIsPlacedOnOtherPickable();
}

}  // namespace pundo
