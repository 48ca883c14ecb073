#pragma once

#include "engine/core/Event.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/items/definitions/ItemData.h"
#include "game/items/listeners/HeldItemListener.h"

// Each of these sets its objects and raises its events afresh at every change of the hand, whatever they were before.
namespace pundo {

// Reacts to any held item that passes its filters. Beside a pickable it listens only while that is placed.
class PickupListener : public HeldItemListener {
public:
    enum class PlaceableItemTypeEnum { Ground, Wall, Ceiling, Table };

    static void Describe(Type<PickupListener>& type);

    // Stops listening, and reports that nothing is held.
    void Disable();

    Event<bool> onPickup;
    Event<> OnHoldingItem, OnNotHoldingItem;

private:
    void OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject> obj, bool isBuildMode) override;
    bool Matches(const BuildItem& item) const;
    void Report(bool holding);

    bool activateOnlyOnHoldingPlaceableItem = true;
    bool activateOnlyOnHoldingThrowableItem = false;  // read only when the one above is off
    bool activateForAllPlaceableTypes = true;
    PlaceableItemTypeEnum activateForPlaceableType = PlaceableItemTypeEnum::Ground;
    bool dontActivateIfSelfPickedup = false;
    Ref<SceneObject> parent;  // what counts as itself
    bool activateOnlyOnBuildMode = false;
    ObjectsToActivateDeactivate objectsActiveWhenHoldingItem;
};

// Reacts to the items on a list.
class SpecificItemPickupListener : public HeldItemListener {
public:
    static void Describe(Type<SpecificItemPickupListener>& type);

    Event<> OnHoldingSpecifiedItem, OnNotHoldingSpecifiedItem;
    Event<bool> OnActivateDeactivateObject;  // not for a bare hand

private:
    void OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject> obj, bool isBuildMode) override;

    std::vector<std::string> itemsList;
    bool activateOnlyOnBuildMode = false;
    ObjectsToActivateDeactivate objectsActiveWhenHoldingItem;
};

// Reacts to the items of some bag types.
class SpecificItemTypePickupListener : public HeldItemListener {
public:
    static void Describe(Type<SpecificItemTypePickupListener>& type);

    Event<> OnHoldingSpecifiedItem, OnNotHoldingSpecifiedItem;

private:
    void OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject> obj, bool isBuildMode) override;

    std::vector<ItemBagTypeEnum> itemType;
    bool activateOnlyOnBuildMode = false;
    ObjectsToActivateDeactivate objectsActiveWhenHoldingItem;
};

}  // namespace pundo
