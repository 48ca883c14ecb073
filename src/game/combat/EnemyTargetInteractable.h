#pragma once

#include "engine/core/Event.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

// What the baton strikes. It passes the damage on.
class EnemyTargetInteractable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<EnemyTargetInteractable>& type);

    void Interacted(const ToolStroke& stroke) override;
    // What the blow being passed on came from: the held baton, or a thrown one.
    Ref<SceneObject> LastSource() const { return lastSource; }

    Event<int> OnInteract;

private:
    Ref<SceneObject> lastSource;
};

}  // namespace pundo
