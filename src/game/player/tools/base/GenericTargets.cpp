/*
 * Turns a tool's stroke into events for whatever listens: one target raises up to three, each
 * carrying more than the last, the other a single number, which is 0 for a stroke without an
 * amount.
 */
#include "game/player/tools/base/GenericTargets.h"

namespace pundo {

void GenericTargetInteractablePickable::Describe(Type<GenericTargetInteractablePickable>& type) {
    using Self = GenericTargetInteractablePickable;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("OnInteracted", &Self::OnInteracted);
    type.Field("OnInteractedAtPos", &Self::OnInteractedAtPos);
    type.Field("OnInteractedAtPosWithDamage", &Self::OnInteractedAtPosWithDamage);
}

void GenericTargetInteractablePickable::Interacted(const ToolStroke& stroke) {
    OnInteracted.Raise();
    if (!stroke.source) return;
    OnInteractedAtPos.Raise(stroke.source);
    // Presence counts, not size: an amount of 0 still raises this event.
    if (stroke.amount) OnInteractedAtPosWithDamage.Raise(stroke.source, *stroke.amount);
}

void ToolInteract::Describe(Type<ToolInteract>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("onInteract", &ToolInteract::onInteract);
}

}  // namespace pundo
