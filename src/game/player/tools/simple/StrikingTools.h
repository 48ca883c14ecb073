#pragma once

#include "game/player/tools/base/InteractablePickableWithRaycastBaseClass.h"

namespace pundo {

class ParticleEmitter;

// A tool that hands its value to the target, with an effect where it strikes.
class Wrench : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Wrench>& type);

    void CheckRaycastAndInteract() override;

private:
    Ref<ParticleEmitter> interactParticle;
    int interactValue = 0;  // points of work a stroke
};

// A tool that hands its value to the target, with an effect on the tool itself.
class Roller : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Roller>& type);

    void CheckRaycastAndInteract() override;

private:
    Ref<ParticleEmitter> interactParticle;
    int interactValue = 0;  // points of work a stroke
};

// The scissors.
class Gunting : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Gunting>& type);

    void CheckRaycastAndInteract() override;

private:
    int damage = 0;  // health points
};

// Passes on the events of the scissors' clip.
class GuntingAnimEvent : public Component {
public:
    static void Describe(Type<GuntingAnimEvent>& type);

    Event<> onStartInteract;
    Event<> onDoneInteract;
};

}  // namespace pundo
