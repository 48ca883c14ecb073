/*
 * While the tool is held, a ray is cast in each frame to keep the aim on the matching target. A
 * press casts a new ray and strikes what it meets; the animated kind starts its motion instead,
 * and strikes and finishes when the clip's two events arrive.
 */
#include "game/player/tools/base/InteractablePickableWithRaycastBaseClass.h"

#include "engine/physics/Physics.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void InteractablePickableWithRaycastBaseClass::Describe(Type<InteractablePickableWithRaycastBaseClass>& type) {
    type.Base<InteractableHeldPickableBaseClass>();
    DescribeAim(type);
    type.Field("audioID", &InteractablePickableWithRaycastBaseClass::audioID).Names("sound");
}

void InteractablePickableWithRaycastBaseClass::OnFrame() {
    AimAt(currentlyHeld ? CastRay() : RayHit());
}

void InteractablePickableWithRaycastBaseClass::OnDisable() {
    // No more frames will come to move the aim, so the highlight has to be taken off here.
    AimAt({});
}

void InteractablePickableWithRaycastBaseClass::Interact() {
    if (MayStart()) CheckRaycastAndInteract();
}

void InteractablePickableWithRaycastBaseClass::CheckRaycastAndInteract() {
    Strike(CastRay());
}

bool InteractablePickableWithRaycastBaseClass::Strike(const RayHit& hit, const ToolStroke& stroke) {
    const auto target = TargetOf(hit);
    if (!target) return false;
    target->Interacted(stroke);
    if (!audioID.empty()) PlaySFX(audioID);
    return true;
}

void InteractablePickableWithAnimRaycastBaseClass::Describe(Type<InteractablePickableWithAnimRaycastBaseClass>& type) {
    type.Base<InteractablePickableWithRaycastBaseClass>();
    DescribeMotion(type);
}

void InteractablePickableWithAnimRaycastBaseClass::Interact() {
    // For a tool that needs no target, MayStart does not look at isInteracting; it relies on
    // presses coming only between actions.
    if (!MayStart()) return;
    isInteracting = true;
    StartMotion();
}

void InteractablePickableWithAnimRaycastBaseClass::AnimEventDoneInteract() {
    isInteracting = false;
    EndMotion();
}

}  // namespace pundo
