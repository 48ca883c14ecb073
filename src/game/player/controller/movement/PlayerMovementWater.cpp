// Wading, swimming and diving. Water is a trigger volume on the layer Water, and its top is the surface.
#include "engine/audio/AudioSource.h"
#include "game/framework/input/InputManager.h"
#include "game/player/controller/ControllerAudio.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/movement/PlayerMovement.h"

namespace pundo {
namespace {

constexpr float kVerticalSpeed = 3;  // metres a second, as is the next
constexpr float kSinkingSpeed = 0.1f;
constexpr float kVerticalAcceleration = 4;
constexpr float kStrokeFade = 0.25f;  // seconds

void PlayOneOf(const std::vector<Ref<Sound>>& sounds, Vec3 position) {
    ControllerAudio::CreateSFX(GameUtils::Random(sounds), position, {1, 1, 50, 1});
}

// Unpause lets a paused sound go on from its place; Play is for one that was not started yet or
// has run out.
void Resume(AudioSource& source) {
    source.Unpause();
    if (!source.IsPlaying()) source.Play();
}

}  // namespace

void PlayerMovement::DescribeWater(Type<PlayerMovement>& type) {
    type.Field("swimSpeed", &PlayerMovement::swimSpeed);
    type.Field("holdBreathDuration", &PlayerMovement::holdBreathDuration);
    type.Field("drownDamage", &PlayerMovement::drownDamage);
    type.Field("swimmingCamHeight", &PlayerMovement::swimmingCamHeight);
    type.Field("swimmingCapsuleHeight", &PlayerMovement::swimmingCapsuleHeight);
    type.Field("underwaterAudioSource", &PlayerMovement::underwaterAudioSource);
    type.Field("swimmingAudioSource", &PlayerMovement::swimmingAudioSource);
    type.Field("underwaterTint", &PlayerMovement::underwaterTint);
    type.Field("swimOnSurfaceSound", &PlayerMovement::swimOnSurfaceSound);
    type.Field("swimUnderSurfaceSound", &PlayerMovement::swimUnderSurfaceSound);
    type.Field("fallInWaterSounds", &PlayerMovement::fallInWaterSounds);
    type.Field("fallInDeepWaterSound", &PlayerMovement::fallInDeepWaterSound);
    type.Field("divingInSounds", &PlayerMovement::divingInSounds);
    type.Field("divingOutSounds", &PlayerMovement::divingOutSounds);
}

// Volumes may overlap. With A entered and then B, leaving A changes nothing, leaving B makes A the
// current one, and only leaving the last one leaves the water.
void PlayerMovement::OnTriggerExit(Collider& other) {
    std::erase(allWaterColliders, &other);
    if (currentWaterCollider != &other) return;
    if (allWaterColliders.empty())
        LeaveWater();
    else
        currentWaterCollider = allWaterColliders.front();
}

void PlayerMovement::EnterWater(Collider& volume) {
    if (!Contains(allWaterColliders, &volume)) allWaterColliders.emplace_back(volume);
    // Must run before inWater and falling change below. The test of inWater keeps a passage from
    // one volume into another silent.
    if (falling && fallingDistance > 1 && !inWater) PlayOneOf(fallInWaterSounds, Position());
    currentWaterCollider = volume;
    enterWaterTime = Time::Now();
    inWater = true;
    OnWater.Raise(true);
    SetFalling(false);
}

void PlayerMovement::LeaveWater() {
    currentWaterCollider = nullptr;
    inWater = false;
    OnWater.Raise(false);
    SetSwimming(false);
    SetBelowWater(false);
    canWaterJump = true;
    // Cleared directly and not through SetHoldingBreath, so no sound of surfacing is played; the
    // tint and the underwater sound are therefore switched off here.
    holdingBreath = false;
    if (underwaterTint) underwaterTint->SetActive(false);
    if (underwaterAudioSource) underwaterAudioSource->Pause();
    // SetSwimming(false) does not bring gravity back, so it is done here, except on a ladder,
    // where Climb has turned it off.
    if (!IsClimbing()) rigidbody->SetGravity(true);
}

void PlayerMovement::UpdateWater() {
    // A volume that is destroyed reports no exit.
    if (!currentWaterCollider) return LeaveWater();

    const float top = currentWaterCollider->WorldBounds().max.y;
    const bool headUnder = camPos.y <= top;
    // The body's middle decides on swimming, the camera on diving. With the surface at 2 and the
    // middle at 1.5, a camera at 2.3 swims with the head out and one at 1.9 dives. SetBelowWater
    // comes second because it needs the new swimming.
    SetSwimming(Position().y <= top);
    SetBelowWater(swimming && headUnder);
    SetHoldingBreath(headUnder);
    if (swimming || IsClimbing() || !grounded) return;
    // Standing in shallow water again: this undoes the gravity that SetSwimming took away.
    rigidbody->SetGravity(true);
    canWaterJump = true;
}

// Turning it off ends the strokes but leaves gravity to the callers, which know whether the body
// stands, climbs or has left the water.
void PlayerMovement::SetSwimming(bool on) {
    swimming = on;
    if (!on) return SetStroking(false);
    if (rigidbody->UsesGravity()) rigidbody->SetGravity(false);
    sprint = sprintActive = false;
}

void PlayerMovement::SetBelowWater(bool on) {
    belowWater = on;
    const Ref<Sound> stroke = on ? swimUnderSurfaceSound : swimOnSurfaceSound;
    // Runs on every water update, so the clip is set only when it differs.
    if (swimmingAudioSource && swimmingAudioSource->Clip() != stroke) swimmingAudioSource->SetClip(stroke);
}

// Does its work only when the head goes under or comes up; repeated calls with the same value
// return at once.
void PlayerMovement::SetHoldingBreath(bool on) {
    if (std::exchange(holdingBreath, on) == on) return;
    if (underwaterTint) underwaterTint->SetActive(on);
    if (!on) {
        // A dip of 0.2 seconds or less makes no sound of surfacing, which keeps bobbing at the
        // surface quiet.
        if (Time::Now() > diveStartTime + 0.2f) PlayOneOf(divingOutSounds, camPos);
        if (underwaterAudioSource) underwaterAudioSource->Pause();
        return;
    }
    // Also the start of the breath that UpdateBreath measures.
    diveStartTime = Time::Now();
    if (fallInDeepWaterSound && Time::Now() < enterWaterTime + 0.3f)
        player->effectsAudioSource->PlayOnce(fallInDeepWaterSound);
    if (underwaterAudioSource) Resume(*underwaterAudioSource);
    if (enterWaterTime > 1) PlayOneOf(divingInSounds, camPos);
}

void PlayerMovement::SetStroking(bool on) {
    if (!swimmingAudioSource) return;
    // Comes before the test for a change, so a source that has fallen silent is started again
    // while strokes go on.
    if (on) Resume(*swimmingAudioSource);
    if (std::exchange(stroking, on) == on) return;
    // An older fade to silence would otherwise end by pausing the source under the new strokes.
    strokeFade.Stop();
    const Callback<> done = on ? Callback<>() : Callback<>(swimmingAudioSource, &AudioSource::Pause);
    strokeFade = GameUtils::SmoothVolume(this, swimmingAudioSource, on ? 1 : 0, kStrokeFade, done);
}

// Running out of breath costs no health.
void PlayerMovement::UpdateBreath() {
    const float held = holdingBreath ? Time::Now() - diveStartTime : 0;
    // Starts at two thirds of the breath: with a holdBreathDuration of 30, after 20 seconds. Above
    // water held is 0, which clears it.
    drowning = held > holdBreathDuration / 1.5f;
    if (held <= holdBreathDuration || Time::Now() <= drownStartTime) return;
    if (debug) Log::Info("ApplyDamage: {}", drownDamage);
    // Holds back the next round for 1.75 seconds; without it the branch would run on every call.
    drownStartTime = Time::Now() + 1.75f;
}

void PlayerMovement::SlowUnderWater() {
    // With a step of 0.02 this takes off a tenth each time, -5 becoming -4.5. Lerp alone would
    // never arrive, so the last 0.1 is cut to 0.
    yVelocity = Lerp(yVelocity, 0, 5 * Time::kPhysicsStep);
    if (std::abs(yVelocity) <= 0.1f) yVelocity = 0;
}

void PlayerMovement::SwimVertically() {
    if (Time::Now() < enterWaterTime + 0.2f) {
        const Vec3 top = playerMiddlePos + kUp * 0.45f * capsule->Height();
        const bool justLanded = Time::Now() < landStartTime + 0.3f;
        if (justLanded && !Physics::CapsuleCast(playerMiddlePos, top, 0.9f * CheckRadius(), kDown,
                                                0.45f * standingCapsuleHeight, groundMask, Triggers::Ignore))
            rigidbody->AddForce(kUp * swimmingVerticalSpeed, Push::VelocityChange);
        return;
    }

    const bool rising = inputManager->jumpInputAction->Held();
    // Jump wins when both buttons are held.
    const bool diving = !rising && inputManager->crouchInputAction->Held();
    const float target = rising ? kVerticalSpeed : diving ? -kVerticalSpeed : -kSinkingSpeed;
    // Under water the speed nears its target by 4 metres a second each second, so from 0 to 3
    // takes 0.75 seconds; without input the body slowly sinks. At the surface it is 0 unless the
    // player dives, which keeps the swimmer afloat.
    swimmingVerticalSpeed = belowWater || diving
                                ? MoveTowards(swimmingVerticalSpeed, target, kVerticalAcceleration * Time::kPhysicsStep)
                                : 0;
    // The press that brings a diver up must not also throw him out of the water.
    if (rising && belowWater && holdingBreath) canWaterJump = false;
    // The water jump returns only once the button is up at the surface, so leaving the water takes
    // a fresh press.
    if (!rising && !belowWater) canWaterJump = true;

    SetStroking(moving);
    rigidbody->AddForce(kUp * swimmingVerticalSpeed, Push::VelocityChange);
}

}  // namespace pundo
