/*
 * Switches lists of objects on or off, skipping empty references. The struct's two methods differ
 * in the second list: one gives it the opposite state of the first, the other turns both off.
 */
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

#include "engine/scene/Component.h"

namespace pundo {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    // By index, because waking an object may change the list.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]) objects[i]->SetActive(active);
    }
}

void ObjectsToActivateDeactivate::Describe(Type<ObjectsToActivateDeactivate>& type) {
    type.Field("objectsToActivate", &ObjectsToActivateDeactivate::objectsToActivate);
    type.Field("objectsToDeactivate", &ObjectsToActivateDeactivate::objectsToDeactivate);
}

void ObjectsToActivateDeactivate::ActivateDeactivateObjects(bool isActive) const {
    // The first list is switched before the second, so with true both sets can be on together for
    // a moment.
    SetAllActive(objectsToActivate, isActive);
    SetAllActive(objectsToDeactivate, !isActive);
}

void ObjectsToActivateDeactivate::DeactivateAllObjects() const {
    SetAllActive(objectsToActivate, false);
    SetAllActive(objectsToDeactivate, false);
}

}  // namespace pundo
