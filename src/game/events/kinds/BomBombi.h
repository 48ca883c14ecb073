#pragma once

#include "game/items/world/PickablesScript.h"

namespace pundo {

class AudioSource;
class EventBombi;
class ParticleEmitter;

// The bomb carrier's bomb: planted, it beeps ever faster for fifteen seconds and then kills every diner around it.
// Picked up, it stops; armed again by hand, it goes off ten seconds later wherever it is.
class BomBombi : public PickablesScript {
public:
    enum class BombState { Idle, Countdown, Explode };

    static void Describe(Type<BomBombi>& type);

    void StartBombCountdown(Ref<EventBombi> manager, float duration);
    // Refused while it counts down or goes off.
    void ManualActivateBomb();
    void StopBombCountdown();
    // Only once.
    void Explode();
    // Takes its warning down and lets its event go.
    void DeactivateNotify();
    // Picked up, it is defused.
    void OnItemPickedUp() override;

    // The wait before the beep that follows one at t seconds left: a second at the start, falling towards 0.2.
    static float BeepInterval(float secondsLeft, float duration);

    BombState currentState = BombState::Idle;
    bool isExploding = false;
    float explosionRadius = 5;         // metres
    float defaultManualDuration = 10;  // seconds
    float countdownDuration = 15;      // seconds

private:
    void OnCreate() override;
    Routine Countdown();

    Ref<AudioSource> explosionAudioSource;
    Ref<AudioSource> countdownAudioSource;
    Ref<SceneObject> explosionEffect;  // a template
    Ref<ParticleEmitter> countdownEffect;
    Ref<SceneObject> manualActivateInteraction;
    Ref<EventBombi> _manager;
    RoutineHandle _countdown;
};

}  // namespace pundo
