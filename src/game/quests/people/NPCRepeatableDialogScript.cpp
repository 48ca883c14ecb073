/*
 * Plays a randomly picked dialogue each time the character is spoken to, until a punch ends that.
 * A talk closes the sign and the trigger, and a delayed callback opens them again afterwards. A
 * punch sets hasBeenPunched, which SetApproachable checks, so a callback still pending cannot
 * reopen the character. The body then falls, lies for a while and is destroyed.
 */
#include "game/quests/people/NPCRepeatableDialogScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "game/quests/people/NPCControllerScript.h"
#include "game/quests/people/NPCQuestUtility.h"
#include "game/quests/people/QuestMarkers.h"
#include "game/ui/animation/RagdollController.h"

namespace pundo {

namespace {

constexpr float kSecondsOnTheGround = 3;
constexpr float kPoofSeconds = 3;
constexpr float kKnockBack = 100;  // newton seconds

}  // namespace

void NPCRepeatableDialogScript::Describe(Type<NPCRepeatableDialogScript>& type) {
    using Self = NPCRepeatableDialogScript;
    type.Field("npcController", &Self::npcController);
    type.Field("dialogScript", &Self::dialogScript);
    type.Field("showCanvas", &Self::showCanvas);
    type.Field("delayInteractableAfterDoneDialogue", &Self::delayInteractableAfterDoneDialogue);
    type.Field("punchForce", &Self::punchForce);
    type.Field("punchCollider", &Self::punchCollider);
    type.Field("ragdollController", &Self::ragdollController);
    type.Field("poofEffect", &Self::poofEffect);
    type.Field("OnDead", &Self::OnDead);
    type.Operation("InteractRepeatableDialogueNPC", &Self::InteractRepeatableDialogueNPC);
}

void NPCRepeatableDialogScript::OnFirstFrame() {
    if (!npcController) npcController = Get<NPCControllerScript>();
    if (!dialogScript) dialogScript = Get<QuestDialogScript>();
    // The marker is chosen once here; afterwards this class only shows or hides the canvas.
    if (const auto canvas = npcController->questUtility->canvas) canvas->SetQuestAvailable();
    SetApproachable(true);
}

void NPCRepeatableDialogScript::SetApproachable(bool approachable) {
    // Once punched, a request to open becomes a request to close. The delay of an earlier talk may
    // still run out while the body lies on the ground.
    approachable &= !hasBeenPunched;
    npcController->questUtility->SetQuestCanvas(approachable && showCanvas);
    npcController->questUtility->SetInteractionTrigger(approachable);
}

void NPCRepeatableDialogScript::InteractRepeatableDialogueNPC() {
    SetApproachable(false);
    // The same callback serves a finished cutscene and a missing one, so the character opens again
    // either way.
    const Callback<> rest{this,
                          [this] { Delay(delayInteractableAfterDoneDialogue, [this] { SetApproachable(true); }); }};
    const auto& talks = dialogScript->startingQuestMultiNPCCutscenes;
    // The trigger is closed by now, so even without a talk the callback has to run or nothing
    // would open it again.
    if (talks.empty()) return rest();
    dialogScript->StartStartingCutscene(Random::Pick(talks).questID, {.OnNoCutscene = rest, .OnCutsceneFinish = rest});
}

bool NPCRepeatableDialogScript::Punched(bool /*is1HitPunch*/) {
    // False means the punch did not count: the character is down already, or its collider is
    // missing or disabled.
    if (hasBeenPunched || !punchCollider || !punchCollider->IsEnabled()) return false;
    hasBeenPunched = true;
    PlaySFX("Hit Enemy");
    punchCollider->SetEnabled(false);
    SetApproachable(false);
    OnDead.Raise();
    Fall();
    Delay(kSecondsOnTheGround, &NPCRepeatableDialogScript::Vanish);
    return true;
}

void NPCRepeatableDialogScript::Fall() {
    // An animator left running would go on posing the bones that the ragdoll is meant to move.
    if (const auto anim = Get<NPCAnimatorControllerScript>()) anim->animController->SetEnabled(false);
    if (!ragdollController) return;
    const Ref<SceneObject> player = PlayerScript::Instance()->Body();
    ragdollController->SetRagdoll(true, player, punchForce);
    // The push is level and points away from the player, and normalising makes its strength
    // independent of the distance. An offset of (3, 1, 4) flattens to (3, 0, 4), becomes (0.6, 0,
    // 0.8) and gives an impulse of (60, 0, 80).
    ragdollController->BodyRigid()->AddForce(Normalized(Flat(Position() - player->Position())) * kKnockBack,
                                             Push::Impulse);
}

void NPCRepeatableDialogScript::Vanish() {
    if (poofEffect && ragdollController) {
        // The ragdoll's body may have been thrown away from the object's own position, so the
        // effect goes where the body lies.
        const Vec3 place = ragdollController->BodyRigid()->Position() + kUp;
        // The effect is an object of its own with its own lifetime, so it plays on after the
        // character is destroyed below.
        Destroy(Instantiate(poofEffect, place, kNoRotation), kPoofSeconds);
        AudioManager::Instance()->PlaySFXAtPoint("Poof", place);
    }
    Destroy(Object());
}

}  // namespace pundo
