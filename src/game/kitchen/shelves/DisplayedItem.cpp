/*
 * Moves an item between two states, on show and loose, with SetLoose switching physics, collider,
 * pickable script and layer together. Place makes the item inert before it seats it under a root,
 * and HandToPlayer makes it loose just before the hands take it.
 */
#include "game/kitchen/shelves/DisplayedItem.h"

#include "engine/physics/Physics.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/PlayerHands.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

namespace {

void SetLoose(SceneObject& item, bool loose) {
    if (const auto body = item.Get<RigidBody>()) {
        body->SetKinematic(!loose);
        body->SetDetectCollisions(loose);
    }
    if (const auto collider = item.Get<Collider>()) collider->SetEnabled(loose);
    if (const auto pickable = item.Get<PickablesScript>()) pickable->SetEnabled(loose);
    item.SetLayerWithChildren(loose ? ItemLayers::kPickable : ItemLayers::kDefault);
}

}  // namespace

void DisplayedItem::Place(Ref<SceneObject> item, Ref<SceneObject> root, Vec3 cell, Vec3 eulerAngles) {
    SetLoose(*item, false);
    // The pose set next is local, so the new parent has to be in place first.
    item->SetParent(root, false);
    item->SetLocalPose(cell, FromEuler(eulerAngles));
}

bool DisplayedItem::HandToPlayer(Ref<SceneObject> item) {
    PickupPlaceScript& hands = PlayerHands();
    if (!hands.CanPickupThrowSwitch() || hands.GetCurrHeldItem() || !item->Get<PickablesScript>()) return false;
    // A hop still running would go on moving the item in the hand.
    Tween::CancelAll(item);
    SetLoose(*item, true);
    return hands.AddObjectToHand(item);
}

void DisplayedItem::Remove(Ref<SceneObject> item) {
    Tween::CancelAll(item);
    item->SetParent({});
    Destroy(item);
}

}  // namespace pundo
