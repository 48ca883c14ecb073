#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace pundo {

class SceneObject;
template <class T>
class Type;

// Switches every object of a list that still exists.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

// Two sets of objects, of which one is on while the other is off.
struct ObjectsToActivateDeactivate {
    static void Describe(Type<ObjectsToActivateDeactivate>& type);

    void ActivateDeactivateObjects(bool isActive) const;
    void DeactivateAllObjects() const;

    std::vector<Ref<SceneObject>> objectsToActivate;
    std::vector<Ref<SceneObject>> objectsToDeactivate;
};

}  // namespace pundo
