/*
 * Tracks whether a held item's action is running, and runs the kind whose action is one clip. The
 * press sets isInteracting and triggers the clip; AnimEventDoneInteract, registered by name,
 * clears the flag and may use the item up. Enabling an item resets the flags.
 */
#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"

#include "engine/animation/Animator.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

void InteractableHeldPickableBaseClass::Describe(Type<InteractableHeldPickableBaseClass>& type) {
    using Self = InteractableHeldPickableBaseClass;
    type.Field("interactionBtnSprite", &Self::interactionBtnSprite);
    type.Field("interactionPCHintStringID", &Self::interactionPCHintStringID).Names("text");
}

void MultiInteractHeldPickableBaseClass::Describe(Type<MultiInteractHeldPickableBaseClass>& type) {
    using Self = MultiInteractHeldPickableBaseClass;
    type.Base<InteractableHeldPickableBaseClass>();
    type.Field("secondaryInteractionBtnSprite", &Self::secondaryInteractionBtnSprite);
    type.Field("secondaryInteractPCHintStringID", &Self::secondaryInteractPCHintStringID).Names("text");
}

void MultiInteractHeldPickableBaseClass::OnEnable() {
    InteractableHeldPickableBaseClass::OnEnable();
    // Without this, an item switched off during its second action would come back still marked as
    // busy with it.
    _isSecondaryInteracting = false;
}

void InteractablePickableWithAnimBaseClass::Describe(Type<InteractablePickableWithAnimBaseClass>& type) {
    using Self = InteractablePickableWithAnimBaseClass;
    type.Base<InteractableHeldPickableBaseClass>();
    type.Field("anim", &Self::anim).Required();
    type.Field("destroyAfterInteract", &Self::destroyAfterInteract);
    type.Operation("AnimEventDoneInteract", &Self::AnimEventDoneInteract);
}

void InteractablePickableWithAnimBaseClass::Interact() {
    // CanInteract answers false from here until AnimEventDoneInteract runs, so the clip has to
    // report its end.
    isInteracting = true;
    anim->SetTrigger("interact");
}

void InteractablePickableWithAnimBaseClass::AnimEventDoneInteract() {
    isInteracting = false;
    if (destroyAfterInteract) PlayerScript::Existing()->pickupScript->DestroyCurrHeldItem();
}

}  // namespace pundo
