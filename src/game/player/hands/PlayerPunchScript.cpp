/*
 * Runs one punch at a time, timed by the hand's clip. StartPunch marks the punch as under way,
 * starts the animation and arms a delay. The clip's events come back through
 * PlayerHandAnimEventHandler, first to apply the hit and then to end the punch. The target is
 * found by a raycast at the moment of the hit event, so what counts is where the camera faces
 * then, not when the punch began.
 */
#include "game/player/hands/PlayerPunchScript.h"

#include "engine/physics/Physics.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/IPunchableObject.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

void PlayerPunchScript::Describe(Type<PlayerPunchScript>& type) {
    type.Field("playerCamera", &PlayerPunchScript::playerCamera).Required();
    type.Field("raycastLayerMask", &PlayerPunchScript::raycastLayerMask);
    type.Field("raycastDist", &PlayerPunchScript::raycastDist);
    type.Field("hitParticle", &PlayerPunchScript::hitParticle).Required();
    type.Field("safetyDelay", &PlayerPunchScript::safetyDelay);
}

void PlayerPunchScript::StartPunch() {
    // Tests and sets the flag in one step, so a call during a punch neither restarts the clip nor
    // arms a second delay.
    if (std::exchange(isPunching, true)) return;
    PlayerScript::Existing()->StartHandInteractPickableAnim("punch");
    activeTweenId = Delay(safetyDelay, &PlayerPunchScript::PunchingAnimDone);
}

RayHit PlayerPunchScript::Ahead() const {
    return Physics::Raycast({playerCamera->Position(), playerCamera->Forward()}, raycastDist, raycastLayerMask);
}

Ref<SceneObject> PlayerPunchScript::InReach() const {
    const RayHit hit = Ahead();
    return hit && hit.bodyObject->Get<IPunchableObject>() ? hit.bodyObject : nullptr;
}

void PlayerPunchScript::PunchAnimEvent() {
    const RayHit hit = Ahead();
    const auto target = hit ? hit.bodyObject->Get<IPunchableObject>() : nullptr;
    // A target that answers false gets no particle and no sound, the same as a miss.
    if (!target || !target->Punched(is1HitPunch)) return;
    // Off and on, so that it plays from its start.
    hitParticle->SetActive(false);
    hitParticle->SetPosition(hit.point);
    hitParticle->SetActive(true);
    PlaySFX("PunchHit");
}

void PlayerPunchScript::PunchingAnimDone() {
    isPunching = false;
    // When the clip ends the punch first, the delay is still pending and would end the next one
    // early: armed at 0 s for 1 s, it would cut off a punch begun at 0.8 s.
    activeTweenId.Cancel();
}

void PlayerHandAnimEventHandler::Describe(Type<PlayerHandAnimEventHandler>& type) {
    using Self = PlayerHandAnimEventHandler;
    type.Operation("AnimEventPlaySFXSwish", [](Self&) { PlaySFX("Throw"); });
    type.Operation("AnimEventApplyPunch", [](Self&) { PlayerScript::Existing()->playerPunchScript->PunchAnimEvent(); });
    type.Operation("AnimEventPunchDone",
                   [](Self&) { PlayerScript::Existing()->playerPunchScript->PunchingAnimDone(); });
    type.Operation("AnimEventStartInteractPickable",
                   [](Self&) { PlayerScript::Existing()->pickupScript->AnimEventStartInteractPickable(); });
    type.Operation("AnimEventDoneInteractPickable",
                   [](Self&) { PlayerScript::Existing()->pickupScript->AnimEventDoneInteractPickable(); });
}

}  // namespace pundo
