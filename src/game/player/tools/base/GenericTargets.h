#pragma once

#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

// A target that raises one event for each form of stroke that fits.
class GenericTargetInteractablePickable : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<GenericTargetInteractablePickable>& type);

    void Interacted(const ToolStroke& stroke) override;

    Event<> OnInteracted;
    Event<Ref<SceneObject>> OnInteractedAtPos;
    Event<Ref<SceneObject>, int> OnInteractedAtPosWithDamage;
};

// A target that passes the stroke's amount on.
class ToolInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<ToolInteract>& type);

    void Interacted(const ToolStroke& stroke) override { onInteract.Raise(stroke.amount.value_or(0)); }

    Event<int> onInteract;
};

}  // namespace pundo
