/*
 * Turns each change of the held item into a yes or no, and passes that on to objects and events.
 * The three listeners differ in their test: PickupListener filters by how an item can be placed or
 * thrown, the others look up its ID or its bag type in a list. An empty hand always gives no, and
 * so does a hand outside build mode when activateOnlyOnBuildMode is set.
 */
#include "game/items/listeners/PickupListeners.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

void PickupListener::Describe(Type<PickupListener>& type) {
    using Self = PickupListener;
    type.Field("objectsActiveWhenHoldingItem", &Self::objectsActiveWhenHoldingItem);
    type.Field("activateOnlyOnHoldingPlaceableItem", &Self::activateOnlyOnHoldingPlaceableItem);
    type.Field("activateOnlyOnHoldingThrowableItem", &Self::activateOnlyOnHoldingThrowableItem);
    type.Field("activateForAllPlaceableTypes", &Self::activateForAllPlaceableTypes);
    type.Field("activateForPlaceableType", &Self::activateForPlaceableType);
    type.Field("dontActivateIfSelfPickedup", &Self::dontActivateIfSelfPickedup);
    type.Field("parent", &Self::parent);
    type.Field("activateOnlyOnBuildMode", &Self::activateOnlyOnBuildMode);
    type.Field("onPickup", &Self::onPickup);
    type.Field("OnHoldingItem", &Self::OnHoldingItem);
    type.Field("OnNotHoldingItem", &Self::OnNotHoldingItem);
}

void PickupListener::Disable() {
    // Disabling comes first, so that no later change of the hand can overturn the final report.
    SetEnabled(false);
    Report(false);
}

void PickupListener::OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject> obj, bool isBuildMode) {
    // An unset parent has to be ruled out, since it would equal the empty object of a bare hand.
    const bool isItself = dontActivateIfSelfPickedup && parent && obj == parent;
    // Matches comes last because it needs an item to dereference.
    Report(item && !isItself && (isBuildMode || !activateOnlyOnBuildMode) && Matches(*item));
}

bool PickupListener::Matches(const BuildItem& item) const {
    // With the placeable filter on, only cantBePlaced decides: an item that can be placed but not
    // thrown passes even if the throwable filter is on too. With both off, nothing is refused
    // here.
    if (activateOnlyOnHoldingPlaceableItem ? item.cantBePlaced
                                           : activateOnlyOnHoldingThrowableItem && item.cantBeThrown) {
        return false;
    }
    if (activateForAllPlaceableTypes) return true;
    switch (activateForPlaceableType) {
        // Ground is what remains when an item is for neither wall nor ceiling. Table is judged by
        // its own flag alone, so a wall item passes there too unless it is marked
        // notPlaceableOnTable.
        case PlaceableItemTypeEnum::Ground: return !item.isWallObject && !item.isCeilingObject;
        case PlaceableItemTypeEnum::Wall: return item.isWallObject;
        case PlaceableItemTypeEnum::Ceiling: return item.isCeilingObject;
        case PlaceableItemTypeEnum::Table: return !item.notPlaceableOnTable;
    }
    // Reached only by a value outside the enum, which matches nothing.
    return false;
}

// The objects are switched before the events are raised, so listeners find them in their new
// state. The two specific listeners below do it the other way round.
void PickupListener::Report(bool holding) {
    objectsActiveWhenHoldingItem.ActivateDeactivateObjects(holding);
    onPickup.Raise(holding);
    (holding ? OnHoldingItem : OnNotHoldingItem).Raise();
}

void SpecificItemPickupListener::Describe(Type<SpecificItemPickupListener>& type) {
    using Self = SpecificItemPickupListener;
    type.Field("itemsList", &Self::itemsList).Names("item");
    type.Field("activateOnlyOnBuildMode", &Self::activateOnlyOnBuildMode);
    type.Field("objectsActiveWhenHoldingItem", &Self::objectsActiveWhenHoldingItem);
    type.Field("OnHoldingSpecifiedItem", &Self::OnHoldingSpecifiedItem);
    type.Field("OnNotHoldingSpecifiedItem", &Self::OnNotHoldingSpecifiedItem);
    type.Field("OnActivateDeactivateObject", &Self::OnActivateDeactivateObject);
}

void SpecificItemPickupListener::OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject>, bool isBuildMode) {
    // Kept apart from the list lookup because the last event needs it: an unlisted item still
    // counts, a bare hand does not.
    const bool counts = item && (isBuildMode || !activateOnlyOnBuildMode);
    const bool holding = counts && Contains(itemsList, item->itemID);
    (holding ? OnHoldingSpecifiedItem : OnNotHoldingSpecifiedItem).Raise();
    objectsActiveWhenHoldingItem.ActivateDeactivateObjects(holding);
    // Silent as well for an item held outside build mode when that is required, though the objects
    // above have just been switched off. Its listeners then keep the last value they heard.
    if (counts) OnActivateDeactivateObject.Raise(holding);
}

void SpecificItemTypePickupListener::Describe(Type<SpecificItemTypePickupListener>& type) {
    using Self = SpecificItemTypePickupListener;
    type.Field("itemType", &Self::itemType);
    type.Field("activateOnlyOnBuildMode", &Self::activateOnlyOnBuildMode);
    type.Field("objectsActiveWhenHoldingItem", &Self::objectsActiveWhenHoldingItem);
    type.Field("OnHoldingSpecifiedItem", &Self::OnHoldingSpecifiedItem);
    type.Field("OnNotHoldingSpecifiedItem", &Self::OnNotHoldingSpecifiedItem);
}

void SpecificItemTypePickupListener::OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject>, bool isBuildMode) {
    // The item is tested first, which guards the lookup of its bag type. An empty list matches no
    // item.
    const bool holding = item && (isBuildMode || !activateOnlyOnBuildMode) && Contains(itemType, item->itemBagType);
    (holding ? OnHoldingSpecifiedItem : OnNotHoldingSpecifiedItem).Raise();
    objectsActiveWhenHoldingItem.ActivateDeactivateObjects(holding);
}

}  // namespace pundo
