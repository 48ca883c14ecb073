#pragma once

#include "engine/core/Event.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/items/listeners/HeldItemListener.h"

namespace pundo {

// Shows the floor's grid while an item is being placed on it.
class GridPlaceModeListener : public HeldItemListener {
public:
    static void Describe(Type<GridPlaceModeListener>& type);

private:
    void Subscribe(PickupPlaceScript& hands) override;
    void Unsubscribe(PickupPlaceScript& hands) override;
    void OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject> obj, bool isBuildMode) override;
    void GridPlaceListener(bool isOn);

    ObjectsToActivateDeactivate objectsActiveWhenGridPlaceModeOn;
    Event<> OnGridPlaceModeOn, OnGridPlaceModeOff;
};

}  // namespace pundo
