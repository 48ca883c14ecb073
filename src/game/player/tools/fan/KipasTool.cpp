/*
 * Casts the default ray, passes the hit to Strike with fanPower as the amount, and plays the
 * particle only if Strike succeeds and a particle is set.
 */
#include "game/player/tools/fan/KipasTool.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace pundo {

void KipasTool::Describe(Type<KipasTool>& type) {
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("interactParticle", &KipasTool::interactParticle);
    type.Field("fanPower", &KipasTool::fanPower);
}

void KipasTool::CheckRaycastAndInteract() {
    if (Strike(CastDefaultRay(), {.amount = fanPower}) && interactParticle) interactParticle->Play();
}

}  // namespace pundo
