#pragma once

#include "game/player/tools/base/InteractablePickableWithRaycastBaseClass.h"

namespace pundo {

class ParticleEmitter;

// The hand fan. Each stroke takes its power off the heat of what it is aimed at.
class KipasTool : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<KipasTool>& type);

    void CheckRaycastAndInteract() override;

private:
    Ref<ParticleEmitter> interactParticle;
    int fanPower = 10;  // heat points taken a stroke
};

}  // namespace pundo
