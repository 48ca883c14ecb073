/*
 * Switches objects and raises events as grid placing starts and stops. Two sources feed it:
 * changes of the held item, which come through the base class, and changes of the grid mode
 * itself. Both end in GridPlaceListener.
 */
#include "game/items/listeners/GridPlaceModeListener.h"

#include "engine/data/Type.h"
#include "game/items/placement/ObjectPlacer.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

void GridPlaceModeListener::Describe(Type<GridPlaceModeListener>& type) {
    type.Field("objectsActiveWhenGridPlaceModeOn", &GridPlaceModeListener::objectsActiveWhenGridPlaceModeOn);
    type.Field("OnGridPlaceModeOn", &GridPlaceModeListener::OnGridPlaceModeOn);
    type.Field("OnGridPlaceModeOff", &GridPlaceModeListener::OnGridPlaceModeOff);
}

void GridPlaceModeListener::Subscribe(PickupPlaceScript& hands) {
    HeldItemListener::Subscribe(hands);
    hands.OnPlaceGridModeChanged.Add(this, &GridPlaceModeListener::GridPlaceListener);
}

void GridPlaceModeListener::Unsubscribe(PickupPlaceScript& hands) {
    // The base removes only its own handler. StartListening unsubscribes before it subscribes, so
    // a handler left here would be added a second time.
    HeldItemListener::Unsubscribe(hands);
    hands.OnPlaceGridModeChanged.RemoveOwner(this);
}

void GridPlaceModeListener::OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject>, bool isBuildMode) {
    // The held-item event does not carry the grid mode, so it is read from the placer.
    GridPlaceListener(item && isBuildMode && PlayerScript::Instance()->pickupScript->objPlacerScript->snapGridMode);
}

void GridPlaceModeListener::GridPlaceListener(bool isOn) {
    (isOn ? OnGridPlaceModeOn : OnGridPlaceModeOff).Raise();
    objectsActiveWhenGridPlaceModeOn.ActivateDeactivateObjects(isOn);
}

}  // namespace pundo
