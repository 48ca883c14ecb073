/*
 * Waters repeatedly while the pouring clip runs. Interact sets the animator's flag, the clip calls
 * StartInteracting, and OnFrame calls that again at each interval until StopInteracting. Releasing
 * the action only clears the flag, so the repeats go on until the clip, or disabling the can,
 * stops them.
 */
#include "game/player/tools/watering/Wateringcan.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/minigames/farming/FarmingInteractions.h"

namespace pundo {

namespace {

constexpr float kRepeatSeconds = 0.5f;
constexpr std::string_view kPouringFlag = "interacting";

}  // namespace

void Wateringcan::Describe(Type<Wateringcan>& type) {
    using Self = Wateringcan;
    type.Base<InteractablePickableWithAnimRaycastBaseClass>();
    type.Field("maximumCapacity", &Self::maximumCapacity);
    type.Field("wateringParticle", &Self::wateringParticle).Required();
    type.Field("wateringSFXSource", &Self::wateringSFXSource).Required();
    type.Operation("StartInteracting", &Self::StartInteracting);
    type.Operation("StopInteracting", &Self::StopInteracting);
    type.Operation("PlayWateringParticle", &Self::PlayWateringParticle);
    type.Operation("StopWateringParticle", &Self::StopWateringParticle);
}

bool Wateringcan::CanInteract() {
    if (isInteracting || currentCapacity <= 0) return false;
    // A target of another type casts to null and is refused, as is a plot that can't be watered
    // now.
    const auto plot = dynamic_cast<WateringInteract*>(TargetOf(CastRay()).Get());
    return plot && plot->CanBeWatered();
}

void Wateringcan::Interact() {
    if (!CanInteract()) return;
    isInteracting = true;
    anim->SetBool(kPouringFlag, true);
    pressedFrame = Time::Frame();
}

void Wateringcan::ReleaseInteract() {
    // A release in the frame of the press is ignored; otherwise the flag would be set and cleared
    // within one frame.
    if (Time::Frame() != pressedFrame) anim->SetBool(kPouringFlag, false);
}

void Wateringcan::StartInteracting() {
    isPressInteracting = true;
    _timer = kRepeatSeconds;
    CheckRaycastAndInteract();
}

void Wateringcan::OnFrame() {
    if (!isPressInteracting) return;
    _timer -= Time::Delta();
    // StartInteracting sets the timer back to the full interval, so even a long frame gives one
    // repeat, not several.
    if (_timer <= 0) StartInteracting();
}

void Wateringcan::PlayWateringParticle() {
    wateringParticle->Play();
    wateringSFXSource->Play();
}

void Wateringcan::StopWateringParticle() {
    wateringParticle->Stop();
    wateringSFXSource->Stop();
}

void Wateringcan::SetCapacity(int units) {
    // With 2 of 3 left, a refill of 5 gives 3. Listeners are told even if the number stays the
    // same.
    currentCapacity = Clamp(units, 0, maximumCapacity);
    onWaterValueUpdate.Raise();
}

}  // namespace pundo
