/*
 * Gives a tool two actions that share one aim and one strike. In the plain kind both presses
 * strike at once; in the animated kind a press sets that action's flag and starts its clip, and
 * the clip's events strike, clear the flag and use the tool up if it is set so.
 */
#include "game/player/tools/base/MultiInteractablePickableWithRaycastBaseClass.h"

#include "engine/physics/Physics.h"

namespace pundo {

void MultiInteractablePickableWithRaycastBaseClass::Describe(
    Type<MultiInteractablePickableWithRaycastBaseClass>& type) {
    type.Base<MultiInteractHeldPickableBaseClass>();
    DescribeAim(type);
}

void MultiInteractablePickableWithRaycastBaseClass::OnFrame() {
    AimAt(currentlyHeld ? CastRay(customRaycastLayerMask) : RayHit());
}

void MultiInteractablePickableWithRaycastBaseClass::OnDisable() {
    AimAt({});
}

void MultiInteractablePickableWithRaycastBaseClass::Interact() {
    if (MayStart()) CheckRaycastAndInteract();
}

void MultiInteractablePickableWithRaycastBaseClass::SecondaryInteract() {
    if (MayStart()) CheckRaycastAndInteract();
}

void MultiInteractablePickableWithRaycastBaseClass::CheckRaycastAndInteract() {
    // The stroke is empty, with neither amount nor source, so a ToolInteract target raises 0.
    if (const auto target = TargetOf(CastDefaultRay())) target->Interacted({});
}

void MultiInteractablePickableWithAnimRaycastBaseClass::Describe(
    Type<MultiInteractablePickableWithAnimRaycastBaseClass>& type) {
    type.Base<MultiInteractablePickableWithRaycastBaseClass>();
    DescribeMotion(type);
    type.Operation("AnimEventDoneSecondaryInteract",
                   &MultiInteractablePickableWithAnimRaycastBaseClass::AnimEventDoneSecondaryInteract);
}

void MultiInteractablePickableWithAnimRaycastBaseClass::Interact() {
    if (!MayStart()) return;
    isInteracting = true;
    StartMotion();
}

void MultiInteractablePickableWithAnimRaycastBaseClass::SecondaryInteract() {
    if (!MayStart()) return;
    _isSecondaryInteracting = true;
    anim->SetTrigger("secondInteract");
}

void MultiInteractablePickableWithAnimRaycastBaseClass::AnimEventDoneInteract() {
    isInteracting = false;
    EndMotion();
}

void MultiInteractablePickableWithAnimRaycastBaseClass::AnimEventDoneSecondaryInteract() {
    // The strike comes while _isSecondaryInteracting is still true, so an override of the check
    // can see that the second action is running.
    CheckRaycastAndInteract();
    _isSecondaryInteracting = false;
    // EndMotion is not needed, as the second action left the animator's speed alone.
    UseUp();
}

}  // namespace pundo
