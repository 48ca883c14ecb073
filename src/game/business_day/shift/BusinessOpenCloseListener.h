#pragma once

#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

class Animator;

// Lets a piece of scenery show whether the business is open.
class BusinessOpenCloseListener : public Component {
public:
    static void Describe(Type<BusinessOpenCloseListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Apply(bool open);

    ObjectsToActivateDeactivate objectsActiveWhenOpen;
    Ref<Animator> anim;
};

}  // namespace pundo
