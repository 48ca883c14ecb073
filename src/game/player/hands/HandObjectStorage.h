#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

// Marks the object of a scene under which hand items may be set aside.
class HandObjectStorage : public SceneInstance<HandObjectStorage> {
public:
    static void Describe(Type<HandObjectStorage>& type);

    Ref<SceneObject> objectParent() const { return Object(); }
};

}  // namespace pundo
