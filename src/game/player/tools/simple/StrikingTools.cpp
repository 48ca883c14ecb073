/*
 * Defines three tools that cast a ray and hand a number to Strike, differing in their ray and
 * their feedback, and a component that turns clip calls into events. Where a tool has an effect,
 * it depends on Strike's result, so a failed stroke shows none.
 */
#include "game/player/tools/simple/StrikingTools.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/player/tools/base/ToolEffects.h"

namespace pundo {

void Wrench::Describe(Type<Wrench>& type) {
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("interactParticle", &Wrench::interactParticle);
    type.Field("interactValue", &Wrench::interactValue);
}

void Wrench::CheckRaycastAndInteract() {
    const RayHit hit = CastDefaultRay();
    // The hit is kept in a variable because its point also places the effect.
    if (Strike(hit, {.amount = interactValue})) PlayEffectAt(interactParticle, hit.point);
}

void Roller::Describe(Type<Roller>& type) {
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("interactParticle", &Roller::interactParticle);
    type.Field("interactValue", &Roller::interactValue);
}

void Roller::CheckRaycastAndInteract() {
    // Uses CastRay where the other two tools use CastDefaultRay, and needs no hit point, as the
    // effect plays where it already is.
    if (Strike(CastRay(), {.amount = interactValue}) && interactParticle) interactParticle->Play();
}

void Gunting::Describe(Type<Gunting>& type) {
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("damage", &Gunting::damage);
}

void Gunting::CheckRaycastAndInteract() {
    // The result is dropped, as no effect depends on it.
    Strike(CastDefaultRay(), {.amount = damage});
}

void GuntingAnimEvent::Describe(Type<GuntingAnimEvent>& type) {
    using Self = GuntingAnimEvent;
    type.Field("onStartInteract", &Self::onStartInteract);
    type.Field("onDoneInteract", &Self::onDoneInteract);
    // Clips reach these operations by name, so a string changed here must change in the clip too.
    type.Operation("OnStartCutting", [](Self& scissors) { scissors.onStartInteract.Raise(); });
    type.Operation("OnDoneCutting", [](Self& scissors) { scissors.onDoneInteract.Raise(); });
}

}  // namespace pundo
