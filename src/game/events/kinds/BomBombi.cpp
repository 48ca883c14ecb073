/*
 * Runs a bomb's countdown, its explosion and its defusing. The event starts it through
 * StartBombCountdown, the player through ManualActivateBomb; both run the same Countdown routine,
 * which beeps until the time is up and then calls Explode. Picking the bomb up stops the routine
 * and cuts the tie to the event, so a bomb armed again by hand afterwards goes off without
 * reporting to it. The state and isExploding decide which of these calls still have an effect.
 */
#include "game/events/kinds/BomBombi.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/events/kinds/EventBombi.h"
#include "game/events/warnings/PermanentNotifyManager.h"

namespace pundo {

namespace {
constexpr float kEffectLife = 3;  // seconds
constexpr float kFastestBeep = 0.2f;
constexpr float kBeepSlowing = 0.8f;
}  // namespace

void BomBombi::Describe(Type<BomBombi>& type) {
    using Self = BomBombi;
    type.Base<PickablesScript>();
    type.Field("explosionAudioSource", &Self::explosionAudioSource);
    type.Field("countdownAudioSource", &Self::countdownAudioSource);
    type.Field("explosionEffect", &Self::explosionEffect);
    type.Field("countdownEffect", &Self::countdownEffect);
    type.Field("explosionRadius", &Self::explosionRadius);
    type.Field("defaultManualDuration", &Self::defaultManualDuration);
    type.Field("countdownDuration", &Self::countdownDuration);
    type.Field("manualActivateInteraction", &Self::manualActivateInteraction);
    type.Field("currentState", &Self::currentState);
    type.Operation("ManualActivateBomb", &Self::ManualActivateBomb);
    type.Operation("StopBombCountdown", &Self::StopBombCountdown);
}

void BomBombi::OnCreate() {
    PickablesScript::OnCreate();
    if (!explosionAudioSource) explosionAudioSource = Object()->Add<AudioSource>();
    if (!countdownAudioSource) countdownAudioSource = Object()->Add<AudioSource>();
}

float BomBombi::BeepInterval(float secondsLeft, float duration) {
    // The share of time left is held between 0 and 1 and scaled onto 0.2 to 1 second. With 15
    // seconds in all, the wait is 1 second at 15 left, 0.6 at 7.5 and close to 0.2 near the end.
    return kFastestBeep + kBeepSlowing * std::min(1.0f, std::max(0.0f, secondsLeft / duration));
}

void BomBombi::StartBombCountdown(Ref<EventBombi> manager, float duration) {
    _manager = manager;
    countdownDuration = duration;
    currentState = BombState::Countdown;
    if (manualActivateInteraction) manualActivateInteraction->SetActive(false);
    // An earlier countdown is stopped before the new one starts, so that two routines never beep
    // and run down side by side.
    _countdown.Stop();
    _countdown = StartRoutine(Countdown());
}

Routine BomBombi::Countdown() {
    if (countdownEffect) countdownEffect->Play();
    float left = countdownDuration;
    while (left > 0 && !isExploding) {
        if (countdownAudioSource) countdownAudioSource->Play();
        const float wait = BeepInterval(left, countdownDuration);
        co_await Seconds(wait);
        left -= wait;
    }
    // The last wait can overshoot, as it is at least 0.2 seconds: with 0.1 of 15 seconds left the
    // bomb still waits about 0.2, and left ends below zero. A duration of 0 skips the loop and
    // explodes at once, without dividing by it.
    if (left <= 0 && !isExploding) Explode();
}

void BomBombi::ManualActivateBomb() {
    if (currentState == BombState::Countdown || isExploding) return;
    currentState = BombState::Countdown;
    countdownDuration = defaultManualDuration;
    _countdown.Stop();
    _countdown = StartRoutine(Countdown());
    // After a pickup there is no manager any more, so arming by hand then leaves the event's flag
    // alone.
    if (_manager) _manager->HasPlantedBomb = true;
    if (manualActivateInteraction) manualActivateInteraction->SetActive(false);
}

void BomBombi::StopBombCountdown() {
    if (currentState != BombState::Countdown) return;
    _countdown.Stop();
    if (countdownAudioSource) countdownAudioSource->Stop();
    if (countdownEffect) countdownEffect->Stop();
    currentState = BombState::Idle;
    isExploding = false;
    if (manualActivateInteraction) manualActivateInteraction->SetActive(true);
}

// Only the diners: the player, the staff and the customers who take away are spared.
void BomBombi::Explode() {
    if (isExploding) return;
    // Set before anything else, so that a second call, or an arming by hand during the blast,
    // returns at once.
    isExploding = true;
    currentState = BombState::Explode;
    if (countdownAudioSource) countdownAudioSource->Stop();
    if (countdownEffect) countdownEffect->Stop();
    std::set<CustomerPundo*> killed;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), explosionRadius, LayerMask::All())) {
        const Ref<CustomerPundo> diner = collider->Object()->GetInParents<CustomerPundo>();
        // A diner may have several colliders within the sphere; the set lets each one be killed
        // only once.
        if (!diner || !killed.insert(diner.Get()).second) continue;
        diner->KillCustomer();
    }
    // The ending is reported while _manager is still set, since DeactivateNotify below clears it.
    // A bomb without an event reports nothing.
    if (_manager) TellEventEnded(PermanentNotifID::BombiSpotted, EventEnding::DidHarm);
    if (explosionEffect) Destroy(Instantiate(explosionEffect, Position(), kNoRotation), kEffectLife);
    if (explosionAudioSource && explosionAudioSource->Clip()) {
        // Played from where the bomb was, by a source that outlives it long enough to be heard.
        const Ref<AudioSource> sound = SceneObject::Create("Explosion")->Add<AudioSource>();
        sound->Object()->SetPosition(Position());
        sound->spatial = explosionAudioSource->spatial;
        sound->minDistance = explosionAudioSource->minDistance;
        sound->maxDistance = explosionAudioSource->maxDistance;
        sound->PlayOnce(explosionAudioSource->Clip(), explosionAudioSource->volume);
        Destroy(sound->Object(), kEffectLife);
    }
    DeactivateNotify();
    Destroy(Object());
}

void BomBombi::DeactivateNotify() {
    // Clearing _manager at the end makes a second call do nothing, so the flag and the warning are
    // given up once per planting.
    if (!_manager) return;
    _manager->HasPlantedBomb = false;
    if (const auto warnings = PermanentNotifyManager::Existing())
        warnings->RemoveNotify(PermanentNotifID::BombiSpotted);
    _manager = nullptr;
}

void BomBombi::OnItemPickedUp() {
    PickablesScript::OnItemPickedUp();
    // Has to come before the two calls below: the first takes the state out of Countdown and the
    // second clears _manager, and both are needed to tell a defused bomb from one merely picked
    // up.
    if (_manager && currentState == BombState::Countdown) {
        TellEventEnded(PermanentNotifID::BombiSpotted, EventEnding::SeenOff);
    }
    StopBombCountdown();
    DeactivateNotify();
}

}  // namespace pundo
