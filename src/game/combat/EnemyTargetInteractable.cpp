/*
 * Notes where a stroke came from before raising its damage, so listeners can ask LastSource; a
 * stroke without an amount raises nothing.
 */
#include "game/combat/EnemyTargetInteractable.h"

#include "engine/data/Type.h"

namespace pundo {

void EnemyTargetInteractable::Describe(Type<EnemyTargetInteractable>& type) {
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("OnInteract", &EnemyTargetInteractable::OnInteract);
}

void EnemyTargetInteractable::Interacted(const ToolStroke& stroke) {
    lastSource = stroke.source;
    if (stroke.amount) OnInteract.Raise(*stroke.amount);
}

}  // namespace pundo
