#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace pundo {

class ParticleEmitter;

// A circle on the ground that may fill up first, and then hurts once or every second whoever stands inside it.
class AOETargetVisual : public Component {
public:
    static void Describe(Type<AOETargetVisual>& type);

    void InitializeAOETarget(float radius);
    void SetTarget(Ref<SceneObject> newTarget) { target = newTarget; }
    // With charging the lifetime starts once the disc is full.
    void ExecuteAOE(float activeDuration, bool charging, float chargingTime, bool effectOverTime,
                    Callback<> onDisabled = nullptr);
    void DealAOEEffect();
    void UpdateChargingVisual(float fill);
    void DisableAOE();
    bool IsActive() const { return _isCharging || _countLifetime; }

    Event<> onTargetInsideAOE;
    Event<> onAOEDisabled;

private:
    void OnFrame() override;

    float AOERadius = 1;  // metres, across the ground
    Ref<SceneObject> AOEVisual;
    Ref<SceneObject> chargingVisual;
    Ref<ParticleEmitter> particle;
    Ref<SceneObject> target;

    bool _isCharging = false;
    bool _effectOvertime = false;
    bool _canDealEffectOvertime = false;
    bool _countLifetime = false;
    float _chargingTime = 0;   // seconds, as are the timer, the effect's tick and the time left
    float _timer = 0;          // seconds
    float _eotTimer = 0;       // seconds
    float _activeCounter = 0;  // seconds
    Callback<> _onCharingDone;
};

// A cloud of gas that looks for the player once a tick.
class AreaDOTSkill : public Component {
public:
    static void Describe(Type<AreaDOTSkill>& type);

    void Activate(Vec3 position, float radius, float duration, Callback<> onDone = nullptr);
    void ShowVisuals(float radius);
    void HideVisuals();
    void CheckForPlayer(float radius);
    // Without the completion.
    void Deactivate();
    bool IsActive() const { return _gasRoutine.IsRunning(); }

    Event<> onPlayerInsideGas;
    float tickInterval = 1;  // seconds

private:
    Routine Gas(float duration, Callback<> onDone);

    Ref<ParticleEmitter> gasParticle;
    Ref<SceneObject> gasVisual;
    RoutineHandle _gasRoutine;
    float _currentRadius = 0;  // metres
};

// A cone ahead of its origin that looks for the player four times a second.
class ConeAreaTarget : public Component {
public:
    static void Describe(Type<ConeAreaTarget>& type);

    // A cone that is running starts over, with the new completion.
    void ExecuteConeArea(float duration, Callback<> onDone = nullptr);
    bool IsActive() const { return _dpsRoutine.IsRunning(); }

    Event<> onTargetInsideArea;
    float coneAngle = 45;  // degrees, the whole opening
    float range = 10;      // metres

private:
    Routine Check();

    Ref<SceneObject> origin;
    RoutineHandle _dpsRoutine;
    float _dpsCheckInterval = 0.25f;  // seconds, as is the whole
    float _activeDuration = 0;        // seconds
    Callback<> _onDone;
};

}  // namespace pundo
