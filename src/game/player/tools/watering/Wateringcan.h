#pragma once

#include "game/player/tools/base/InteractablePickableWithRaycastBaseClass.h"

namespace pundo {

class AudioSource;
class ParticleEmitter;

// Holds a few plots' worth of water, and pours for as long as the main action is held.
class Wateringcan : public InteractablePickableWithAnimRaycastBaseClass {
public:
    static void Describe(Type<Wateringcan>& type);

    bool CanInteract() override;
    void Interact() override;
    void ReleaseInteract() override;

    // Its clips call these.
    void StartInteracting();
    void StopInteracting() { isPressInteracting = false; }
    void PlayWateringParticle();
    void StopWateringParticle();

    int MaxCapacity() const { return maximumCapacity; }
    int CurrentCapacity() const { return currentCapacity; }
    void UseSlot() { SetCapacity(currentCapacity - 1); }
    void RefillWaterCan(int amount) { SetCapacity(currentCapacity + amount); }

    Event<> onWaterValueUpdate;

private:
    void OnCreate() override { currentCapacity = maximumCapacity; }
    void OnDisable() override { StopInteracting(); }
    void OnFrame() override;
    void SetCapacity(int units);

    int maximumCapacity = 3;  // waterings
    Ref<ParticleEmitter> wateringParticle;
    Ref<AudioSource> wateringSFXSource;

    int currentCapacity = 0;  // waterings
    bool isPressInteracting = false;
    float _timer = 0;       // seconds to the next watering
    int pressedFrame = -1;  // frame number of the last press, -1 before any
};

}  // namespace pundo
