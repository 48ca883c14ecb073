#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// A trigger volume outside the town that brings a fallen player back to a safe point, behind a fade.
class PlayerOutOfBoundsTeleport : public Component {
public:
    static void Describe(Type<PlayerOutOfBoundsTeleport>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> targetTeleport;
};

}  // namespace pundo
