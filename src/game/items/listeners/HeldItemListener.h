#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class BuildItem;
class PickupPlaceScript;

// The base of what reacts to the item in the player's hand. While enabled it hears of every change, and once at the
// start.
class HeldItemListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Subscribe(PickupPlaceScript& hands);
    virtual void Unsubscribe(PickupPlaceScript& hands);
    // The item and its object are empty for a bare hand.
    virtual void OnHeldItemChanged(Ref<BuildItem> item, Ref<SceneObject> obj, bool isBuildMode) = 0;

private:
    void StartListening();
};

}  // namespace pundo
