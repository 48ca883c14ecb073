/*
 * Tests at intervals whether someone stands in a circle, a cloud of gas or a cone, and raises an
 * event if so; what that costs is up to the listeners. The circle counts its timers in OnFrame and
 * measures the ground distance to the one target it was given. The gas and the cone run as
 * routines that ask physics for colliders tagged Player. A circle needs InitializeAOETarget before
 * ExecuteAOE, because the first clears the counters that the second fills.
 */
#include "game/combat/skills/SkillAreas.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace pundo {

// The circle

void AOETargetVisual::Describe(Type<AOETargetVisual>& type) {
    using Self = AOETargetVisual;
    type.Field("AOERadius", &Self::AOERadius);
    type.Field("AOEVisual", &Self::AOEVisual).Required();
    type.Field("chargingVisual", &Self::chargingVisual);
    type.Field("particle", &Self::particle);
    type.Field("onTargetInsideAOE", &Self::onTargetInsideAOE);
    type.Field("onAOEDisabled", &Self::onAOEDisabled);
    type.Operation("DisableAOE", &Self::DisableAOE);
}

void AOETargetVisual::InitializeAOETarget(float radius) {
    AOERadius = radius;
    AOEVisual->SetActive(true);
    AOEVisual->SetLocalScale(Vec3(radius));
    _onCharingDone = nullptr;
    _canDealEffectOvertime = false;
    _timer = _eotTimer = _activeCounter = 0;
}

// Without charging, a single effect is dealt before this returns, so its listeners must have been
// added already. An effect over time waits for OnFrame instead, where an _eotTimer of 0 makes the
// first tick due at once.
void AOETargetVisual::ExecuteAOE(float activeDuration, bool charging, float chargingTime, bool effectOverTime,
                                 Callback<> onDisabled) {
    _activeCounter = activeDuration;
    _countLifetime = true;
    if (onDisabled) onAOEDisabled.Add(onDisabled);
    if (!charging) {
        if (effectOverTime) {
            _effectOvertime = _canDealEffectOvertime = true;
            _eotTimer = 0;
        } else {
            DealAOEEffect();
        }
        return;
    }
    // _activeCounter is loaded but stands still until the callback below turns the count on: an
    // active duration of 5 after a charge of 2 keeps the circle for about 7 seconds.
    _countLifetime = false;
    _isCharging = true;
    _chargingTime = chargingTime;
    _timer = 0;
    // The disc starts empty in x and y, while z keeps the scale it had.
    if (chargingVisual) chargingVisual->SetLocalScale(Vec3(0, 0, chargingVisual->LocalScale().z));
    _onCharingDone = {this, [this, effectOverTime] {
                          _countLifetime = true;
                          if (effectOverTime) {
                              _effectOvertime = _canDealEffectOvertime = true;
                              _eotTimer = 0;
                          } else {
                              DealAOEEffect();
                          }
                      }};
}

void AOETargetVisual::UpdateChargingVisual(float fill) {
    if (!chargingVisual) return;
    const float z = chargingVisual->LocalScale().z;
    chargingVisual->SetLocalScale(Vec3(fill, fill, z));
}

void AOETargetVisual::OnFrame() {
    if (_isCharging) {
        _timer += Time::Delta();
        UpdateChargingVisual(std::clamp(_timer / _chargingTime, 0.f, _chargingTime));
        if (_timer >= _chargingTime) {
            _isCharging = false;
            // Taken out of the member before the call. If a listener reached from done() calls
            // DisableAOE, that clears _onCharingDone, and the local copy keeps the running
            // callback alive.
            const Callback<> done = std::exchange(_onCharingDone, nullptr);
            done();
        }
    }
    if (!_countLifetime) return;
    _activeCounter -= Time::Delta();
    if (_effectOvertime && _canDealEffectOvertime) {
        _eotTimer -= Time::Delta();
        if (_eotTimer <= 0) {
            // This comes before the lifetime test, so a tick due in the last frame still counts. A
            // duration of 3 gives ticks at about 0, 1 and 2 seconds.
            DealAOEEffect();
            _eotTimer = 1;
        }
    }
    if (_activeCounter <= 0) DisableAOE();
}

void AOETargetVisual::DealAOEEffect() {
    if (particle) particle->Play();
    // The target has to come from SetTarget first; without one the particle plays but nobody is
    // told.
    if (target && FlatDistance(Position(), target->Position()) < AOERadius) onTargetInsideAOE.Raise();
}

void AOETargetVisual::DisableAOE() {
    if (particle) particle->Stop();
    onAOEDisabled.Raise();
    // Cleared only after the raise, so that the listeners still hear of the end. Both lists are
    // then empty, and each use of the circle has to add its own.
    onAOEDisabled.RemoveAll();
    onTargetInsideAOE.RemoveAll();
    AOEVisual->SetActive(false);
    _onCharingDone = nullptr;
    _isCharging = _effectOvertime = _canDealEffectOvertime = _countLifetime = false;
}

// The gas

void AreaDOTSkill::Describe(Type<AreaDOTSkill>& type) {
    using Self = AreaDOTSkill;
    type.Field("tickInterval", &Self::tickInterval);
    type.Field("gasParticle", &Self::gasParticle);
    type.Field("gasVisual", &Self::gasVisual);
    type.Field("onPlayerInsideGas", &Self::onPlayerInsideGas);
    type.Operation("Deactivate", &Self::Deactivate);
}

void AreaDOTSkill::Activate(Vec3 position, float radius, float duration, Callback<> onDone) {
    Object()->SetPosition(position);
    _currentRadius = radius;
    ShowVisuals(radius);
    // A cloud still in progress is cut off here, and its onDone is not called.
    _gasRoutine.Stop();
    _gasRoutine = StartRoutine(Gas(duration, std::move(onDone)));
}

Routine AreaDOTSkill::Gas(float duration, Callback<> onDone) {
    // The first check comes at once, and the cloud lasts a whole number of ticks: a duration of 5
    // with a tick of 2 checks at 0, 2 and 4 and ends at 6. tickInterval must be above 0 for
    // elapsed to grow.
    for (float elapsed = 0; elapsed < duration; elapsed += tickInterval) {
        CheckForPlayer(_currentRadius);
        co_await Seconds(tickInterval);
    }
    HideVisuals();
    onDone();
}

void AreaDOTSkill::ShowVisuals(float radius) {
    if (gasParticle) gasParticle->Play();
    if (!gasVisual) return;
    gasVisual->SetLocalScale(Vec3(radius));
    gasVisual->SetActive(true);
}

void AreaDOTSkill::HideVisuals() {
    if (gasParticle) gasParticle->Stop();
    if (gasVisual) gasVisual->SetActive(false);
}

void AreaDOTSkill::CheckForPlayer(float radius) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), radius, LayerMask::All())) {
        if (!collider->HasTag("Player")) continue;
        onPlayerInsideGas.Raise();
        // One event a tick is enough, however many colliders the player has inside the gas.
        return;
    }
}

void AreaDOTSkill::Deactivate() {
    _gasRoutine.Stop();
    // A stopped routine does not reach its own HideVisuals, so the gas is hidden here.
    HideVisuals();
}

// The cone

void ConeAreaTarget::Describe(Type<ConeAreaTarget>& type) {
    using Self = ConeAreaTarget;
    type.Field("coneAngle", &Self::coneAngle);
    type.Field("range", &Self::range);
    type.Field("origin", &Self::origin).Required();
    type.Field("onTargetInsideArea", &Self::onTargetInsideArea);
}

void ConeAreaTarget::ExecuteConeArea(float duration, Callback<> onDone) {
    _activeDuration = duration;
    _dpsRoutine.Stop();
    _dpsRoutine = StartRoutine(Check());
    _onDone = std::move(onDone);
}

Routine ConeAreaTarget::Check() {
    for (float t = 0; t < _activeDuration; t += _dpsCheckInterval) {
        for (const Ref<Collider>& collider : Physics::OverlapSphere(origin->Position(), range, LayerMask::All())) {
            if (!collider->HasTag("Player")) continue;
            const Vec3 forward = origin->Forward();
            const Vec3 toward = collider->Object()->Position() - origin->Position();
            // A player exactly on the origin, or an origin without a forward direction, counts as
            // dead ahead, since a zero vector makes no angle.
            const float angle = Length(forward) == 0 || Length(toward) == 0 ? 0 : Angle(forward, toward);
            // Half the opening lies on either side of forward: a coneAngle of 45 takes in angles
            // below 22.5 degrees.
            if (angle < coneAngle / 2) onTargetInsideArea.Raise();
        }
        co_await Seconds(_dpsCheckInterval);
    }
    // Emptied before the call, so that a completion which starts the cone again can store a new
    // _onDone without losing it here.
    const Callback<> done = std::exchange(_onDone, nullptr);
    done();
}

}  // namespace pundo
