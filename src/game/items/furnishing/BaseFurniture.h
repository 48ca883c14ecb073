#pragma once

#include "engine/scene/Component.h"
#include "game/framework/utility/EntityEnumFlag.h"

namespace pundo {

enum class FurnitureType { Undefined, Table, Chair, Cashier };

// The base of furniture that works only where it is allowed to stand.
class BaseFurniture : public Component {
public:
    static void Describe(Type<BaseFurniture>& type);

    // Whether the floor area below carries every flag of furnitureArea. It also shows or hides the warning marker.
    bool IsFurnitureInsideArea();
    // Wired to the pickable's events: placed or loaded in place, and picked up.
    virtual void OnFurniturePlace() {}
    virtual void OnFurniturePickedUp() {}

    Flags<EntityEnum> furnitureArea;
    FurnitureType furnitureType = FurnitureType::Undefined;
    Ref<SceneObject> canBePlacedUI;  // shown while it stands outside its area
};

}  // namespace pundo
