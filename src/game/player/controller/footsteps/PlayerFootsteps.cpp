/*
 * Sounds the player's feet. Each frame refreshes the ground state from the movement component and
 * sums the distance covered on foot until it exceeds a stride, which triggers a step. Landings,
 * entries into water and animation events trigger sounds outside that count. They all end in one
 * playing method, which picks the clip by water or by the surface under the ground hit.
 */
#include "game/player/controller/footsteps/PlayerFootsteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "game/player/controller/GameUtils.h"
#include "game/player/controller/footsteps/SurfaceManager.h"
#include "game/player/controller/movement/PlayerMovement.h"

namespace pundo {

void PlayerFootsteps::SurfaceDefinition::Describe(Type<SurfaceDefinition>& type) {
    type.Field("footsteps", &SurfaceDefinition::footsteps);
}

void PlayerFootsteps::Describe(Type<PlayerFootsteps>& type) {
    type.Field("audioSource", &PlayerFootsteps::audioSource).Required();
    type.Field("waterFootsteps", &PlayerFootsteps::waterFootsteps);
    type.Field("definedSurfaces", &PlayerFootsteps::definedSurfaces);
    type.Field("defaultSurfaceIndex", &PlayerFootsteps::defaultSurfaceIndex);
    type.Field("allowAnimEvent", &PlayerFootsteps::allowAnimEvent);
    type.Field("animationsInBlend", &PlayerFootsteps::animationsInBlend);
    type.Field("distanceBetweenStepsWalk", &PlayerFootsteps::distanceBetweenStepsWalk);
    type.Field("distanceBetweenStepsSlow", &PlayerFootsteps::distanceBetweenStepsSlow);
    type.Field("distanceBetweenStepsSprint", &PlayerFootsteps::distanceBetweenStepsSprint);
    type.Field("distanceBetweenStepsDash", &PlayerFootsteps::distanceBetweenStepsDash);
    type.Field("volume", &PlayerFootsteps::volume);
    type.Field("landVolumeMult", &PlayerFootsteps::landVolumeMult);
    type.Field("silentVolumeMult", &PlayerFootsteps::silentVolumeMult);
    type.Field("sprintVolumeMult", &PlayerFootsteps::sprintVolumeMult);
    type.Field("dashVolumeMult", &PlayerFootsteps::dashVolumeMult);
    type.Operation("Footstep", &PlayerFootsteps::Footstep);
}

void PlayerFootsteps::Footstep(float blendWeight) {
    // With two animations blended, a weight of 0.7 gives 1.4 and sounds, while the other's 0.3
    // gives 0.6 and stays silent, so one stride is not heard twice.
    if (allowAnimEvent && isGrounded && blendWeight * static_cast<float>(animationsInBlend) >= 1) PlayFootstep();
}

// Silent for the first second, in which the body settles.
void PlayerFootsteps::OnFirstFrame() {
    controller = Get<PlayerMovement>();
    Delay(1, [this] {
        // Subscribing only now keeps an entry into water during that second silent too.
        controller->OnWater.Add(this, &PlayerFootsteps::Controller_OnWater);
        inited = true;
    });
}

void PlayerFootsteps::OnFrame() {
    if (!inited || controller->swimming || isMuteAllFootsteps) return;
    CheckGround();
    // Two grounded frames in a row are needed, so the frame of a landing plays the landing sound
    // and adds no distance.
    if (isGrounded && previouslyGrounded && controller->moving)
        AdvanceStepCycle(Length(controller->velocity) * Time::Delta());
}

void PlayerFootsteps::Controller_OnWater(bool inWater) {
    if (!inWater || !controller->grounded || controller->falling || controller->jumping) return;
    stepCycleProgress = 0;
    PlayFootstep();
}

void PlayerFootsteps::CheckGround() {
    previouslyGrounded =
        std::exchange(isGrounded, controller->grounded && !controller->jumping && !controller->falling);
    // The flag turns true on the first contact and exchange returns its old value, so that contact
    // is silent and later landings sound.
    if (isGrounded && !previouslyGrounded && std::exchange(firstGrounded, true)) PlayLandSound();
}

void PlayerFootsteps::AdvanceStepCycle(float increment) {
    const float stride = controller->dashActive ? distanceBetweenStepsDash
                         : controller->sprint   ? distanceBetweenStepsSprint
                         : controller->crouched ? distanceBetweenStepsSlow
                                                : distanceBetweenStepsWalk;
    // The stride in use starts at 0 and eases towards the gait's, so the first steps come sooner
    // than later ones.
    distanceBetweenSteps = Lerp(distanceBetweenSteps, stride, 5 * Time::Delta());
    stepCycleProgress += increment;
    if (stepCycleProgress <= distanceBetweenSteps) return;
    stepCycleProgress = 0;
    PlayFootstep();
}

float PlayerFootsteps::CurrentVolume() const {
    // The factors multiply: with the defaults, a draw of 0.4 while sprinting and dashing gives 0.4
    // * 1.2 * 1.8 = 0.864.
    return Random::Real(volume) * (controller->slowWalking ? silentVolumeMult : 1) *
           (controller->sprint ? sprintVolumeMult : 1) * (controller->dashActive ? dashVolumeMult : 1);
}

void PlayerFootsteps::PlayLandSound() {
    Play(Random::Real(volume) * landVolumeMult);
}

void PlayerFootsteps::Play(float loudness) {
    const RayHit& ground = controller->groundHitInfo;
    if (const Ref<Sound> clip = GetFootstep(ground.collider, ground.point)) audioSource->PlayOnce(clip, loudness);
}

Ref<Sound> PlayerFootsteps::GetFootstep(Ref<Collider> ground, Vec3 point) const {
    if (controller->inWater) return GameUtils::Random(waterFootsteps);
    const Ref<SurfaceManager> surfaces = SurfaceManager::Instance();
    const int index = surfaces && ground ? surfaces->GetSurfaceIndex(*ground, point) : -1;
    // Both -1 and an index beyond the list fall back to the default, which must itself be a valid
    // index, since at() throws otherwise.
    return GameUtils::Random(
        definedSurfaces.at(HasIndex(definedSurfaces, index) ? index : defaultSurfaceIndex).footsteps);
}

}  // namespace pundo
